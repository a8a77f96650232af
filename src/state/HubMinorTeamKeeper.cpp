/*
 * Reaches the farm team through the sport's controller, and the generator table and the save
 * through the hub.
 */
#include "state/HubMinorTeamKeeper.h"

#include "model/MinorTeam.h"
#include "state/DataContainer.h"
#include "state/ISportController.h"
#include "state/SportRegistry.h"

namespace xb {

HubMinorTeamKeeper::HubMinorTeamKeeper(DataContainer& hub) : hub(hub) {
    // Looked up once, so a later change of the hub's type is not followed.
    if (const auto registered = SportRegistry::Instance().Find(hub.Type)) sport = registered->controller;
}

MinorTeam* HubMinorTeamKeeper::GetMinorTeam() {
    // The caller only borrows this pointer.
    return sport ? sport->GetMinorTeam(hub).get() : nullptr;
}

const IdleGeneratorsData& HubMinorTeamKeeper::GetIdleGeneratorsData() {
    generators = hub.GetIdleGeneratorsData();
    return *generators;
}

void HubMinorTeamKeeper::SaveMinorTeam() {
    hub.SaveMinorTeam();
}

} // namespace xb
