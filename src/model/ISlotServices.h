#pragma once
// What every engine that keeps records in a career's slot draws on: the slot's
// saver and profile, the sport's names, words, universities, feed, rules and
// remote tuning, and the controller's save of the season. The hub implements
// it once; each engine family's host extends it with what is its own.

#include "model/SportRules.h"

#include <memory>
#include <string>
#include <vector>

namespace xb {

class BaseProceduralTextEngine;
class IDataSaver;
class IPersonaEngine;
class IStringProvider;
class PlayerProfile;
class Season;
class UniversityMetadatas;

class ISlotServices {
public:
    virtual ~ISlotServices() = default;

    // The current slot's saver, asked at each use since a slot's saver can change;
    // throws std::logic_error while none is set.
    virtual IDataSaver& Saver() = 0;
    // Null while no slot's saver is set.
    virtual IDataSaver* FindSaver() = 0;
    // The current slot's profile; null when it has none.
    virtual std::shared_ptr<PlayerProfile> GetPlayer() = 0;
    // The packaged surnames.
    virtual const std::vector<std::string>& GetListLastNames() = 0;
    // Each may be absent (a test, or before the scene is wired).
    virtual BaseProceduralTextEngine* ProceduralText() = 0;
    virtual const IStringProvider* Strings() = 0;
    // Absent without text engines; std::logic_error when the sport has no feed.
    virtual IPersonaEngine* Feed() = 0;
    // The packaged universities; null before they are read.
    virtual const UniversityMetadatas* Universities() = 0;
    // The remote setting, or `fallback` without a remote configuration.
    virtual double RemoteSetting(const std::string& key, double fallback) = 0;
    // The rules of the sport played.
    virtual SportRules GetSportRules() = 0;
    // Saves the season, without its game days, and the profile.
    virtual void SaveSeasonAndPlayer(const std::shared_ptr<Season>& season) = 0;
};

} // namespace xb
