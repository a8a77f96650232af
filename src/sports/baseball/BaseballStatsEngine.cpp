/*
 * Works out the league's statistics: means and totals for a team or the league, sorted team lists,
 * season and career leaders and filtered player lists. Each season leader has a helper that builds
 * a pool of players and their keys from the season; the Sync form ranks it on the calling thread
 * and the future form on a worker pool, so both use the same rule. Pools come from
 * GetListEligibleBatters and GetListEligiblePitchers, whose minimums grow with the season's day.
 * Awards and similar players are passed on to their own classes. No state is kept here between
 * calls.
 */
#include "sports/baseball/BaseballStatsEngine.h"

#include "sports/baseball/BaseballAwardCandidates.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballSimilarPlayers.h"
#include "sports/baseball/StatsPlayerPools.h"
#include "sports/baseball/StatsRanking.h"
#include "store/WorkerPool.h"

#include <algorithm>
#include <exception>
#include <limits>

namespace xb {
namespace {

using TeamPtr = BaseballStatsEngine::TeamPtr;
using BatterPtr = BaseballStatsEngine::BatterPtr;
using PitcherPtr = BaseballStatsEngine::PitcherPtr;
using Batters = BaseballStatsEngine::Batters;
using Pitchers = BaseballStatsEngine::Pitchers;
using Teams = BaseballStatsEngine::Teams;

// The key for a player who has no figure yet. It suits both rank orders, where 0 could win a
// ranking by lowest and a large number one by highest.
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

// A rate of a pitcher who has pitched; undefined otherwise, so it never leads.
template <class Rate> double PitchedRate(const BaseballPitcher& pitcher, Rate rate) {
    // Used by the ERA, WHIP and Bb9 keys, where the lowest value wins. Before the tenth day
    // GetListEligiblePitchers drops nobody, so pitchers without an inning do reach this test.
    return pitcher.SeasonInningsPlayed > 0 ? (pitcher.*rate)() : NOT_A_NUMBER;
}

// Ranks the snapshot on the worker pool. A failure while the snapshot is taken
// fails the task rather than the call, as a failure of the body would.
template <class T, class Take> std::future<T> RankOnPool(WorkerPool& pool, Take take) {
    try {
        // take() runs in the capture, on the calling thread and before Submit, so the season is
        // read before this call returns. The worker gets only the keyed snapshot, not the season.
        return pool.Submit([keyed = take()] { return keyed.First(); });
    } catch (...) {
        // The exception is stored in a future that is ready at once, so the caller meets it at
        // get(), the same place as a failure in the worker. This also covers an exception from
        // Submit.
        std::promise<T> failed;
        failed.set_exception(std::current_exception());
        return failed.get_future();
    }
}

// Keyed pools of every leader, shared by the synchronous and asynchronous forms.
StatsRanking::Keyed<BatterPtr> BattingAverageKeys(const BaseballSeason& season) {
    // The eligible pool matters most for rates: without the at-bat minimum, a batter with 1 hit in
    // 1 at-bat would lead with 1.000 over a regular at .330.
    return StatsRanking::Take(
        BaseballStatsEngine::GetListEligibleBatters(season),
        [](const BaseballBatter& b) { return b.SeasonAverage(); }, RankOrder::Highest);
}
StatsRanking::Keyed<BatterPtr> RunsKeys(const BaseballSeason& season) {
    // A total of runs uses the same at-bat minimum as the rates, so a batter below it can't lead
    // even with the most runs.
    return StatsRanking::Take(
        BaseballStatsEngine::GetListEligibleBatters(season),
        [](const BaseballBatter& b) { return b.seasonRuns; }, RankOrder::Highest);
}
StatsRanking::Keyed<BatterPtr> HomerunsKeys(const BaseballSeason& season) {
    return StatsRanking::Take(
        BaseballStatsEngine::GetListEligibleBatters(season),
        [](const BaseballBatter& b) { return b.seasonHomeruns; }, RankOrder::Highest);
}
StatsRanking::Keyed<BatterPtr> RbiKeys(const BaseballSeason& season) {
    return StatsRanking::Take(
        BaseballStatsEngine::GetListEligibleBatters(season),
        [](const BaseballBatter& b) { return b.seasonRbi; }, RankOrder::Highest);
}
StatsRanking::Keyed<BatterPtr> StealsKeys(const BaseballSeason& season) {
    return StatsRanking::Take(
        BaseballStatsEngine::GetListEligibleBatters(season),
        [](const BaseballBatter& b) { return b.seasonSteals; }, RankOrder::Highest);
}
StatsRanking::Keyed<BatterPtr> ObpKeys(const BaseballSeason& season) {
    return StatsRanking::Take(
        BaseballStatsEngine::GetListEligibleBatters(season),
        [](const BaseballBatter& b) { return b.SeasonObp(); }, RankOrder::Highest);
}
StatsRanking::Keyed<BatterPtr> OpsKeys(const BaseballSeason& season) {
    return StatsRanking::Take(
        BaseballStatsEngine::GetListEligibleBatters(season),
        [](const BaseballBatter& b) { return b.SeasonOps(); }, RankOrder::Highest);
}
StatsRanking::Keyed<BatterPtr> BatterWarKeys(const BaseballSeason& season) {
    // Worked out once and captured by value. Calling it inside the key would walk all the league's
    // batters again for each batter ranked.
    const double averageRunsPerOut = BaseballStatsEngine::GetAverageRunsPerOut(season);
    return StatsRanking::Take(
        BaseballStatsEngine::GetListEligibleBatters(season),
        [averageRunsPerOut](const BaseballBatter& b) { return b.GetSeasonWar(averageRunsPerOut); },
        RankOrder::Highest);
}
StatsRanking::Keyed<PitcherPtr> EraKeys(const BaseballSeason& season) {
    // The innings minimum is on and the lowest ERA wins, so the filter keeps a pitcher with one
    // scoreless inning from leading the league later in the season.
    return StatsRanking::Take(
        BaseballStatsEngine::GetListEligiblePitchers(season, true),
        [](const BaseballPitcher& p) { return PitchedRate(p, &BaseballPitcher::SeasonEra); },
        RankOrder::Lowest);
}
StatsRanking::Keyed<PitcherPtr> StrikeoutsKeys(const BaseballSeason& season) {
    // No innings minimum, since a strikeout total only grows with pitching and a short stint gives
    // no advantage.
    return StatsRanking::Take(
        BaseballStatsEngine::GetListEligiblePitchers(season, false),
        [](const BaseballPitcher& p) { return p.seasonStrikeouts; }, RankOrder::Highest);
}
StatsRanking::Keyed<PitcherPtr> WhipKeys(const BaseballSeason& season) {
    return StatsRanking::Take(
        BaseballStatsEngine::GetListEligiblePitchers(season, true),
        [](const BaseballPitcher& p) { return PitchedRate(p, &BaseballPitcher::SeasonWhip); },
        RankOrder::Lowest);
}
StatsRanking::Keyed<PitcherPtr> Bb9Keys(const BaseballSeason& season) {
    return StatsRanking::Take(
        BaseballStatsEngine::GetListEligiblePitchers(season, true),
        [](const BaseballPitcher& p) { return PitchedRate(p, &BaseballPitcher::SeasonBb9); },
        RankOrder::Lowest);
}
StatsRanking::Keyed<PitcherPtr> WinsKeys(const BaseballSeason& season, bool onlyEligible) {
    // onlyEligible separates two public leaders: GetBestWinsPlayer passes false and counts all
    // pitchers, GetBestPitcherWins passes true and applies the innings minimum.
    return StatsRanking::Take(
        BaseballStatsEngine::GetListEligiblePitchers(season, onlyEligible),
        [](const BaseballPitcher& p) { return p.SeasonWins; }, RankOrder::Highest);
}
StatsRanking::Keyed<PitcherPtr> SavesKeys(const BaseballSeason& season) {
    // Left unfiltered because relievers pitch few innings: on day 100 the minimum would be 50,
    // which a closer with many saves may not reach.
    return StatsRanking::Take(
        BaseballStatsEngine::GetListEligiblePitchers(season, false),
        [](const BaseballPitcher& p) { return p.SeasonSaves; }, RankOrder::Highest);
}
// A pitcher who has not pitched has no walks to his name yet, not the fewest.
StatsRanking::Keyed<PitcherPtr> WalksKeys(const BaseballSeason& season) {
    // Ranks by the count of walks, not by a rate, so 10 walks in 60 innings beat 15 in 150.
    return StatsRanking::Take(
        BaseballStatsEngine::GetListEligiblePitchers(season, true),
        [](const BaseballPitcher& p) { return p.SeasonInningsPlayed > 0 ? p.seasonWalks : NOT_A_NUMBER; },
        RankOrder::Lowest);
}
StatsRanking::Keyed<PitcherPtr> PitcherWarKeys(const BaseballSeason& season) {
    // The league figure covers all pitchers on the season's teams, while the ranking below takes
    // only those past the innings minimum.
    const double leagueAverageRa9 = BaseballStatsEngine::GetAverageRuns9Average(season);
    return StatsRanking::Take(
        BaseballStatsEngine::GetListEligiblePitchers(season, true),
        [leagueAverageRa9](const BaseballPitcher& p) { return p.GetSeasonWar(leagueAverageRa9); },
        RankOrder::Highest);
}
StatsRanking::Keyed<PitcherPtr> GamescoreKeys(const BaseballSeason& season) {
    auto pool = BaseballStatsEngine::GetListEligiblePitchers(season, true);
    // Pitchers without a game score leave before the keys are taken, so BestSeasonGameScore is
    // never asked about an empty list.
    std::erase_if(pool, [](const PitcherPtr& p) { return p->ListSeasonGameScores.empty(); });
    return StatsRanking::Take(
        std::move(pool), [](const BaseballPitcher& p) { return p.BestSeasonGameScore(); }, RankOrder::Highest);
}

// The mean of the positive values of a figure over a list; 0 when none is positive.
template <class List, class Figure> double PositiveMean(const List& players, const Figure& figure) {
    // Zero, negative and NaN values fail the test below and count neither in the sum nor in the
    // divisor: .300, 0 and .200 give .250, not .167. A batter yet to play therefore doesn't pull a
    // team's average down.
    double sum = 0;
    int count = 0;
    for (const auto& player : players) {
        const double value = figure(*player);
        if (value > 0) {
            sum += value;
            ++count;
        }
    }
    return count == 0 ? 0 : sum / count;
}

// Sum of a figure over a team's roster list, as a real.
template <class List, class Figure> double Total(const List& players, Figure figure) {
    // Starts from a double, so whole-number figures are added as reals and a long list can't
    // overflow an int.
    double total = 0;
    for (const auto& player : players)
        total += figure(*player);
    return total;
}

template <class Figure> Teams SortTeams(const BaseballSeason& season, Figure figure, RankOrder order) {
    // season is const, so the ranking leaves the league's own team order as it was and returns a
    // new list.
    return StatsRanking::Ranked(season.ListTeams, figure, order);
}

Pitchers ChosenStaff(const BaseballTeam& team, bool onlyForBullpen, bool onlyForStarters) {
    // Starters win when both flags are set; with neither, the whole staff is used.
    if (onlyForStarters) return team.ListStarters();
    if (onlyForBullpen) return team.ListRelievers();
    return team.listPitchers;
}

template <class List, class Filter> List ApplyFilters(List list, const std::vector<Filter>& filters) {
    // Filters run in the given order, each on what the one before it returned. An entry that tests
    // false is skipped rather than called.
    for (const auto& filter : filters)
        if (filter) list = filter(list);
    return list;
}

} // namespace

// --- Team and league aggregates ---

double BaseballStatsEngine::GetAverageOnList(const Batters& listBatters, const BatterMapper& mapper) {
    // Each player counts once whatever his playing time, so a .400 hitter with 5 at-bats weighs as
    // much as a .200 hitter with 500, and the two average .300.
    return PositiveMean(listBatters, mapper);
}

double BaseballStatsEngine::GetAverageOnTeam(const BaseballTeam& team, const BatterMapper& mapper) {
    return GetAverageOnList(team.listBatters, mapper);
}

double BaseballStatsEngine::GetAverageOnTeam(const BaseballTeam& team, const PitcherMapper& mapper,
                                             bool onlyForBullpen, bool onlyForStarters) {
    // The flags choose the staff before the mean is taken; an empty choice gives 0.
    return PositiveMean(ChosenStaff(team, onlyForBullpen, onlyForStarters), mapper);
}

double BaseballStatsEngine::GetTeamCareerBattingAverageAverage(const BaseballTeam& team) {
    // A mean of the batters' own averages, not team hits over team at-bats.
    return GetAverageOnTeam(team, [](const BaseballBatter& b) { return b.Average(); });
}

double BaseballStatsEngine::GetTeamSeasonBattingAverageAverage(const BaseballTeam& team) {
    return GetAverageOnTeam(team, [](const BaseballBatter& b) { return b.SeasonAverage(); });
}

double BaseballStatsEngine::GetSeasonOps(const BaseballTeam& team) {
    // Takes the whole roster of batters, bench included; GetLineupSeasonOps below limits the same
    // mean to the batting lineup.
    return GetAverageOnTeam(team, [](const BaseballBatter& b) { return b.SeasonOps(); });
}

double BaseballStatsEngine::GetLineupSeasonOps(const BaseballTeam& team) {
    return GetAverageOnList(team.BattingLineup(), [](const BaseballBatter& b) { return b.SeasonOps(); });
}

double BaseballStatsEngine::GetTeamCareerOpsAverage(const BaseballTeam& team) {
    return GetAverageOnTeam(team, [](const BaseballBatter& b) { return b.CareerOps(); });
}

double BaseballStatsEngine::GetSeasonWobaAverage(const BaseballSeason& season) {
    // A league-wide mean over players, in which batters without a positive figure are left out by
    // PositiveMean.
    return GetAverageOnList(season.AllListBatters(), [](const BaseballBatter& b) { return b.SeasonWoba(); });
}

double BaseballStatsEngine::GetTeamTotalRuns(const BaseballTeam& team) {
    // Summed from the batters now in listBatters; no separate team count is read.
    return Total(team.listBatters, [](const BaseballBatter& b) { return b.seasonRuns; });
}

double BaseballStatsEngine::GetTeamTotalSteals(const BaseballTeam& team) {
    return Total(team.listBatters, [](const BaseballBatter& b) { return b.seasonSteals; });
}

double BaseballStatsEngine::GetTeamTotalStealsAttempts(const BaseballTeam& team) {
    return Total(team.listBatters, [](const BaseballBatter& b) { return b.seasonStealsAttempts; });
}

double BaseballStatsEngine::GetTeamTotalHomeruns(const BaseballTeam& team) {
    return Total(team.listBatters, [](const BaseballBatter& b) { return b.seasonHomeruns; });
}

double BaseballStatsEngine::GetTeamRunsAllowed(const BaseballTeam& team) {
    // Built from the pitchers' own runs, not from game scores.
    return Total(team.listPitchers, [](const BaseballPitcher& p) { return p.seasonRuns; });
}

double BaseballStatsEngine::GetTeamStealPercentage(const BaseballTeam& team) {
    // Total steals over total attempts, so busy runners weigh more: 30 steals in 40 attempts give
    // 0.75, a fraction and not a percent figure. The zero test avoids 0 / 0 for a team that never
    // ran.
    const double attempts = GetTeamTotalStealsAttempts(team);
    return attempts == 0 ? 0 : GetTeamTotalSteals(team) / attempts;
}

double BaseballStatsEngine::GetTeamDefenseAverage(const BaseballTeam& team) {
    // Not averaged here: the team's own rating is returned as it is.
    return team.TeamDefenseRating();
}

double BaseballStatsEngine::GetAverageEraOnTeam(const BaseballTeam& team, bool onlyForBullpen,
                                                bool onlyForStarters, bool isForSeason) {
    if (team.listPitchers.empty()) return 0;
    double runs = 0;
    double innings = 0;
    // Runs and innings are added up first and divided once, which weighs each pitcher by his
    // innings: 40 runs in 90 innings give 4.00. The career branch uses the player's Runs() and
    // inningsPlayed(), the other his season fields.
    for (const auto& pitcher : ChosenStaff(team, onlyForBullpen, onlyForStarters)) {
        runs += isForSeason ? pitcher->seasonRuns : pitcher->Runs();
        innings += isForSeason ? pitcher->SeasonInningsPlayed : pitcher->inningsPlayed();
    }
    // A staff that hasn't pitched gives 0 instead of dividing by zero, which also covers an empty
    // choice of starters or relievers.
    return innings == 0 ? 0 : runs / innings * 9;
}

double BaseballStatsEngine::GetTeamSeasonEraAverage(const BaseballTeam& team, bool onlyForStarters) {
    // The three flags follow in the order bullpen, starters, season; a false onlyForStarters means
    // the whole staff here, relievers included.
    return GetAverageEraOnTeam(team, false, onlyForStarters, true);
}

double BaseballStatsEngine::GetTeamSeasonBullpenEraAverage(const BaseballTeam& team) {
    return GetAverageEraOnTeam(team, true, false, true);
}

double BaseballStatsEngine::GetTeamCareerEraAverage(const BaseballTeam& team) {
    return GetAverageEraOnTeam(team, false, false, false);
}

double BaseballStatsEngine::GetAverageRuns9Average(const BaseballSeason& season) {
    // Pools the whole league before dividing, so each inning weighs the same. PitcherWarKeys uses
    // the result as the league level it passes to GetSeasonWar.
    double runs = 0;
    double innings = 0;
    for (const auto& team : season.ListTeams)
        for (const auto& pitcher : team->listPitchers) {
            runs += pitcher->seasonRuns;
            innings += pitcher->SeasonInningsPlayed;
        }
    return innings == 0 ? 0 : runs / innings * 9;
}

double BaseballStatsEngine::GetAverageWhip(const BaseballSeason& season) {
    double baserunners = 0;
    double innings = 0;
    for (const auto& team : season.ListTeams)
        for (const auto& pitcher : team->listPitchers) {
            // The cast comes before the addition, so the sum is made in doubles. 30 walks and 90
            // hits in 100 innings lead to a figure of 1.2.
            baserunners += static_cast<double>(pitcher->seasonWalks) + pitcher->seasonHits;
            innings += pitcher->SeasonInningsPlayed;
        }
    return innings == 0 ? 0 : baserunners / innings;
}

double BaseballStatsEngine::GetAverageRunsPerOut(const BaseballSeason& season) {
    double runsCreated = 0;
    double outs = 0;
    for (const auto& team : season.ListTeams)
        for (const auto& batter : team->listBatters) {
            runsCreated += batter->SeasonRunsCreated();
            // Outs are taken as at-bats less hits: 500 at-bats and 150 hits make 350 outs, and 70
            // runs created over them would give 0.2.
            outs += static_cast<double>(batter->seasonAtBat) - batter->seasonHits;
        }
    return outs == 0 ? 0 : runsCreated / outs;
}

Teams BaseballStatsEngine::GetSortedTeamsByBattingAverage(const BaseballSeason& season) {
    // Sorts by the mean of the players' averages, so its order can differ from one by team hits
    // over at-bats.
    return SortTeams(season, GetTeamSeasonBattingAverageAverage, RankOrder::Highest);
}

Teams BaseballStatsEngine::GetSortedTeamsByRuns(const BaseballSeason& season) {
    return SortTeams(season, GetTeamTotalRuns, RankOrder::Highest);
}

Teams BaseballStatsEngine::GetSortedTeamsBySteals(const BaseballSeason& season) {
    return SortTeams(season, GetTeamTotalSteals, RankOrder::Highest);
}

Teams BaseballStatsEngine::GetSortedTeamsByEra(const BaseballSeason& season) {
    // Passes true for onlyForStarters, so this order reflects the starters alone; the bullpen has
    // its own list in GetSortedTeamsByBullpenEra. Lowest puts the best ERA first.
    return SortTeams(
        season, [](const BaseballTeam& team) { return GetTeamSeasonEraAverage(team, true); },
        RankOrder::Lowest);
}

Teams BaseballStatsEngine::GetSortedTeamsByDefense(const BaseballSeason& season) {
    return SortTeams(season, GetTeamDefenseAverage, RankOrder::Highest);
}

Teams BaseballStatsEngine::GetSortedTeamsByOps(const BaseballSeason& season) {
    return SortTeams(season, GetSeasonOps, RankOrder::Highest);
}

Teams BaseballStatsEngine::GetSortedTeamsByBullpenEra(const BaseballSeason& season) {
    return SortTeams(season, GetTeamSeasonBullpenEraAverage, RankOrder::Lowest);
}

Teams BaseballStatsEngine::GetSortedTeamsByRunsAllowed(const BaseballSeason& season) {
    // Fewest runs allowed come first, the reverse of GetSortedTeamsByRuns.
    return SortTeams(season, GetTeamRunsAllowed, RankOrder::Lowest);
}

Teams BaseballStatsEngine::GetSortedTeamsByPopularity(const BaseballSeason& season) {
    return SortTeams(
        season, [](const BaseballTeam& team) { return team.Popularity(); }, RankOrder::Highest);
}

Teams BaseballStatsEngine::GetSortedTeamsByHomeruns(const BaseballSeason& season) {
    return SortTeams(season, GetTeamTotalHomeruns, RankOrder::Highest);
}

// --- League leaders ---

Batters BaseballStatsEngine::GetListEligibleBatters(const BaseballSeason& season) {
    // Three at-bats a day are asked for: day 40 needs 120, and a short season halves that to 60.
    // Below day 10 the minimum is 0 and the whole pool comes back. 3LL makes the product long
    // long, so a large day number can't overflow.
    long long minimum = season.CurrentDay < 10 ? 0 : 3LL * season.CurrentDay;
    if (StatsPlayerPools::IsShortSeason(season)) minimum /= 2;
    auto pool = season.AllListBatters();
    if (minimum <= 0) return pool;
    std::erase_if(pool, [minimum](const BatterPtr& b) { return b->seasonAtBat < minimum; });
    return pool;
}

Pitchers BaseballStatsEngine::GetListEligiblePitchers(const BaseballSeason& season, bool shouldFilter) {
    // Half an inning a day, rounded down: day 41 gives 20, and 10 in a short season. The halving
    // drops its remainder again, so day 43 gives 21 and then 10.
    int minimum = season.CurrentDay < 10 ? 0 : static_cast<int>(season.CurrentDay * 0.5);
    if (StatsPlayerPools::IsShortSeason(season)) minimum /= 2;
    auto pool = season.AllListPitchers();
    // shouldFilter false returns every pitcher whatever the day, which the strikeout and saves
    // leaders rely on.
    if (minimum <= 0 || !shouldFilter) return pool;
    std::erase_if(pool, [minimum](const PitcherPtr& p) { return p->SeasonInningsPlayed < minimum; });
    return pool;
}

BatterPtr BaseballStatsEngine::GetBestBattingAveragePlayerSync(const BaseballSeason& season) {
    // Builds the same keys as the future form below, but ranks them before returning, on the
    // caller's thread. The other Sync methods work alike.
    return BattingAverageKeys(season).First();
}
BatterPtr BaseballStatsEngine::GetBestRunsPlayerSync(const BaseballSeason& season) {
    return RunsKeys(season).First();
}
BatterPtr BaseballStatsEngine::GetBestHrPlayerSync(const BaseballSeason& season) {
    return HomerunsKeys(season).First();
}
BatterPtr BaseballStatsEngine::GetBestRbiPlayerSync(const BaseballSeason& season) {
    return RbiKeys(season).First();
}
BatterPtr BaseballStatsEngine::GetBestStealsPlayerSync(const BaseballSeason& season) {
    return StealsKeys(season).First();
}
BatterPtr BaseballStatsEngine::GetBestObpSync(const BaseballSeason& season) {
    return ObpKeys(season).First();
}
BatterPtr BaseballStatsEngine::GetBestOpsSync(const BaseballSeason& season) {
    return OpsKeys(season).First();
}
BatterPtr BaseballStatsEngine::GetBestBatterWarSync(const BaseballSeason& season) {
    return BatterWarKeys(season).First();
}
PitcherPtr BaseballStatsEngine::GetBestEraPlayerSync(const BaseballSeason& season) {
    return EraKeys(season).First();
}
PitcherPtr BaseballStatsEngine::GetBestStrikeoutsPlayerSync(const BaseballSeason& season) {
    return StrikeoutsKeys(season).First();
}
PitcherPtr BaseballStatsEngine::GetBestWhipPlayerSync(const BaseballSeason& season) {
    return WhipKeys(season).First();
}
PitcherPtr BaseballStatsEngine::GetBestBb9PlayerSync(const BaseballSeason& season) {
    return Bb9Keys(season).First();
}
PitcherPtr BaseballStatsEngine::GetBestWinsPlayerSync(const BaseballSeason& season) {
    // false lets in all pitchers; GetBestPitcherWinsSync passes true and may name another leader.
    return WinsKeys(season, false).First();
}
PitcherPtr BaseballStatsEngine::GetBestSavesPlayerSync(const BaseballSeason& season) {
    return SavesKeys(season).First();
}
PitcherPtr BaseballStatsEngine::GetBestWalksPlayerSync(const BaseballSeason& season) {
    return WalksKeys(season).First();
}
PitcherPtr BaseballStatsEngine::GetBestPitcherWarSync(const BaseballSeason& season) {
    return PitcherWarKeys(season).First();
}
PitcherPtr BaseballStatsEngine::GetBestPitcherGamescoreSync(const BaseballSeason& season) {
    return GamescoreKeys(season).First();
}
PitcherPtr BaseballStatsEngine::GetBestPitcherWinsSync(const BaseballSeason& season) {
    return WinsKeys(season, true).First();
}

std::future<BatterPtr> BaseballStatsEngine::GetBestBattingAveragePlayer(const BaseballSeason& season,
                                                                        WorkerPool& pool) {
    // Capturing the season by reference is enough because RankOnPool calls this lambda before it
    // returns, so the season need not outlive the task. It must not change while the call itself
    // runs. The same holds for the leaders that follow.
    return RankOnPool<BatterPtr>(pool, [&season] { return BattingAverageKeys(season); });
}
std::future<BatterPtr> BaseballStatsEngine::GetBestRunsPlayer(const BaseballSeason& season,
                                                              WorkerPool& pool) {
    return RankOnPool<BatterPtr>(pool, [&season] { return RunsKeys(season); });
}
std::future<BatterPtr> BaseballStatsEngine::GetBestHrPlayer(const BaseballSeason& season, WorkerPool& pool) {
    return RankOnPool<BatterPtr>(pool, [&season] { return HomerunsKeys(season); });
}
std::future<BatterPtr> BaseballStatsEngine::GetBestRbiPlayer(const BaseballSeason& season, WorkerPool& pool) {
    return RankOnPool<BatterPtr>(pool, [&season] { return RbiKeys(season); });
}
std::future<BatterPtr> BaseballStatsEngine::GetBestStealsPlayer(const BaseballSeason& season,
                                                                WorkerPool& pool) {
    return RankOnPool<BatterPtr>(pool, [&season] { return StealsKeys(season); });
}
std::future<BatterPtr> BaseballStatsEngine::GetBestObp(const BaseballSeason& season, WorkerPool& pool) {
    return RankOnPool<BatterPtr>(pool, [&season] { return ObpKeys(season); });
}
std::future<BatterPtr> BaseballStatsEngine::GetBestOps(const BaseballSeason& season, WorkerPool& pool) {
    return RankOnPool<BatterPtr>(pool, [&season] { return OpsKeys(season); });
}
std::future<BatterPtr> BaseballStatsEngine::GetBestBatterWar(const BaseballSeason& season, WorkerPool& pool) {
    // Two passes over the league, one for the runs-per-out figure and one for the keys, run on the
    // calling thread here; only the ranking is handed to the pool.
    return RankOnPool<BatterPtr>(pool, [&season] { return BatterWarKeys(season); });
}
std::future<PitcherPtr> BaseballStatsEngine::GetBestEraPlayer(const BaseballSeason& season,
                                                              WorkerPool& pool) {
    return RankOnPool<PitcherPtr>(pool, [&season] { return EraKeys(season); });
}
std::future<PitcherPtr> BaseballStatsEngine::GetBestStrikeoutsPlayer(const BaseballSeason& season,
                                                                     WorkerPool& pool) {
    return RankOnPool<PitcherPtr>(pool, [&season] { return StrikeoutsKeys(season); });
}
std::future<PitcherPtr> BaseballStatsEngine::GetBestWhipPlayer(const BaseballSeason& season,
                                                               WorkerPool& pool) {
    return RankOnPool<PitcherPtr>(pool, [&season] { return WhipKeys(season); });
}
std::future<PitcherPtr> BaseballStatsEngine::GetBestBb9Player(const BaseballSeason& season,
                                                              WorkerPool& pool) {
    return RankOnPool<PitcherPtr>(pool, [&season] { return Bb9Keys(season); });
}
std::future<PitcherPtr> BaseballStatsEngine::GetBestWinsPlayer(const BaseballSeason& season,
                                                               WorkerPool& pool) {
    return RankOnPool<PitcherPtr>(pool, [&season] { return WinsKeys(season, false); });
}
std::future<PitcherPtr> BaseballStatsEngine::GetBestSavesPlayer(const BaseballSeason& season,
                                                                WorkerPool& pool) {
    return RankOnPool<PitcherPtr>(pool, [&season] { return SavesKeys(season); });
}
std::future<PitcherPtr> BaseballStatsEngine::GetBestWalksPlayer(const BaseballSeason& season,
                                                                WorkerPool& pool) {
    return RankOnPool<PitcherPtr>(pool, [&season] { return WalksKeys(season); });
}
std::future<PitcherPtr> BaseballStatsEngine::GetBestPitcherWar(const BaseballSeason& season,
                                                               WorkerPool& pool) {
    return RankOnPool<PitcherPtr>(pool, [&season] { return PitcherWarKeys(season); });
}
std::future<PitcherPtr> BaseballStatsEngine::GetBestPitcherGamescore(const BaseballSeason& season,
                                                                     WorkerPool& pool) {
    return RankOnPool<PitcherPtr>(pool, [&season] { return GamescoreKeys(season); });
}
std::future<PitcherPtr> BaseballStatsEngine::GetBestPitcherWins(const BaseballSeason& season,
                                                                WorkerPool& pool) {
    return RankOnPool<PitcherPtr>(pool, [&season] { return WinsKeys(season, true); });
}

BatterPtr BaseballStatsEngine::GetBestBatterDoubles(const Batters& listEligibleBatters) {
    // From here on the caller supplies the list, so the eligibility rule is whatever it applied;
    // nothing is filtered by a minimum inside. The ranking runs at once on the calling thread.
    return StatsRanking::First(
        listEligibleBatters, [](const BaseballBatter& b) { return b.seasonDoubleHits; }, RankOrder::Highest);
}

BatterPtr BaseballStatsEngine::GetBestBatterTriples(const Batters& listEligibleBatters) {
    return StatsRanking::First(
        listEligibleBatters, [](const BaseballBatter& b) { return b.seasonTripleHits; }, RankOrder::Highest);
}

BatterPtr BaseballStatsEngine::GetBestBatterCareerHr(const Batters& listEligibleBatters) {
    // Homeruns() is the career figure, unlike the season field seasonHomeruns used by
    // HomerunsKeys.
    return StatsRanking::First(
        listEligibleBatters, [](const BaseballBatter& b) { return b.Homeruns(); }, RankOrder::Highest);
}

BatterPtr BaseballStatsEngine::GetBestBatterCareerHits(const Batters& listEligibleBatters) {
    return StatsRanking::First(
        listEligibleBatters, [](const BaseballBatter& b) { return b.Hits(); }, RankOrder::Highest);
}

BatterPtr BaseballStatsEngine::GetBestBatterCareerSteals(const Batters& listEligibleBatters) {
    return StatsRanking::First(
        listEligibleBatters, [](const BaseballBatter& b) { return b.Steals(); }, RankOrder::Highest);
}

BatterPtr BaseballStatsEngine::GetBestBatterCareerOps(const Batters& listEligibleBatters) {
    return StatsRanking::First(
        listEligibleBatters, [](const BaseballBatter& b) { return b.CareerOps(); }, RankOrder::Highest);
}

PitcherPtr BaseballStatsEngine::GetBestPitcherCareerK(const Pitchers& listEligiblePitchers) {
    return StatsRanking::First(
        listEligiblePitchers, [](const BaseballPitcher& p) { return p.CareerStrikeouts(); },
        RankOrder::Highest);
}

PitcherPtr BaseballStatsEngine::GetBestPitcherCareerWins(const Pitchers& listEligiblePitchers) {
    return StatsRanking::First(
        listEligiblePitchers, [](const BaseballPitcher& p) { return p.CareerWins(); }, RankOrder::Highest);
}

PitcherPtr BaseballStatsEngine::GetBestPitcherCareerSaves(const Pitchers& listEligiblePitchers) {
    return StatsRanking::First(
        listEligiblePitchers, [](const BaseballPitcher& p) { return p.CareerSaves(); }, RankOrder::Highest);
}

PitcherPtr BaseballStatsEngine::GetBestPitcherCareerEra(const Pitchers& listEligiblePitchers) {
    return StatsRanking::First(
        listEligiblePitchers,
        [](const BaseballPitcher& p) {
            // The career ERA is put together from the initial figures and this season's: 180 + 20
            // runs in 450 + 50 innings give 3.60.
            const double innings = p.InitialInningsPlayed + p.SeasonInningsPlayed;
            // No innings gives NaN, since a ranking by lowest could otherwise be led by a pitcher
            // who never pitched. The cast keeps the sum of runs out of int arithmetic.
            return innings > 0 ? (static_cast<double>(p.initialRuns) + p.seasonRuns) / innings * 9
                               : NOT_A_NUMBER;
        },
        RankOrder::Lowest);
}

// --- Award and honour candidates (BaseballAwardCandidates) ---

BaseballStatsEngine::TeamAndBatter
BaseballStatsEngine::GetBestBatterPlayerWeek(const BaseballSeason& season) {
    // The award methods down to the triple crown lists only pass their arguments on, so the
    // selection rules are to be changed in BaseballAwardCandidates.
    return BaseballAwardCandidates::GetBestBatterPlayerWeek(season);
}

BaseballStatsEngine::TeamAndPitcher
BaseballStatsEngine::GetBestPitcherPlayerWeek(const BaseballSeason& season) {
    return BaseballAwardCandidates::GetBestPitcherPlayerWeek(season);
}

BaseballStatsEngine::TeamAndBatter BaseballStatsEngine::GetBatterOfMonth(const BaseballSeason& season) {
    return BaseballAwardCandidates::GetBatterOfMonth(season);
}

BaseballStatsEngine::TeamAndPitcher BaseballStatsEngine::GetPitcherOfMonth(const BaseballSeason& season) {
    return BaseballAwardCandidates::GetPitcherOfMonth(season);
}

std::vector<Pair<TeamPtr, BatterPtr>> BaseballStatsEngine::GetAllStarBatters(const BaseballSeason& season,
                                                                             bool forYoungPlayers,
                                                                             bool isCollegeMode) {
    return BaseballAwardCandidates::GetAllStarBatters(season, forYoungPlayers, isCollegeMode);
}

std::vector<Pair<TeamPtr, PitcherPtr>> BaseballStatsEngine::GetAllStarPitchers(const BaseballSeason& season,
                                                                               bool forYoungPlayers,
                                                                               bool isCollegeMode) {
    return BaseballAwardCandidates::GetAllStarPitchers(season, forYoungPlayers, isCollegeMode);
}

BaseballStatsEngine::TeamAndBatter BaseballStatsEngine::GetBatterMvp(const BaseballSeason& season,
                                                                     double averageRunsPerOut) {
    // The caller supplies averageRunsPerOut, whereas BatterWarKeys works it out itself; to agree
    // with that leader it has to come from GetAverageRunsPerOut for the same season.
    return BaseballAwardCandidates::GetBatterMvp(season, averageRunsPerOut);
}

BaseballStatsEngine::TeamAndPitcher BaseballStatsEngine::GetMvpPitcher(const BaseballSeason& season,
                                                                       double averageRuns9Average) {
    // averageRuns9Average likewise comes from the caller; GetAverageRuns9Average gives the league
    // figure.
    return BaseballAwardCandidates::GetMvpPitcher(season, averageRuns9Average);
}

Batters BaseballStatsEngine::GetBatterMvpCandidates(const BaseballSeason& season) {
    return BaseballAwardCandidates::GetBatterMvpCandidates(season);
}

Pitchers BaseballStatsEngine::GetPitcherMvpCandidates(const BaseballSeason& season,
                                                      double averageRuns9Average) {
    return BaseballAwardCandidates::GetPitcherMvpCandidates(season, averageRuns9Average);
}

BaseballStatsEngine::TeamAndPitcher BaseballStatsEngine::GetCloserYear(const BaseballSeason& season,
                                                                       double averageRuns9Average) {
    return BaseballAwardCandidates::GetCloserYear(season, averageRuns9Average);
}

BatterPtr BaseballStatsEngine::GetBatterRookieOfTheYear(const BaseballSeason& season) {
    return BaseballAwardCandidates::GetBatterRookieOfTheYear(season);
}

PitcherPtr BaseballStatsEngine::GetPitcherRookieOfTheYear(const BaseballSeason& season) {
    return BaseballAwardCandidates::GetPitcherRookieOfTheYear(season);
}

std::vector<Pair<BatterPtr, int>> BaseballStatsEngine::GetTripleCrownBatters(const BaseballSeason& season) {
    return BaseballAwardCandidates::GetTripleCrownBatters(season);
}

std::vector<Pair<PitcherPtr, int>> BaseballStatsEngine::GetTripleCrownPitchers(const BaseballSeason& season) {
    return BaseballAwardCandidates::GetTripleCrownPitchers(season);
}

// --- Filtered lists and similar players ---

Batters BaseballStatsEngine::GetFilteredListBatters(BaseballSeason& season, int playerLevel,
                                                    const std::optional<std::string>& searchQuery,
                                                    bool isFreeAgents,
                                                    const std::vector<BatterFilter>& listPredicates) {
    // Free agents live in a team of their own, so the flag swaps the source list and the level and
    // search arguments stay the same. When it is set, the season must have that team, as its
    // pointer is followed at once.
    auto list = isFreeAgents
                    ? StatsPlayerPools::BattersMatching(season.GetFreeAgentsTeam()->listBatters, playerLevel,
                                                        searchQuery)
                    : StatsPlayerPools::BattersMatching(season.AllListBatters(), playerLevel, searchQuery);
    // The caller's filters come after the level and search match, so they see only the players who
    // passed it.
    return ApplyFilters(std::move(list), listPredicates);
}

Pitchers BaseballStatsEngine::GetFilteredListPitchers(BaseballSeason& season, int playerLevel,
                                                      const std::optional<std::string>& searchQuery,
                                                      bool isFreeAgents, bool isStarter,
                                                      const std::vector<PitcherFilter>& listPredicates) {
    // isStarter goes into the match for either source, before the caller's filters run.
    auto list = isFreeAgents ? StatsPlayerPools::PitchersMatching(season.GetFreeAgentsTeam()->listPitchers,
                                                                  playerLevel, searchQuery, isStarter)
                             : StatsPlayerPools::PitchersMatching(season.AllListPitchers(), playerLevel,
                                                                  searchQuery, isStarter);
    return ApplyFilters(std::move(list), listPredicates);
}

Batters BaseballStatsEngine::GetListSimilarPlayers(const BaseballBatter& targetPlayer,
                                                   const BaseballSeason& season, int count) {
    // The overload is picked by the target's type, so batters are compared only with batters.
    return BaseballSimilarPlayers::GetListSimilarPlayers(targetPlayer, season, count);
}

Pitchers BaseballStatsEngine::GetListSimilarPlayers(const BaseballPitcher& targetPlayer,
                                                    const BaseballSeason& season, int count) {
    return BaseballSimilarPlayers::GetListSimilarPlayers(targetPlayer, season, count);
}

int BaseballStatsEngine::GetSimilarityScore(const BaseballBatter& targetPlayer,
                                            const BaseballBatter* secondPlayer) {
    // secondPlayer may be null, and the score is then 0.
    return BaseballSimilarPlayers::GetSimilarityScore(targetPlayer, secondPlayer);
}

int BaseballStatsEngine::GetSimilarityScore(const BaseballPitcher& targetPlayer,
                                            const BaseballPitcher* secondPlayer) {
    return BaseballSimilarPlayers::GetSimilarityScore(targetPlayer, secondPlayer);
}

int BaseballStatsEngine::GetPositionSimilarityScore(const BaseballBatter& batter) {
    // Gives the bare position value, from 0 to 240; the batters' GetSimilarityScore uses the gap
    // between two of them.
    return BaseballSimilarPlayers::GetPositionSimilarityScore(batter);
}

} // namespace xb
