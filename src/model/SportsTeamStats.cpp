#include "model/SportsTeamStats.h"

namespace xb {

double SportsTeamStats::Percentage() const {
    const double games = static_cast<double>(Wins) + Loses;
    // Also guards a damaged record whose counts cancel out.
    if (games <= 0) return 0;
    return Wins / games;
}

void SportsTeamStats::ReinitStats() {
    Wins = 0;
    Loses = 0;
    PlayoffsWins = 0;
    PlayoffsLoses = 0;
    Streak = NO_STREAK;
}

void SportsTeamStats::ReinitPlayoffsStats() {
    PlayoffsWins = 0;
    PlayoffsLoses = 0;
}

} // namespace xb
