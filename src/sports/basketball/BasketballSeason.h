#pragma once
// The basketball league of one save slot: 30 teams in two conferences of 15
// with their records, the free-agent pool, an 82-day calendar whose days are
// stored apart and read through a small cache, a two-round draft from day 60
// and playoffs in five steps.

#include "model/SeasonConfig.h"
#include "sports/basketball/BasketballGameDay.h"
#include "sports/basketball/BasketballTeam.h"
#include "sports/basketball/BasketballTeamStats.h"
#include "state/LeagueSeason.h"

#include <cereal/types/base_class.hpp>
#include <cereal/types/polymorphic.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class BasketballGame;
class BasketballMinorTeam;
class IPersonaEngine;
class IAnalyticsSender;
class IPostmanEngine;
class IQuilloEngine;
class IStringProvider;
struct BasketballDayEngines;

// A basketball save's options: the shared ones, nothing of its own.
class BasketballSeasonConfig : public SeasonConfig {
public:
    using SeasonConfig::SeasonConfig;

    template <class Archive> void serialize(Archive& ar) { ar(cereal::base_class<SeasonConfig>(this)); }
};

class BasketballSeason : public LeagueSeason<BasketballTeam, BasketballTeamStats, BasketballGameDay> {
public:
    using League = LeagueSeason<BasketballTeam, BasketballTeamStats, BasketballGameDay>;
    static constexpr const char* FREE_AGENTS_COLOR = "#b0120a";
    static constexpr double HALL_OF_FAME_GAMES = 410.0;
    static constexpr int HALL_OF_FAME_RATING = 91;
    static constexpr int RIVALRY_FIRST_DAY = 4;
    // Less is needed as the season goes on: 5 - day / 10, below 0 from day 60.
    static constexpr int RIVALRY_MARGIN = 5;
    static constexpr int FIRST_INJURY_DAY = 8;
    static constexpr int INJURY_FREE_DAYS_BEFORE_THE_END = 8;
    static constexpr int YEAR_PROJECTIONS_DAY = 1;
    static constexpr int UNIVERSITIES_RANKING_DAY = 68;
    static constexpr int UNIVERSITIES_NUDGE_DAY = 72;
    static constexpr int AWARDS_WEEK_DAYS = 5;
    static constexpr int AWARDS_MONTH_DAYS = 20;
    static constexpr int ALL_STAR_DAY = 40;
    static constexpr int LAST_MONTHLY_AWARDS_DAY = 78;
    static constexpr int POSITION_PLAYERS_DAY = 78;
    static constexpr int MVP_DAY = 79;
    static constexpr int SEASON_AWARDS_DAY = 80;
    // The off-season runs 32 days; free agency opens as the third ends.
    static constexpr int OFFSEASON_DAYS = 32;
    static constexpr int FREE_AGENCY_OPENING_OFFSEASON_DAY = 2;
    static constexpr std::size_t FREE_AGENT_SEEKER_MAX_PLAYERS = 11;
    static constexpr std::size_t FREE_AGENCY_HEADLINERS = 5;
    // The news calendar: weekly rankings and trade proposals, the deadline
    // letter, the late season's expiring contracts and mood letters.
    static constexpr int NEWS_WEEK_DAYS = 7;
    static constexpr int LAST_POWER_RANKINGS_DAY = 78;
    static constexpr int TRADE_DEADLINE_LETTER_DAY = 43;
    static constexpr int LATE_SEASON_FIRST_DAY = 41;
    static constexpr int HAPPY_LETTER_EVERY_DAYS = 9;
    static constexpr int ANGRY_LETTER_EVERY_DAYS = 8;
    static constexpr int ANGRY_LETTER_LAST_DAY = 39;
    static constexpr double MOOD_LETTER_CHANCE = 0.1;
    static constexpr int NICKNAME_DAY = 62;
    static constexpr int NICKNAME_ROLL_BELOW = 3;
    static constexpr std::size_t COVER_SHORTLIST = 3;
    static constexpr std::size_t MAX_KEPT_TRADE_OFFERS = 3;
    static constexpr const char* POSITIONS_KEY = "basketball_player_positions";
    static constexpr const char* POSITIONS_ACRONYMS_KEY = "basketball_player_positions_acronyms";

    using TeamMap = std::map<std::string, std::shared_ptr<BasketballTeam>>;

    BasketballSeason() = default;

    // Plays the day's unplayed games, runs its business, moves the day on
    // with the change of phase it brings and votes the new day's awards. A
    // missing game day before the season is complete, a failed game or a
    // failed phase change throws with the day counter unmoved.
    void FinishCurrentGameDay(const BasketballDayEngines& day);
    // Each unplayed game is simulated and booked with the user's team id and
    // inbox; a game already played (live) is kept. The user's game gets its
    // feed posts, and a heavy loss of the user's team from day 4 on, while it
    // has no rival, makes the winner its rival.
    void GenerateGamesForCurrentDay(const BasketballDayEngines& day, BasketballTeam* playerTeam,
                                    const TeamMap& mapIdsAndTeams);
    // Throws std::out_of_range for a team id of no league team.
    void GenerateScoreForGameScore(BasketballGameScore& gameScore, const TeamMap& mapIdsAndTeams,
                                   const BasketballDayEngines& day);
    void UpdateTeamsFromGame(const BasketballGame& game, const std::string& playerTeamId,
                             IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender);
    // The points, the lineup of a computer team, the user's farm team and
    // rivalry, then the record.
    void UpdateTeamFromGame(const BasketballGame& game, const std::string& playerTeamId, BasketballTeam& gameTeam,
                            IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender);
    static void UpdateEloFromGame(SportsTeam& homeTeam, SportsTeam& visitorTeam, const std::string& winnerTeamId);
    void UpdateTeamStatsAfterGame(const BasketballGame& game, BasketballTeam& foundTeam, SportsTeamStats& teamStats,
                                  bool hasWon);
    // On days 8 to 74 of the regular season a d100 below 20 injures a random
    // player of a random team; legends are spared.
    void ManageInjuries(IPostmanEngine* postmanEngine, const std::string& playerTeamId);
    // The votes due on the new day of the regular season; a failing vote is
    // logged and ends that day's votes.
    void manageAwardsForPlayers(const BasketballDayEngines& day);

    // The letters and articles due on the day being finished.
    void SendNewsMessages(const BasketballDayEngines& day, BasketballTeam& playerTeam);
    // Each all-star without a nickname gets one with 2 chances in 100.
    void GiveNicknameToAllStars(IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine,
                                const BasketballTeam& playerTeam);
    // One of the three best players of one of the three most popular teams.
    void sendXbCoverAthleteMessage(IPostmanEngine* postmanEngine, const BasketballTeam& playerTeam);
    // On each 7th day: computer trades carried out, the user's offers stored
    // (at most three) and announced; errors are logged.
    void GenerateTradeOffers(const BasketballDayEngines& day);
    // The day's scouting try on the stored draft class.
    void manageDraftClass(const BasketballTeam* playerTeam, IPostmanEngine* postmanEngine);

    // Every pending offer of the league and of the pool is answered. A
    // new-contract offer to a player under contract is refused first: he
    // would sit on two rosters.
    void ManageContractOffers(const std::string& playerTeamId, IPostmanEngine* postmanEngine);
    BasketballTeam::Players ExpiredPlayersGoToFreeAgency(BasketballTeam& team);
    // The farm team's expired players join the pool with the user's team as their last.
    BasketballTeam::Players ExpiredMinorPlayersGoToFreeAgency(BasketballMinorTeam& minorTeam,
                                                              const std::string& playerTeamId);
    void addPlayersToFreeAgency(const BasketballTeam::Players& listNewFreeAgents);
    void SignRemainingBigFreeAgents(const std::string& playerTeamId);
    // The hall of fame when worthy, with a letter to the user for his own player.
    void EnterHallOfFameIfWorthy(const BasketballTeam& team, const std::shared_ptr<SportsPlayer>& player,
                                 const std::string& playerTeamId, IPostmanEngine* postmanEngine);
    // The hall of fame when worthy, then off the team.
    void RetirePlayer(BasketballTeam& team, const std::shared_ptr<BasketballPlayer>& player);

    // Conference titles, the user's playoffs bonus, the repeat champion's
    // titles with their letters, then the cup.
    void AddTeamTitlesAtSeasonEnd(BasketballTeam& coachTeam, IPostmanEngine* postmanEngine);
    // Every team upgraded and its record wiped; at the season change a team
    // that won more than half its games stops rebuilding.
    void UpgradeTeamsAfterSeason(const std::string& coachTeamId, bool isPreseason);
    void RestartSeason();
    // Last year's unsigned free agents leave (the worthy into the hall of
    // fame), computer teams extend their best, old players retire.
    void StartOffseason(const std::string& playerTeamId, IPostmanEngine* postmanEngine);
    // One off-season day: shopping, answers, and free agency as the third ends.
    void AdvanceOffseason(const std::string& playerTeamId, BasketballMinorTeam* minorTeam,
                          IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender);
    // What a computer club does before an off-season day, for the club of
    // `teamId`: the extensions it offers on the first, the free agents it
    // courts while its roster is short.
    void TakeComputerOffseasonTurns(const std::string& teamId);
    // Plays the remaining off-season days, places the big free agents, fills
    // the rosters and starts the preseason.
    void EndOffseason(const std::string& playerTeamId, BasketballMinorTeam* minorTeam,
                      IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine,
                      IAnalyticsSender* analyticsSender);
    void StartSpringTraining(const std::string& playerTeamId, IPersonaEngine* personaEngine,
                             IPostmanEngine* postmanEngine);
    void EndSpringTraining(const std::string& playerTeamId, IPersonaEngine* personaEngine,
                           IPostmanEngine* postmanEngine);

    // The draft order, then the wildcard round drawn from the standings.
    void StartPlayoffs();
    // The finalist with four wins, the second on equal counts.
    void FinishPlayoffs();

    int DraftDay() const override;
    int DaysInSeason() const override;
    int DraftRoundsNumber() const override;

    // A "Free Agents" team of generated players without contracts; the
    // packaged legends stay for the rewards and the street teams.
    void GenerateNewFreeAgentsTeam() override;
    bool IsPlayerWorthyOfTheHall(const SportsPlayer& player) override;
    // A day whose id could not make a storage key is refused before it is kept.
    void AddGameDay(const std::shared_ptr<BasketballGameDay>& gameDay);
    // Throws std::invalid_argument for a day of another sport or a bad id.
    void AddNewGameDay(const std::shared_ptr<GameDay>& gameDay);
    // Best win percentage first; equal percentages keep the records' order.
    std::vector<std::shared_ptr<BasketballTeamStats>> GetSortedListTeamStats() const;

    using Season::TrainPlayer;
    using Season::TrainPlayerFromTeam;
    // The user's player trains a track at the team's price; every other team
    // trains its best player still below level 5 in the same track.
    void TrainPlayer(BasketballPlayer& selectedPlayer, SportsTeam& selectedTeam,
                     BasketballPlayer::TrainingType trainingType);
    static void TrainPlayerFromTeam(BasketballPlayer& player, SportsTeam& team,
                                    BasketballPlayer::TrainingType trainingType);

    template <class Archive> void serialize(Archive& ar) { ar(cereal::base_class<League>(this)); }
};

} // namespace xb
