/*
 * Passes both calls on to the hub and keeps no copy.
 */
#include "state/HubFranchiseHost.h"

#include "state/DataContainer.h"

namespace xb {

GameType HubFranchiseHost::Sport() const {
    return hub.Type;
}

void HubFranchiseHost::SavePlayer() {
    hub.SavePlayer();
}

} // namespace xb
