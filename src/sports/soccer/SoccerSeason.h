#pragma once
// The soccer league of one save slot: 20 clubs of one country with their
// tables, the free agents, a 5-day preseason opened by the international
// pick, 40 league days stored apart, two trade windows, no draft, and
// single-game knock-out playoffs.

#include "model/SeasonConfig.h"
#include "sports/soccer/SoccerGameConsts.h"
#include "sports/soccer/SoccerGameDay.h"
#include "sports/soccer/SoccerTeam.h"
#include "sports/soccer/SoccerTeamStats.h"
#include "state/LeagueSeason.h"

#include <cereal/types/base_class.hpp>
#include <cereal/types/polymorphic.hpp>
#include <cereal/types/string.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class IFranchisePlayerCareer;
class IPersonaEngine;
class IPostmanEngine;
class MyFranchisePlayer;
class PlayerProfile;
class ScoutingMetadata;
class SoccerGame;
class SoccerMinorTeam;
struct SoccerDayEngines;

// A soccer save's options: the country and the soccer injuries switch.
class SoccerSeasonConfig : public SeasonConfig {
public:
    using SeasonConfig::SeasonConfig;

    std::int32_t CountryId = 0;
    bool AreInjuriesEnabled = false;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<SeasonConfig>(this), CountryId, AreInjuriesEnabled);
    }
};

class SoccerSeason : public LeagueSeason<SoccerTeam, SoccerTeamStats, SoccerGameDay> {
public:
    // Beyond every reachable day: the shared draft window never opens.
    static constexpr int DRAFT_DAY = 1000;
    static constexpr int DAYS_IN_SEASON = SoccerGameConsts::SEASON_LENGTH;
    static constexpr int PRESEASON_DAYS = SoccerGameConsts::PRESEASON_LENGTH;
    static constexpr int DRAFT_ROUNDS_NUMBER = 2;
    static constexpr int SCORE_PER_POINT = 7;
    static constexpr const char* FREE_AGENTS_COLOR = "#b0120a";
    static constexpr double HALL_OF_FAME_GAMES = 5.0 * DAYS_IN_SEASON;
    static constexpr int HALL_OF_FAME_MIN_AGE = 28;
    static constexpr int RIVALRY_FIRST_DAY = 4;
    static constexpr int RIVALRY_MARGIN = 5;
    static constexpr int AI_TRAINING_MIN_POINTS = 15;
    static constexpr int AI_TRAINING_MAX_POINTS = 22;
    // A roll of this or less posts the user's training in the feed.
    static constexpr int TRAINING_MESSAGE_MAX_ROLL = 5;
    // A club this far below the table's pace at mid-season starts rebuilding.
    static constexpr int REBUILDING_MAX_POINTS = 19;
    // The universities' ranking and nudge keep their share of the league
    // days, so a 40-day season reaches them.
    static constexpr int UNIVERSITIES_RANKING_DAY = 33;
    static constexpr int UNIVERSITIES_NUDGE_DAY = 35;
    // Transfer proposals come on the days 1 to 5 and 8 to 23 that are inside a window.
    static constexpr int TRADE_OFFERS_FIRST_DAY = 1;
    static constexpr int TRADE_OFFERS_FIRST_END = 5;
    static constexpr int TRADE_OFFERS_SECOND_START = 8;
    static constexpr int TRADE_OFFERS_SECOND_END = 23;
    static constexpr int MAX_KEPT_TRADE_OFFERS = 3;
    static constexpr int OFFSEASON_DAYS = 32;
    static constexpr int CONTRACT_EXPIRY_OFFSEASON_DAY = 2;
    // A computer club this short of players courts the pool's free agents.
    static constexpr std::size_t FREE_AGENT_SEEKER_MAX_PLAYERS = 17;
    static constexpr std::size_t FREE_AGENCY_HEADLINERS = 5;
    static constexpr double BIG_FREE_AGENT_BUYER_MONEY = 5.0;
    static constexpr int BIG_FREE_AGENT_PRICE = 10;
    // A club with more season points keeps its strategy and coach.
    static constexpr int STRATEGY_CHANGE_MAX_POINTS = 49;
    static constexpr int OFFSEASON_YOUTH_PLAYERS = 3;
    static constexpr int COACH_CAREER_CHOICES = 3;
    static constexpr int FRANCHISE_PLAYER_MIN_CHOICES = 2;
    static constexpr int FRANCHISE_PLAYER_STATS_PER_CHOICE = 15;

    using TeamMap = std::map<std::string, std::shared_ptr<SoccerTeam>>;
    using TeamList = std::vector<std::shared_ptr<SoccerTeam>>;

    SoccerSeason() = default;

    int DraftDay() const override { return DRAFT_DAY; }
    int DaysInSeason() const override { return DAYS_IN_SEASON; }
    int DraftRoundsNumber() const override { return DRAFT_ROUNDS_NUMBER; }

    bool IsInternationalScoutingOpen() const override;
    bool AreTradesOpen() const override;
    // 1 for the champion, 2 for the other finalist, -1 for every other club.
    int GetTeamPlayoffsRanking(const std::string& teamId) const override;
    std::string GetSeasonRoyId() override { return RotyPlayerId; }

    bool IsInternationalPickDay() const;
    // The user's prospect, when one was picked, joins the youth team; every
    // other club gets one prospect of a continent drawn for it; the pick day ends.
    void OnInternationalPickDone(SoccerTeam& coachTeam, const std::shared_ptr<SoccerPlayer>& prospect,
                                 const ScoutingMetadata& metadata);

    void GenerateNewFreeAgentsTeam() override;
    bool IsPlayerWorthyOfTheHall(const SportsPlayer& player) override;

    // One day: the games, the day's side work, the day counter and the change
    // of phase, the awards, then the scouts abroad. A failed game, phase
    // change or scouting day is thrown, so the caller puts the whole day
    // back; a failure of the side work is logged and skips the rest of it.
    void FinishCurrentGameDay(const SoccerDayEngines& day);
    // Plays today's unplayed games and may give the user's club a rival.
    void GenerateGamesForCurrentDay(const SoccerDayEngines& day, SoccerTeam* playerTeam,
                                    const TeamMap& mapIdsAndTeams);
    // Both lineups are organised first. Throws std::out_of_range for a club not of the league.
    void GenerateScoreForGameScore(SoccerGameScore& gameScore, const TeamMap& mapIdsAndTeams,
                                   const SoccerDayEngines& day);
    // Elo, the home club, the visitor, and in the final the cup MVP.
    void UpdateTeamsFromGame(const SoccerGame& game, const SoccerGameScore& gameScore, const SoccerDayEngines& day);
    void UpdateTeamFromGame(const SoccerGame& game, SoccerTeam& gameTeam, const SoccerDayEngines& day);
    // An empty winner (a draw) changes nothing.
    static void UpdateEloFromGame(SportsTeam& homeTeam, SportsTeam& visitorTeam, const std::string& winnerTeamId);
    // A win, a loss or a draw, found from the game itself.
    void UpdateTeamStatsAfterGame(const SoccerGame& game, SoccerTeam& foundTeam, SoccerTeamStats& teamStats);
    // A computer club's general training after a win.
    void DoAiTraining(SoccerTeam& foundTeam, bool hasWon);
    // On the mid-season day the clubs short of points start rebuilding.
    void ManageRebuildingState();
    // The user's training of one skill, paid in training points; refused,
    // changing nothing, when the club cannot pay. Every other club then
    // trains the same skill of its best player that can learn it, and pays
    // what it can.
    void TrainPlayer(SoccerPlayer& selectedPlayer, SportsTeam& selectedTeam,
                     SoccerPlayer::TrainingType trainingType);
    // The club pays, never below 0, and the player trains the skill.
    static void TrainPlayerFromTeam(SoccerPlayer& player, SportsTeam& team,
                                    SoccerPlayer::TrainingType trainingType);
    using Season::TrainPlayer;
    using Season::TrainPlayerFromTeam;
    // The franchise player's line of today's game goes to the career; a
    // player without a line in it is a failure.
    void FinishFranchisePlayerDay(SoccerTeam& coachTeam, IFranchisePlayerCareer& career);
    // The favourite player's line of today's game adds what his goal counts.
    void CountFavoritePlayerGoal(const SoccerTeam& coachTeam);

    // The sixteen best clubs of the table are paired for the round of sixteen.
    void StartPlayoffs();
    // With the hub's profile and the user's club.
    void FinishPlayoffs();
    // The final's second club wins on equal wins; the user's reputation follows the result.
    void FinishPlayoffs(PlayerProfile* player, SoccerTeam* coachTeam);

    // Every player holding offers decides; signings move players between
    // clubs. No letter in the franchise-player mode.
    void ManageContractOffers(const std::string& playerTeamId, IPostmanEngine* postmanEngine);
    // The club's players whose contracts ran out, now in the pool; its
    // payroll moved into transfers this season starts again from 0.
    SoccerTeam::PlayerList ExpiredPlayersGoToFreeAgency(SoccerTeam& team);
    void addPlayersToFreeAgency(const SoccerTeam::PlayerList& players);
    void SignRemainingBigFreeAgents(const std::string& playerTeamId);
    // Inside the windows: proposals between computer clubs are carried out,
    // up to three to the user are kept (none in the franchise-player mode),
    // announced and stored.
    void GenerateTradeOffers(const SoccerDayEngines& day);
    // One off-season day of decisions; the contracts run out on the step to day 3.
    void AdvanceOffseason(const std::string& playerTeamId, SoccerMinorTeam* minorTeam, IPostmanEngine* postmanEngine);
    // What a computer club does before an off-season day, for the club of
    // `teamId`: the extensions it offers on the first, the free agents it
    // courts while its roster is short; nothing in the franchise-player mode,
    // where the computer runs every club.
    void TakeComputerOffseasonTurns(const std::string& teamId);
    // Passes every off-season day left up to day 32, places the big free
    // agents, fills the rosters and opens the preseason.
    void EndOffseason(const std::string& playerTeamId, SoccerMinorTeam* minorTeam, IPostmanEngine* postmanEngine);

    // The league winner's title, the playoffs' money, the cup and its repeat
    // titles, and a computer champion's transfer money.
    void AddTeamTitlesAtSeasonEnd(SoccerTeam& coachTeam, IPostmanEngine* postmanEngine);
    // The shared reset, a new legends-contest city and no playoff rounds.
    void RestartSeason();
    // Last season's unsigned free agents leave for good, extensions are
    // offered, youth players join, the old players retire, the worthy ones
    // into the hall of fame.
    void StartOffseason(const std::string& playerTeamId, IPostmanEngine* postmanEngine);
    using Season::AddPlayerToHallOfFame;
    // The shared hall of fame, then the user's youth team may take the player on as a coach.
    void AddPlayerToHallOfFame(const SoccerTeam& team, const SoccerTeam& coachTeam,
                               const std::shared_ptr<SportsPlayer>& player, IPostmanEngine* postmanEngine,
                               bool sendMessage);
    // The five preseason days; the computer clubs organise their lineups.
    void StartSpringTraining(const std::string& playerTeamId, IPostmanEngine* postmanEngine);
    // The league's 40 days from day 0, the clubs upgraded and their rosters filled.
    void EndSpringTraining(const std::string& playerTeamId, IPersonaEngine* personaEngine,
                           IPostmanEngine* postmanEngine);
    void GenerateDaysForSeason(int days);
    void UpgradeTeamsAfterSeason(const std::string& coachTeamId, bool isPreseason);

    // Three clubs just above the coach's reputation, weakest first, without his own.
    TeamList GetListAvailableTeamsForCoachCareer(const PlayerProfile& profile) const;
    // The weakest clubs, more of them the better the player, strongest first, without his own.
    TeamList GetListAvailableTeamsForFranchisePlayer(const PlayerProfile& profile,
                                                     const MyFranchisePlayer& franchisePlayer) const;

    std::string RotyPlayerId;
    std::string GoalYearPlayerId;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<LeagueSeason<SoccerTeam, SoccerTeamStats, SoccerGameDay>>(this), RotyPlayerId,
           GoalYearPlayerId);
    }

protected:
    // Seven a table point.
    int RegularSeasonScore(const SoccerTeamStats& stats) const override {
        return SCORE_PER_POINT * stats.GetSeasonPoints();
    }
};

} // namespace xb
