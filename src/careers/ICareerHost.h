#pragma once
// What the career engines need of the career they serve beyond the slot's
// services: the avatars, the farm team and the school championships. The
// state hub implements it and hands it to the engines at start-up, so they
// reach no higher layer.

#include "model/ISlotServices.h"
#include "model/MinorTeamServices.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace xb {

class IHighSchool;
class MinorTeam;

class ICareerHost : public virtual ISlotServices {
public:
    virtual std::optional<std::string> GetPlayerAvatar(const std::string& playerId) = 0;
    // The slot's farm team; none when it has none.
    virtual std::shared_ptr<MinorTeam> FindMinorTeam() = 0;
    virtual MinorTeamServices GetMinorTeamServices() = 0;
    virtual void SaveMinorTeam() = 0;
    // The school championship of the sport played; none where it has none.
    virtual IHighSchool* GetHighSchool() = 0;
    // Every sport's school championship.
    virtual std::vector<IHighSchool*> GetAllHighSchools() = 0;

    // The host an engine was handed; std::logic_error when it was handed none.
    static ICareerHost& Require(ICareerHost* host) {
        if (!host) throw std::logic_error("No host is set for the career engines");
        return *host;
    }
};

} // namespace xb
