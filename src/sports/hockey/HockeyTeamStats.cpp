/*
 * Turns a hockey record into points, 40 wins and 6 overtime losses making 86, and resets it.
 */
#include "sports/hockey/HockeyTeamStats.h"

#include "store/RecordRegistration.h"

namespace xb {

int HockeyTeamStats::GetSeasonPoints() const {
    return 2 * Wins + OvertimeLoses;
}

void HockeyTeamStats::ReinitStats() {
    SportsTeamStats::ReinitStats();
    OvertimeLoses = 0;
}

} // namespace xb

XB_REGISTER_RECORD(xb::HockeyTeamStats)
