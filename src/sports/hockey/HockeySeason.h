#pragma once
// The hockey league of one save slot: 32 clubs with their standings records,
// the free-agent pool, an 82-day calendar whose days are stored apart, a
// two-round draft from day 60 and playoffs in five steps.

#include "model/SeasonConfig.h"
#include "sports/hockey/HockeyGameDay.h"
#include "sports/hockey/HockeyTeam.h"
#include "sports/hockey/HockeyTeamStats.h"
#include "state/LeagueSeason.h"

#include <cereal/types/base_class.hpp>
#include <cereal/types/polymorphic.hpp>
#include <map>
#include <memory>
#include <string>

namespace xb {

class HockeyGame;
class HockeyMinorTeam;
class IPersonaEngine;
class IPostmanEngine;
struct HockeyDayEngines;

// A hockey save's options: the shared ones, nothing of its own.
class HockeySeasonConfig : public SeasonConfig {
public:
    using SeasonConfig::SeasonConfig;

    template <class Archive> void serialize(Archive& ar) { ar(cereal::base_class<SeasonConfig>(this)); }
};

class HockeySeason : public LeagueSeason<HockeyTeam, HockeyTeamStats, HockeyGameDay> {
public:
    static constexpr int DRAFT_DAY = 60;
    static constexpr int DAYS_IN_SEASON = 82;
    static constexpr int PRESEASON_DAYS = 8;
    static constexpr int DRAFT_ROUNDS_NUMBER = 2;
    static constexpr const char* FREE_AGENTS_COLOR = "#b0120a";
    static constexpr double HALL_OF_FAME_GAMES = 410.0;
    static constexpr int RIVALRY_FIRST_DAY = 4;
    static constexpr int RIVALRY_MARGIN = 5;
    static constexpr int AI_TRAINING_MIN_POINTS = 15;
    static constexpr int AI_TRAINING_MAX_POINTS = 22;
    static constexpr int YEAR_PROJECTIONS_DAY = 1;
    static constexpr int UNIVERSITIES_RANKING_DAY = 68;
    static constexpr int UNIVERSITIES_NUDGE_DAY = 72;
    static constexpr int TRADE_OFFERS_EVERY_DAYS = 7;
    static constexpr int MAX_KEPT_TRADE_OFFERS = 3;
    static constexpr int OFFSEASON_DAYS = 32;
    static constexpr int CONTRACT_EXPIRY_OFFSEASON_DAY = 2;
    // A computer club this short of players courts the pool's free agents.
    static constexpr std::size_t FREE_AGENT_SEEKER_MAX_PLAYERS = 11;
    static constexpr std::size_t FREE_AGENCY_HEADLINERS = 5;
    static constexpr int TRAINING_MESSAGE_MAX_ROLL = 5;

    using TeamMap = std::map<std::string, std::shared_ptr<HockeyTeam>>;

    HockeySeason() = default;

    int DraftDay() const override { return DRAFT_DAY; }
    int DaysInSeason() const override { return DAYS_IN_SEASON; }
    int DraftRoundsNumber() const override { return DRAFT_ROUNDS_NUMBER; }

    // A "Free Agents" club generated from the packaged free agents and random
    // players, its players' contracts cleared.
    void GenerateNewFreeAgentsTeam() override;
    bool IsPlayerWorthyOfTheHall(const SportsPlayer& player) override;
    // The user's training: refused when the club cannot pay its price; every
    // computer club then trains its best trainable player for free.
    void TrainPlayer(SportsPlayer& selectedPlayer, SportsTeam& selectedTeam) override;

    // One day: the games, the day's side work, the day counter and the change
    // of phase, then the awards. A failed game or phase change is thrown,
    // a failure of the side work is logged and skips the rest of it.
    void FinishCurrentGameDay(const HockeyDayEngines& day);
    // Plays today's unplayed games and may give the user's club a rival.
    void GenerateGamesForCurrentDay(const HockeyDayEngines& day, HockeyTeam* playerTeam,
                                    const TeamMap& mapIdsAndTeams);
    // Throws std::out_of_range for a club not of the league.
    void GenerateScoreForGameScore(HockeyGameScore& gameScore, const TeamMap& mapIdsAndTeams,
                                   const HockeyDayEngines& day);
    // Elo, then the home club, then the visitor.
    void UpdateTeamsFromGame(const HockeyGame& game, const HockeyDayEngines& day);
    void UpdateTeamFromGame(const HockeyGame& game, HockeyTeam& gameTeam, const HockeyDayEngines& day);
    static void UpdateEloFromGame(SportsTeam& homeTeam, SportsTeam& visitorTeam,
                                  const std::string& winnerTeamId);
    void UpdateTeamStatsAfterGame(const HockeyGame& game, HockeyTeam& foundTeam, HockeyTeamStats& teamStats,
                                  bool hasWon);

    // The draft order is fixed and the wildcard round seeded.
    void StartPlayoffs();
    // The final's second club wins on equal wins.
    void FinishPlayoffs();

    // Conference titles, the playoffs' money for the coach and the championship
    // titles; a repeat champion takes the second, then the third championship.
    void AddTeamTitlesAtSeasonEnd(HockeyTeam& coachTeam, IPostmanEngine* postmanEngine);
    // The shared reset, a new legends-contest city and no playoff rounds.
    void RestartSeason();
    // Last season's unsigned free agents leave for good, extensions are
    // offered and the old players retire, the worthy ones into the hall of fame.
    void StartOffseason(const std::string& playerTeamId, IPostmanEngine* postmanEngine);
    // A worthy player enters the hall of fame, the user hearing of his own.
    void EnterHallOfFameIfWorthy(const HockeyTeam& team, const std::shared_ptr<SportsPlayer>& player,
                                 const std::string& playerTeamId, IPostmanEngine* postmanEngine);
    // One player retires at once, into the hall of fame when worthy; refused
    // (false, nothing changed) when he is not on the club or his leaving
    // would break the club's position minima.
    bool RetirePlayer(HockeyTeam& team, const SportsTeam& coachTeam, const std::shared_ptr<HockeyPlayer>& player,
                      IPostmanEngine* postmanEngine);
    // The stored hockey draft class's daily scouting try, then its save.
    void manageDraftClass(const HockeyTeam* playerTeam, IPostmanEngine* postmanEngine);

    // Every player holding offers decides; signings move players between clubs.
    void ManageContractOffers(const std::string& playerTeamId, IPostmanEngine* postmanEngine);
    // The club's players whose contracts ran out, now in the pool.
    HockeyTeam::PlayerList ExpiredPlayersGoToFreeAgency(HockeyTeam& team);
    void addPlayersToFreeAgency(const HockeyTeam::PlayerList& players);
    void SignRemainingBigFreeAgents(const std::string& playerTeamId);
    // Every seventh league day: proposals between computer clubs are carried
    // out, up to three to the user are kept, announced and stored.
    void GenerateTradeOffers(const HockeyDayEngines& day);

    // One off-season day of decisions; the contracts run out on the step to day 3.
    void AdvanceOffseason(const std::string& playerTeamId, HockeyMinorTeam* minorTeam,
                          IPostmanEngine* postmanEngine);
    // What a computer club does before an off-season day, for the club of
    // `teamId`: the extensions it offers on the first, the free agents it
    // courts while its roster is short.
    void TakeComputerOffseasonTurns(const std::string& teamId);
    // Passes every off-season day left up to day 32, places the big free
    // agents, fills the rosters and opens the preseason.
    void EndOffseason(const std::string& playerTeamId, HockeyMinorTeam* minorTeam,
                      IPostmanEngine* postmanEngine);

    // The preseason's eight days; the computer clubs sort their lines.
    void StartSpringTraining(const std::string& playerTeamId, IPostmanEngine* postmanEngine);
    // The league's 82 days from day 0, the clubs upgraded and their rosters filled.
    void EndSpringTraining(const std::string& playerTeamId, IPersonaEngine* personaEngine,
                           IPostmanEngine* postmanEngine);
    // Game days 0 to days - 1.
    void GenerateDaysForSeason(int days);
    void UpgradeTeamsAfterSeason(const std::string& coachTeamId, bool isPreseason);

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<LeagueSeason<HockeyTeam, HockeyTeamStats, HockeyGameDay>>(this));
    }
};

} // namespace xb
