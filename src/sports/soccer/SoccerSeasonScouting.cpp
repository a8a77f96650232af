#include "sports/soccer/SoccerSeasonScouting.h"

#include "franchise/ScoutingEngine.h"
#include "model/Season.h"
#include "sports/soccer/SoccerPlayer.h"

namespace xb {

bool SoccerSeasonScouting::IsInternationalScoutingOpen(const Season& season) {
    return !season.IsPreseason && !season.IsOffseason && !season.IsInPlayoffs() &&
           season.CurrentDay >= FIRST_SCOUTING_DAY && !season.IsCollegeMode();
}

void SoccerSeasonScouting::FinishCurrentGameDay(const Season& season, SportsTeam* coachTeam,
                                                IPostmanEngine* postmanEngine, ScoutingEngine& scouting) {
    if (!coachTeam || !IsInternationalScoutingOpen(season)) return;
    scouting.GenerateScoutingDayOf<SoccerPlayer>(*coachTeam, postmanEngine, season.CurrentDay,
                                                 season.DaysInSeason());
}

} // namespace xb
