#pragma once
// The basketball league's team figures, team rankings and season leaders,
// read from the season counters and changing nothing. Rankings are stable
// (equal figures keep the season's order); a leader is the first player of
// the league (team order, then roster order) with the highest positive value.

#include "sports/basketball/BasketballSeason.h"

#include <future>
#include <memory>
#include <vector>

namespace xb {

class WorkerPool;

class BasketballStatsEngine {
public:
    using TeamList = std::vector<std::shared_ptr<BasketballTeam>>;
    using Leader = std::future<std::shared_ptr<BasketballPlayer>>;

    // Plain means over the roster, a player without attempts counting 0; 0 without players.
    static double GetTeamFieldGoalPercentage(const BasketballTeam& team);
    static double GetTeam3FieldGoalPercentage(const BasketballTeam& team);
    static double GetTeamTotalRebounds(const BasketballTeam& team);
    static double GetTeamTotalAssists(const BasketballTeam& team);
    static double GetTeamTotalSteals(const BasketballTeam& team);
    static double GetTeamTotalBlocks(const BasketballTeam& team);

    static TeamList GetFieldGoalPercentageRank(const BasketballSeason& season);
    static TeamList Get3FieldGoalPercentageRank(const BasketballSeason& season);
    static TeamList GetReboundsRank(const BasketballSeason& season);
    static TeamList GetAssistsRank(const BasketballSeason& season);
    static TeamList GetStealsRank(const BasketballSeason& season);
    static TeamList GetBlocksRank(const BasketballSeason& season);

    // On the pool, reading the counters there; the season must outlive the task.
    static Leader GetBestScorer(const BasketballSeason& season, WorkerPool& pool);
    static Leader GetBest3Shooter(const BasketballSeason& season, WorkerPool& pool);
    static Leader GetBestRebounder(const BasketballSeason& season, WorkerPool& pool);
    static Leader GetBestAssister(const BasketballSeason& season, WorkerPool& pool);
    static Leader GetBestStealer(const BasketballSeason& season, WorkerPool& pool);
    static Leader GetBestBlocker(const BasketballSeason& season, WorkerPool& pool);
};

} // namespace xb
