#pragma once
// The statistics questions screens, awards and articles ask of a live season:
// team and league aggregates, team rankings, league leaders, award and honour
// candidates, filtered player lists and similar players; the advice levels are
// BaseballTeamAdvice's. The class holds no state; results point at players and
// teams the season owns.
//
// Every ranking is a stable sort over a pool built in the season's team order
// and each roster's order, so ties go to the earlier team, then the earlier
// roster position. A rate with nothing behind it (a pitcher without innings)
// never leads a leader list.
//
// The asynchronous leader queries read the season on the caller's thread: they
// take the pool and each player's key there, and only rank that copy on the
// worker pool. The task never touches the season, so the main thread may change
// it (or drop players) while the task runs; the answer is the leader as of the
// call.

#include "model/Pair.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballTeam.h"
#include "sports/baseball/BaseballTeamAdvice.h"

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace xb {

class BaseballSeason;
class WorkerPool;

class BaseballStatsEngine {
public:
    using TeamPtr = std::shared_ptr<BaseballTeam>;
    using BatterPtr = std::shared_ptr<BaseballBatter>;
    using PitcherPtr = std::shared_ptr<BaseballPitcher>;
    using Batters = std::vector<BatterPtr>;
    using Pitchers = std::vector<PitcherPtr>;
    using Teams = std::vector<TeamPtr>;
    using BatterMapper = std::function<double(const BaseballBatter&)>;
    using PitcherMapper = std::function<double(const BaseballPitcher&)>;
    // A list filter of the player search: takes the list so far, returns a new one.
    using BatterFilter = std::function<Batters(const Batters&)>;
    using PitcherFilter = std::function<Pitchers(const Pitchers&)>;
    // (team, player); both none when no player qualifies.
    using TeamAndBatter = std::pair<TeamPtr, BatterPtr>;
    using TeamAndPitcher = std::pair<TeamPtr, PitcherPtr>;

    // The statistic a roster row shows in a column; stored in the player profile.
    enum class BaseballStatsDisplay : std::int32_t {
        Avg = 0,
        Ops = 1,
        Woba = 2,
        Obp = 3,
        Slg = 4,
        Hr = 5,
        Steals = 6,
        Defense = 7,
        Ab = 8,
        Hits = 9,
        Runs = 10,
        Hand = 11,
        Age = 12,
        Doubles = 13,
        Triples = 14,
        Salary = 15,
        ContractYears = 16,
        Grade1 = 17,
        Grade2 = 18,
        Grade3 = 19
    };
    enum class BaseballPitcherStatsDisplay : std::int32_t {
        Era = 0,
        K = 1,
        Whip = 2,
        K9 = 3,
        BB9 = 4,
        FIP = 5,
        Hand = 6,
        Age = 7,
        Salary = 8,
        ContractYears = 9,
        Grade1 = 10,
        Grade2 = 11,
        Grade3 = 12,
        Ip = 13,
        Defense = 14
    };

    // The area a team should strengthen first (BaseballTeamAdvice).
    static constexpr int ADVICE_TYPE_AVG = BaseballTeamAdvice::ADVICE_TYPE_AVG;
    static constexpr int ADVICE_TYPE_ERA = BaseballTeamAdvice::ADVICE_TYPE_ERA;
    static constexpr int ADVICE_TYPE_OPS = BaseballTeamAdvice::ADVICE_TYPE_OPS;
    static constexpr int ADVICE_TYPE_COACHING = BaseballTeamAdvice::ADVICE_TYPE_COACHING;
    static constexpr int ADVICE_TYPE_BULLPEN = BaseballTeamAdvice::ADVICE_TYPE_BULLPEN;
    static int GetAdviceType(const BaseballTeam& team, bool doesCoaching) {
        return BaseballTeamAdvice::GetAdviceType(team, doesCoaching);
    }

    // --- Team and league aggregates ---

    // The mean of the positive values of a figure; 0 when none is positive, so a
    // player without at-bats does not pull a team down.
    static double GetAverageOnTeam(const BaseballTeam& team, const BatterMapper& mapper);
    static double GetAverageOnList(const Batters& listBatters, const BatterMapper& mapper);
    // Over the relievers or the starters when asked (the starters win when both are).
    static double GetAverageOnTeam(const BaseballTeam& team, const PitcherMapper& mapper, bool onlyForBullpen,
                                   bool onlyForStarters);
    static double GetTeamCareerBattingAverageAverage(const BaseballTeam& team);
    static double GetTeamSeasonBattingAverageAverage(const BaseballTeam& team);
    static double GetSeasonOps(const BaseballTeam& team);
    // The first nine batters (all of them when fewer).
    static double GetLineupSeasonOps(const BaseballTeam& team);
    static double GetTeamCareerOpsAverage(const BaseballTeam& team);
    static double GetSeasonWobaAverage(const BaseballSeason& season);

    static double GetTeamTotalRuns(const BaseballTeam& team);
    static double GetTeamTotalSteals(const BaseballTeam& team);
    static double GetTeamTotalStealsAttempts(const BaseballTeam& team);
    static double GetTeamTotalHomeruns(const BaseballTeam& team);
    static double GetTeamRunsAllowed(const BaseballTeam& team);
    // 0 without an attempt.
    static double GetTeamStealPercentage(const BaseballTeam& team);
    static double GetTeamDefenseAverage(const BaseballTeam& team);

    // Runs per nine innings pooled over the chosen staff, this season's or the
    // career's; 0 without innings.
    static double GetAverageEraOnTeam(const BaseballTeam& team, bool onlyForBullpen, bool onlyForStarters,
                                      bool isForSeason);
    static double GetTeamSeasonEraAverage(const BaseballTeam& team, bool onlyForStarters);
    static double GetTeamSeasonBullpenEraAverage(const BaseballTeam& team);
    static double GetTeamCareerEraAverage(const BaseballTeam& team);

    // League baselines of the season; 0 with nothing to divide by.
    static double GetAverageRuns9Average(const BaseballSeason& season);
    static double GetAverageWhip(const BaseballSeason& season);
    static double GetAverageRunsPerOut(const BaseballSeason& season);

    // The league teams, stably sorted on one team figure.
    static Teams GetSortedTeamsByBattingAverage(const BaseballSeason& season);
    static Teams GetSortedTeamsByRuns(const BaseballSeason& season);
    static Teams GetSortedTeamsBySteals(const BaseballSeason& season);
    static Teams GetSortedTeamsByEra(const BaseballSeason& season);
    static Teams GetSortedTeamsByDefense(const BaseballSeason& season);
    static Teams GetSortedTeamsByOps(const BaseballSeason& season);
    static Teams GetSortedTeamsByBullpenEra(const BaseballSeason& season);
    static Teams GetSortedTeamsByRunsAllowed(const BaseballSeason& season);
    static Teams GetSortedTeamsByPopularity(const BaseballSeason& season);
    static Teams GetSortedTeamsByHomeruns(const BaseballSeason& season);

    // --- League leaders ---

    // Every league batter before day 10, then those with 3 at-bats a day (half in
    // a short season).
    static Batters GetListEligibleBatters(const BaseballSeason& season);
    // Every league pitcher before day 10 or without filtering, then those with
    // half an inning a day (half again in a short season).
    static Pitchers GetListEligiblePitchers(const BaseballSeason& season, bool shouldFilter);

    // Leaders of the season, or none. Each has a synchronous form run on the
    // caller's thread and an asynchronous twin run on the worker pool.
    static BatterPtr GetBestBattingAveragePlayerSync(const BaseballSeason& season);
    static BatterPtr GetBestRunsPlayerSync(const BaseballSeason& season);
    static BatterPtr GetBestHrPlayerSync(const BaseballSeason& season);
    static BatterPtr GetBestRbiPlayerSync(const BaseballSeason& season);
    static BatterPtr GetBestStealsPlayerSync(const BaseballSeason& season);
    static BatterPtr GetBestObpSync(const BaseballSeason& season);
    static BatterPtr GetBestOpsSync(const BaseballSeason& season);
    static BatterPtr GetBestBatterWarSync(const BaseballSeason& season);
    static PitcherPtr GetBestEraPlayerSync(const BaseballSeason& season);
    static PitcherPtr GetBestStrikeoutsPlayerSync(const BaseballSeason& season);
    static PitcherPtr GetBestWhipPlayerSync(const BaseballSeason& season);
    static PitcherPtr GetBestBb9PlayerSync(const BaseballSeason& season);
    static PitcherPtr GetBestWinsPlayerSync(const BaseballSeason& season);
    static PitcherPtr GetBestSavesPlayerSync(const BaseballSeason& season);
    // Fewest walks allowed among pitchers who have pitched.
    static PitcherPtr GetBestWalksPlayerSync(const BaseballSeason& season);
    static PitcherPtr GetBestPitcherWarSync(const BaseballSeason& season);
    // The best single game score; pitchers without one are left out.
    static PitcherPtr GetBestPitcherGamescoreSync(const BaseballSeason& season);
    // Like the wins leader, among eligible pitchers only.
    static PitcherPtr GetBestPitcherWinsSync(const BaseballSeason& season);

    static std::future<BatterPtr> GetBestBattingAveragePlayer(const BaseballSeason& season, WorkerPool& pool);
    static std::future<BatterPtr> GetBestRunsPlayer(const BaseballSeason& season, WorkerPool& pool);
    static std::future<BatterPtr> GetBestHrPlayer(const BaseballSeason& season, WorkerPool& pool);
    static std::future<BatterPtr> GetBestRbiPlayer(const BaseballSeason& season, WorkerPool& pool);
    static std::future<BatterPtr> GetBestStealsPlayer(const BaseballSeason& season, WorkerPool& pool);
    static std::future<BatterPtr> GetBestObp(const BaseballSeason& season, WorkerPool& pool);
    static std::future<BatterPtr> GetBestOps(const BaseballSeason& season, WorkerPool& pool);
    static std::future<BatterPtr> GetBestBatterWar(const BaseballSeason& season, WorkerPool& pool);
    static std::future<PitcherPtr> GetBestEraPlayer(const BaseballSeason& season, WorkerPool& pool);
    static std::future<PitcherPtr> GetBestStrikeoutsPlayer(const BaseballSeason& season, WorkerPool& pool);
    static std::future<PitcherPtr> GetBestWhipPlayer(const BaseballSeason& season, WorkerPool& pool);
    static std::future<PitcherPtr> GetBestBb9Player(const BaseballSeason& season, WorkerPool& pool);
    static std::future<PitcherPtr> GetBestWinsPlayer(const BaseballSeason& season, WorkerPool& pool);
    static std::future<PitcherPtr> GetBestSavesPlayer(const BaseballSeason& season, WorkerPool& pool);
    static std::future<PitcherPtr> GetBestWalksPlayer(const BaseballSeason& season, WorkerPool& pool);
    static std::future<PitcherPtr> GetBestPitcherWar(const BaseballSeason& season, WorkerPool& pool);
    static std::future<PitcherPtr> GetBestPitcherGamescore(const BaseballSeason& season, WorkerPool& pool);
    static std::future<PitcherPtr> GetBestPitcherWins(const BaseballSeason& season, WorkerPool& pool);

    // Leaders of a given list (the callers pass eligible players), or none.
    static BatterPtr GetBestBatterDoubles(const Batters& listEligibleBatters);
    static BatterPtr GetBestBatterTriples(const Batters& listEligibleBatters);
    static BatterPtr GetBestBatterCareerHr(const Batters& listEligibleBatters);
    static BatterPtr GetBestBatterCareerHits(const Batters& listEligibleBatters);
    static BatterPtr GetBestBatterCareerSteals(const Batters& listEligibleBatters);
    static BatterPtr GetBestBatterCareerOps(const Batters& listEligibleBatters);
    static PitcherPtr GetBestPitcherCareerK(const Pitchers& listEligiblePitchers);
    static PitcherPtr GetBestPitcherCareerWins(const Pitchers& listEligiblePitchers);
    static PitcherPtr GetBestPitcherCareerSaves(const Pitchers& listEligiblePitchers);
    // Pitchers without career innings are left out.
    static PitcherPtr GetBestPitcherCareerEra(const Pitchers& listEligiblePitchers);

    // --- Award and honour candidates (BaseballAwardCandidates) ---

    static TeamAndBatter GetBestBatterPlayerWeek(const BaseballSeason& season);
    static TeamAndPitcher GetBestPitcherPlayerWeek(const BaseballSeason& season);
    // The best OPS among batters with more than 10 games (5 in a short season).
    static TeamAndBatter GetBatterOfMonth(const BaseballSeason& season);
    // The starter with the best season value over replacement.
    static TeamAndPitcher GetPitcherOfMonth(const BaseballSeason& season);
    // Up to 9 batters by season runs created, young (24 or less, 20 in college) or veterans.
    static std::vector<Pair<TeamPtr, BatterPtr>> GetAllStarBatters(const BaseballSeason& season,
                                                                   bool forYoungPlayers, bool isCollegeMode);
    // Up to 5 pitchers by quality starts, then up to 4 others for the bullpen.
    static std::vector<Pair<TeamPtr, PitcherPtr>>
    GetAllStarPitchers(const BaseballSeason& season, bool forYoungPlayers, bool isCollegeMode);
    static TeamAndBatter GetBatterMvp(const BaseballSeason& season, double averageRunsPerOut);
    static TeamAndPitcher GetMvpPitcher(const BaseballSeason& season, double averageRuns9Average);
    // The three batters with the most season runs created, the batter MVP aside.
    static Batters GetBatterMvpCandidates(const BaseballSeason& season);
    // The three pitchers after the pitcher MVP.
    static Pitchers GetPitcherMvpCandidates(const BaseballSeason& season, double averageRuns9Average);
    static TeamAndPitcher GetCloserYear(const BaseballSeason& season, double averageRuns9Average);
    static BatterPtr GetBatterRookieOfTheYear(const BaseballSeason& season);
    // A starter; relievers are never the pitcher rookie of the year.
    static PitcherPtr GetPitcherRookieOfTheYear(const BaseballSeason& season);
    // (batter, title) for the batting, RBI and home-run titles, in that order;
    // empty when no batter has enough at-bats.
    static std::vector<Pair<BatterPtr, int>> GetTripleCrownBatters(const BaseballSeason& season);
    // (pitcher, title) for the ERA, wins and strikeout titles, in that order;
    // empty when no pitcher has enough innings.
    static std::vector<Pair<PitcherPtr, int>> GetTripleCrownPitchers(const BaseballSeason& season);

    // --- Filtered lists, and similar players (BaseballSimilarPlayers) ---

    // Level -1 is any level; the name matches when its lower-case form contains
    // the query as given. The free agents' pool is created when asked for and missing.
    static Batters GetFilteredListBatters(BaseballSeason& season, int playerLevel,
                                          const std::optional<std::string>& searchQuery, bool isFreeAgents,
                                          const std::vector<BatterFilter>& listPredicates = {});
    static Pitchers GetFilteredListPitchers(BaseballSeason& season, int playerLevel,
                                            const std::optional<std::string>& searchQuery, bool isFreeAgents,
                                            bool isStarter,
                                            const std::vector<PitcherFilter>& listPredicates = {});
    // At most `count` league players of the same kind, the closest careers first;
    // rookies and the player himself are left out.
    static Batters GetListSimilarPlayers(const BaseballBatter& targetPlayer, const BaseballSeason& season,
                                         int count);
    static Pitchers GetListSimilarPlayers(const BaseballPitcher& targetPlayer, const BaseballSeason& season,
                                          int count);
    // 1000 less weighted career differences; 0 when the second player is missing
    // or lacks experience (250 at-bats, 50 innings). Not clamped.
    static int GetSimilarityScore(const BaseballBatter& targetPlayer, const BaseballBatter* secondPlayer);
    static int GetSimilarityScore(const BaseballPitcher& targetPlayer, const BaseballPitcher* secondPlayer);
    static int GetPositionSimilarityScore(const BaseballBatter& batter);
};

} // namespace xb
