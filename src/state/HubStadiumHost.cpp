/*
 * Reads the team catalogue from the hub, while training points go through the controller's static
 * call, not the hub.
 */
#include "state/HubStadiumHost.h"

#include "state/DataContainer.h"
#include "state/VornEngine.h"

namespace xb {

std::shared_ptr<const TeamData> HubStadiumHost::GetTeamData() {
    return hub.GetTeamData();
}

void HubStadiumHost::AddTrainingPoints(SportsTeam& team, int amount, const std::string& source) {
    VornEngine::AddTrainingPoints(team, amount, source);
}

} // namespace xb
