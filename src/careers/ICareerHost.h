#pragma once
// What the career engines need of the career they serve: the slot's saver,
// the profile, the name templates and surnames, the avatars, the feed, the
// farm team, the remote settings, the sport's rules and school championships,
// and the controller's saves. The state hub implements it and hands it to the
// engines at start-up, so they reach no higher layer.

#include "model/MinorTeamServices.h"
#include "model/SportRules.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace xb {

class BaseProceduralTextEngine;
class IDataSaver;
class IHighSchool;
class IPersonaEngine;
class MinorTeam;
class PlayerProfile;
class Season;

class ICareerHost {
public:
    virtual ~ICareerHost() = default;

    // The saver of the current slot; std::logic_error while none is set.
    virtual IDataSaver& Saver() = 0;
    // Null while no slot's saver is set.
    virtual IDataSaver* FindSaver() = 0;
    // Null when the slot has no profile.
    virtual std::shared_ptr<PlayerProfile> GetPlayer() = 0;
    // Null when the career has no template engine.
    virtual std::shared_ptr<BaseProceduralTextEngine> GetProceduralTextEngine() = 0;
    // The packaged surnames.
    virtual const std::vector<std::string>& GetListLastNames() = 0;
    virtual std::optional<std::string> GetPlayerAvatar(const std::string& playerId) = 0;
    // The feed of the sport; std::logic_error when it has none.
    virtual std::shared_ptr<IPersonaEngine> GetPersonaEngine() = 0;
    // The slot's farm team; none when it has none.
    virtual std::shared_ptr<MinorTeam> FindMinorTeam() = 0;
    virtual MinorTeamServices GetMinorTeamServices() = 0;
    virtual void SaveMinorTeam() = 0;
    // The remote setting, or `fallback` without a remote configuration.
    virtual double GetRemoteConfigDouble(const std::string& key, double fallback) = 0;
    // The rules of the sport played.
    virtual SportRules GetSportRules() = 0;
    // The school championship of the sport played; none where it has none.
    virtual IHighSchool* GetHighSchool() = 0;
    // Every sport's school championship.
    virtual std::vector<IHighSchool*> GetAllHighSchools() = 0;
    // Saves the season, without its game days, and the profile.
    virtual void SaveSeasonAndPlayer(const std::shared_ptr<Season>& season) = 0;

    // The host an engine was handed; std::logic_error when it was handed none.
    static ICareerHost& Require(ICareerHost* host) {
        if (!host) throw std::logic_error("No host is set for the career engines");
        return *host;
    }
};

} // namespace xb
