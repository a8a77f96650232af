/*
 * Turns the season figures of single players into team figures, team rankings and league leaders.
 * Team figures are a mean over the roster for percentages and a sum for counts, and each ranking
 * sorts the league by one of them. Rankings are computed in the calling thread, while the search
 * for a leader is handed to the worker pool. The code only reads the season, and it keeps no
 * results between calls.
 */
#include "sports/basketball/BasketballStatsEngine.h"

#include "model/ListExtensions.h"
#include "store/WorkerPool.h"

#include <algorithm>

namespace xb {
namespace {

using TeamList = BasketballStatsEngine::TeamList;
using PlayerPtr = std::shared_ptr<BasketballPlayer>;

template <class Figure> double Sum(const BasketballTeam& team, Figure figure) {
    double sum = 0;
    for (const auto& player : team.ListPlayers)
        sum += figure(*player);
    return sum;
}

// Every player weighs the same, however often he shot: percentages of 50, 40 and 0 give 30. An
// empty roster gives 0 instead of dividing zero by zero.
template <class Figure> double Mean(const BasketballTeam& team, Figure figure) {
    return team.ListPlayers.empty() ? 0.0 : Sum(team, figure) / static_cast<double>(team.ListPlayers.size());
}

// Works out each figure once, before sorting, so that comparisons do not walk the rosters again.
// The highest comes first and ties keep the league's order: teams A, B and C with 10, 30 and 10
// are ranked B, A, C.
template <class Figure> TeamList RankBy(const BasketballSeason& season, Figure figure) {
    std::vector<std::pair<double, std::shared_ptr<BasketballTeam>>> figures;
    for (const auto& team : season.ListTeams)
        figures.emplace_back(figure(*team), team);
    std::stable_sort(figures.begin(), figures.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    TeamList ranked;
    // Moves the team pointers out of the pairs, which are not used again after this.
    for (auto& entry : figures)
        ranked.push_back(std::move(entry.second));
    return ranked;
}

// Looks for the player with the highest statistic across all rosters, in a task of the pool.
template <class Statistic>
BasketballStatsEngine::Leader LeaderBy(const BasketballSeason& season, WorkerPool& pool,
                                       Statistic statistic) {
    // The season is captured by reference, so it must outlive the task and must not be changed
    // while the task runs. The statistic is copied, because the caller's own may be gone by then.
    return pool.Submit([&season, statistic] {
        // Holds shared pointers, so the players stay alive during the search; the rosters
        // themselves are still read inside the task.
        std::vector<PlayerPtr> candidates;
        for (const auto& team : season.ListTeams)
            candidates.insert(candidates.end(), team->ListPlayers.begin(), team->ListPlayers.end());
        return ListExtensions::MaxByOrDefault(candidates,
                                              [&statistic](const PlayerPtr& p) { return statistic(*p); });
    });
}

// These small functions give getters and plain fields one shape, a player in and a double out, so
// the same one can serve a team figure and a leader.
double FieldGoals(const BasketballPlayer& p) {
    return p.GetSeasonFieldGoalPercentage();
}
double ThreePoints(const BasketballPlayer& p) {
    return p.Get3SeasonFieldGoalPercentage();
}
double Rebounds(const BasketballPlayer& p) {
    return p.GetSeasonRebounds();
}
double Assists(const BasketballPlayer& p) {
    return p.SeasonAssists;
}
double Steals(const BasketballPlayer& p) {
    return p.SeasonSteals;
}
double Blocks(const BasketballPlayer& p) {
    return p.SeasonBlocks;
}

} // namespace

double BasketballStatsEngine::GetTeamFieldGoalPercentage(const BasketballTeam& team) {
    return Mean(team, FieldGoals);
}
double BasketballStatsEngine::GetTeam3FieldGoalPercentage(const BasketballTeam& team) {
    return Mean(team, ThreePoints);
}
// A sum over the present roster, so a larger roster can raise it and an empty one gives 0.
double BasketballStatsEngine::GetTeamTotalRebounds(const BasketballTeam& team) {
    return Sum(team, Rebounds);
}
double BasketballStatsEngine::GetTeamTotalAssists(const BasketballTeam& team) {
    return Sum(team, Assists);
}
double BasketballStatsEngine::GetTeamTotalSteals(const BasketballTeam& team) {
    return Sum(team, Steals);
}
double BasketballStatsEngine::GetTeamTotalBlocks(const BasketballTeam& team) {
    return Sum(team, Blocks);
}

// The rankings pass the public team figures to RankBy, so a team's place always agrees with the
// number shown for it.
TeamList BasketballStatsEngine::GetFieldGoalPercentageRank(const BasketballSeason& season) {
    return RankBy(season, GetTeamFieldGoalPercentage);
}
TeamList BasketballStatsEngine::Get3FieldGoalPercentageRank(const BasketballSeason& season) {
    return RankBy(season, GetTeam3FieldGoalPercentage);
}
TeamList BasketballStatsEngine::GetReboundsRank(const BasketballSeason& season) {
    return RankBy(season, GetTeamTotalRebounds);
}
TeamList BasketballStatsEngine::GetAssistsRank(const BasketballSeason& season) {
    return RankBy(season, GetTeamTotalAssists);
}
TeamList BasketballStatsEngine::GetStealsRank(const BasketballSeason& season) {
    return RankBy(season, GetTeamTotalSteals);
}
TeamList BasketballStatsEngine::GetBlocksRank(const BasketballSeason& season) {
    return RankBy(season, GetTeamTotalBlocks);
}

BasketballStatsEngine::Leader BasketballStatsEngine::GetBestScorer(const BasketballSeason& season,
                                                                   WorkerPool& pool) {
    return LeaderBy(season, pool, [](const BasketballPlayer& p) { return p.GetSeasonPointsMade(); });
}
BasketballStatsEngine::Leader BasketballStatsEngine::GetBest3Shooter(const BasketballSeason& season,
                                                                     WorkerPool& pool) {
    return LeaderBy(season, pool, ThreePoints);
}
BasketballStatsEngine::Leader BasketballStatsEngine::GetBestRebounder(const BasketballSeason& season,
                                                                      WorkerPool& pool) {
    return LeaderBy(season, pool, Rebounds);
}
// Goes by the same SeasonAssists that the team total adds up.
BasketballStatsEngine::Leader BasketballStatsEngine::GetBestAssister(const BasketballSeason& season,
                                                                     WorkerPool& pool) {
    return LeaderBy(season, pool, Assists);
}
// Goes by steals per game, unlike the team total, which adds up SeasonSteals. With 40 steals in 20
// games a player averages 2 and leads one with 60 in 40 games, who averages 1.5.
BasketballStatsEngine::Leader BasketballStatsEngine::GetBestStealer(const BasketballSeason& season,
                                                                    WorkerPool& pool) {
    return LeaderBy(season, pool, [](const BasketballPlayer& p) { return p.GetSeasonStealsPerGame(); });
}
// Ranks by the per-game figure as well, so the leader need not be the player with the highest
// SeasonBlocks.
BasketballStatsEngine::Leader BasketballStatsEngine::GetBestBlocker(const BasketballSeason& season,
                                                                    WorkerPool& pool) {
    return LeaderBy(season, pool, [](const BasketballPlayer& p) { return p.GetSeasonBlocksPerGame(); });
}

} // namespace xb
