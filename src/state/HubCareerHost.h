#pragma once
// The state hub as the career engines' host: the slot's services, the
// avatars and farm team from the hub, and the school championships from the
// sports' registry.

#include "careers/ICareerHost.h"
#include "state/HubSlotServices.h"

namespace xb {

class HubCareerHost : public ICareerHost, public HubSlotServices {
public:
    explicit HubCareerHost(DataContainer& hub) : HubSlotServices(hub) {}

    std::optional<std::string> GetPlayerAvatar(const std::string& playerId) override;
    std::shared_ptr<MinorTeam> FindMinorTeam() override;
    MinorTeamServices GetMinorTeamServices() override;
    void SaveMinorTeam() override;
    IHighSchool* GetHighSchool() override;
    std::vector<IHighSchool*> GetAllHighSchools() override;
};

} // namespace xb
