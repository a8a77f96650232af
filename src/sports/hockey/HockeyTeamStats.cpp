#include "sports/hockey/HockeyTeamStats.h"

namespace xb {

int HockeyTeamStats::GetSeasonPoints() const {
    return 2 * Wins + OvertimeLoses;
}

} // namespace xb
