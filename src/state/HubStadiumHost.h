#pragma once
// The state hub as the stadium engines' host: the slot's services, the
// catalogue of the sport it plays and the controller's training points.

#include "stadium/IStadiumHost.h"
#include "state/HubSlotServices.h"

namespace xb {

class HubStadiumHost : public IStadiumHost, public HubSlotServices {
public:
    explicit HubStadiumHost(DataContainer& hub) : HubSlotServices(hub) {}

    std::shared_ptr<const TeamData> GetTeamData() override;
    void AddTrainingPoints(SportsTeam& team, int amount, const std::string& source) override;
};

} // namespace xb
