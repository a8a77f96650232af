#pragma once
// League-wide statistics of a baseball season: the baselines that a player's
// value over replacement and WAR are measured against.

namespace xb {

class BaseballSeason;

class BaseballStatsEngine {
public:
    // Season runs created of every league batter per season out (at-bats less
    // hits); 0 while the league has no outs.
    static double GetAverageRunsPerOut(const BaseballSeason& season);
    // Season runs allowed by every league pitcher per nine innings; 0 before
    // the first inning.
    static double GetAverageRuns9Average(const BaseballSeason& season);
};

} // namespace xb
