/*
 * Passes a season change on to the stadium, scouting and career engines in turn, all taken from a
 * single ControllerEngines::Get call. The scouting and career engines are checked for null here,
 * while the stadium pointer is handed on as it is.
 */
#include "state/SeasonChangeSubsystems.h"

#include "careers/ICareerEngines.h"
#include "franchise/IFranchiseEngines.h"
#include "model/PlayerProfile.h"
#include "model/Season.h"
#include "state/ControllerEngines.h"
#include "state/DataContainer.h"
#include "state/StaffCandidatePools.h"
#include "state/VornEngine.h"

namespace xb {

void SeasonChangeSubsystems::Run(Season& season, SportsTeam& coachTeam, const PlayerProfile& profile,
                                 IPostmanEngine* mail) {
    const auto engines = ControllerEngines::Get();
    VornEngine::StartStadiumNewSeason(profile, engines.stadium.get(), mail);
    if (engines.franchise) {
        const auto pools = StaffCandidatePools::From(DataContainer::Instance());
        engines.franchise->OnScoutingSeasonEnds(pools.names, pools.cities, pools.maxUniversityId, mail);
    } else {
        ControllerEngines::LogSkipped("The scouting season end", "franchise engine");
    }
    // Leaving before the career engine is looked at keeps the log quiet about a missing one in
    // modes that have no use for it.
    if (!season.IsFranchisePlayerMode()) return;
    if (engines.careers)
        engines.careers->OnMyPlayerSeasonEnd(season, coachTeam);
    else
        ControllerEngines::LogSkipped("The franchise player's season end", "career engine");
}

} // namespace xb
