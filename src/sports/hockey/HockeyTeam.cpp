#include "sports/hockey/HockeyTeam.h"

#include "model/StandingsCalculator.h"
#include "sports/hockey/HockeyTeamStats.h"

namespace xb {

double HockeyTeam::GetStandingsPoints(const SportsTeamStats& record) const {
    return StandingsRecordAs<HockeyTeamStats>(record, Id).GetSeasonPoints();
}

} // namespace xb
