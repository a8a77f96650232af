#pragma once
// What the stadium engines need of the career they serve: the slot's saver,
// the profile, the name templates, the sport's catalogue and rules, and the
// controller's training points and saves. The state hub implements it and
// hands it to the engines at start-up, so they reach no higher layer.

#include "model/SportRules.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace xb {

class BaseProceduralTextEngine;
class IDataSaver;
class PlayerProfile;
class Season;
class SportsTeam;
class TeamData;

class IStadiumHost {
public:
    virtual ~IStadiumHost() = default;

    // The saver of the current slot; std::logic_error while none is set.
    virtual IDataSaver& Saver() = 0;
    virtual bool HasSaver() = 0;
    // Null when the slot has no profile.
    virtual std::shared_ptr<PlayerProfile> GetPlayer() = 0;
    // Null when the career has no template engine.
    virtual std::shared_ptr<BaseProceduralTextEngine> GetProceduralTextEngine() = 0;
    // The catalogue of the sport played.
    virtual std::shared_ptr<const TeamData> GetTeamData() = 0;
    // The rules of the sport played.
    virtual SportRules GetSportRules() = 0;
    // Adds (or, negative, removes) training points and reports the flow under `source`.
    virtual void AddTrainingPoints(SportsTeam& team, int amount, const std::string& source) = 0;
    // Saves the season, without its game days, and the profile.
    virtual void SaveSeasonAndPlayer(const std::shared_ptr<Season>& season) = 0;

    // The host an engine was handed; std::logic_error when it was handed none.
    static IStadiumHost& Require(IStadiumHost* host) {
        if (!host) throw std::logic_error("No host is set for the stadium engines");
        return *host;
    }
};

} // namespace xb
