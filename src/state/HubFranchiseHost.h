#pragma once
// The meta-game engines' host over a state hub: the slot's services, the
// sport the hub plays and its profile's save.

#include "franchise/IFranchiseHost.h"
#include "state/HubSlotServices.h"

namespace xb {

class HubFranchiseHost : public IFranchiseHost, public HubSlotServices {
public:
    explicit HubFranchiseHost(DataContainer& hub) : HubSlotServices(hub) {}

    GameType Sport() const override;
    void SavePlayer() override;
};

} // namespace xb
