/*
 * Gathers the profile, text engines and analytics sender once, when the object is built.
 */
#include "state/OffseasonStepRun.h"

#include "model/PlayerProfile.h"
#include "state/DataContainer.h"
#include "state/VornEngine.h"

namespace xb {

// The analytics pointer is borrowed, so the hub's sender must outlive this object.
OffseasonStepRun::OffseasonStepRun()
    : profile(VornEngine::RequireProfile()), textEngines(HubTextEngines::ForDayEnd(DataContainer::Instance())),
      analytics(DataContainer::Instance().AnalyticsSender.get()) {}

const std::string& OffseasonStepRun::UserTeamId() const {
    return profile->TeamId;
}

} // namespace xb
