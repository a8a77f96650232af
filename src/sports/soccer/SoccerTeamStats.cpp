#include "sports/soccer/SoccerTeamStats.h"

namespace xb {

int SoccerTeamStats::GetSeasonPoints() const {
    return 3 * Wins + Ties;
}

} // namespace xb
