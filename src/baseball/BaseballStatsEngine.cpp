/*
 * Sums the whole league before dividing, so each player weighs in by playing time; an average of
 * the players' own rates would let a few innings count as much as a full season.
 */
#include "baseball/BaseballStatsEngine.h"

#include "baseball/BaseballSeason.h"

namespace xb {

double BaseballStatsEngine::GetAverageRunsPerOut(const BaseballSeason& season) {
    double runsCreated = 0;
    double outs = 0;
    for (const auto& team : season.ListTeams)
        for (const auto& batter : team->listBatters) {
            runsCreated += batter->SeasonRunsCreated();
            outs += static_cast<double>(batter->seasonAtBat) - batter->seasonHits;
        }
    return outs == 0 ? 0 : runsCreated / outs;
}

double BaseballStatsEngine::GetAverageRuns9Average(const BaseballSeason& season) {
    double runs = 0;
    double innings = 0;
    for (const auto& team : season.ListTeams)
        for (const auto& pitcher : team->listPitchers) {
            runs += pitcher->seasonRuns;
            innings += pitcher->SeasonInningsPlayed;
        }
    // For example, 80 runs in 180 innings give 4.0.
    return innings == 0 ? 0 : runs / innings * 9;
}

} // namespace xb
