#pragma once
// What the stadium engines need of the career they serve beyond the slot's
// services: the sport's catalogue and the controller's training points. The
// state hub implements it and hands it to the engines at start-up, so they
// reach no higher layer.

#include "model/ISlotServices.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace xb {

class SportsTeam;
class TeamData;

class IStadiumHost : public virtual ISlotServices {
public:
    // The catalogue of the sport played.
    virtual std::shared_ptr<const TeamData> GetTeamData() = 0;
    // Adds (or, negative, removes) training points and reports the flow under `source`.
    virtual void AddTrainingPoints(SportsTeam& team, int amount, const std::string& source) = 0;

    // The host an engine was handed; std::logic_error when it was handed none.
    static IStadiumHost& Require(IStadiumHost* host) {
        if (!host) throw std::logic_error("No host is set for the stadium engines");
        return *host;
    }
};

} // namespace xb
