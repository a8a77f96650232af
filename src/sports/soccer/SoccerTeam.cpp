#include "sports/soccer/SoccerTeam.h"

#include "model/StandingsCalculator.h"
#include "sports/soccer/SoccerTeamStats.h"

namespace xb {

double SoccerTeam::GetStandingsPoints(const SportsTeamStats& record) const {
    return StandingsRecordAs<SoccerTeamStats>(record, Id).GetSeasonPoints();
}

} // namespace xb
