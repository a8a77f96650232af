/*
 * Scores and resets a soccer season record; 2 wins and 3 draws give 9 points.
 */
#include "sports/soccer/SoccerTeamStats.h"

#include "store/RecordRegistration.h"

namespace xb {

int SoccerTeamStats::GetSeasonPoints() const {
    return 3 * Wins + Ties;
}

void SoccerTeamStats::ReinitStats() {
    SportsTeamStats::ReinitStats();
    Ties = 0;
    GoalsScored = 0;
    GoalsTaken = 0;
}

} // namespace xb

XB_REGISTER_RECORD(xb::SoccerTeamStats)
