#include "state/HubMinorTeamKeeper.h"

#include "baseball/BaseballMinorTeam.h"
#include "state/DataContainer.h"

namespace xb {

HubMinorTeamKeeper::HubMinorTeamKeeper(DataContainer& hub) : hub(hub) {}

MinorTeam* HubMinorTeamKeeper::GetMinorTeam() {
    return hub.GetMinorTeam<BaseballMinorTeam>().get();
}

const IdleGeneratorsData& HubMinorTeamKeeper::GetIdleGeneratorsData() {
    generators = hub.GetIdleGeneratorsData();
    return *generators;
}

void HubMinorTeamKeeper::SaveMinorTeam() {
    hub.SaveMinorTeam();
}

} // namespace xb
