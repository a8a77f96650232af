#pragma once
// What the meta-game engines take from the career they serve: the slot's
// saver, the profile, the names and words of the current sport, the feed and
// the remote tuning. The hub implements it and hands it to each engine at
// wiring; an engine made alone gets one through its constructor.

#include "state/GameType.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace xb {

class BaseProceduralTextEngine;
class IDataSaver;
class IPersonaEngine;
class IStringProvider;
class PlayerProfile;

class IFranchiseHost {
public:
    virtual ~IFranchiseHost() = default;

    // The current slot's saver, asked at each use since a slot's saver can change;
    // throws std::logic_error while none is set.
    virtual IDataSaver& Saver() = 0;
    virtual GameType Sport() const = 0;
    // The current slot's profile; null when it has none.
    virtual std::shared_ptr<PlayerProfile> GetPlayer() = 0;
    // Writes nothing while no profile is cached.
    virtual void SavePlayer() = 0;
    virtual const std::vector<std::string>& GetListLastNames() = 0;
    // Each may be absent (a test, or before the scene is wired).
    virtual const BaseProceduralTextEngine* ProceduralText() = 0;
    virtual const IStringProvider* Strings() = 0;
    virtual IPersonaEngine* Feed() = 0;
    // A remote setting, none without the analytics service.
    virtual std::optional<double> RemoteSetting(const char* key, double fallback) = 0;
};

// The host an engine holds: handed at construction, or at wiring for the one
// the process keeps. Asked before it has one, it throws std::logic_error.
class FranchiseHostSlot {
public:
    FranchiseHostSlot() = default;
    explicit FranchiseHostSlot(IFranchiseHost& host) : host(&host) {}

    void Set(IFranchiseHost& newHost) { host = &newHost; }
    IFranchiseHost& operator*() const {
        if (!host) throw std::logic_error("No host is handed to this engine");
        return *host;
    }
    IFranchiseHost* operator->() const { return &**this; }

private:
    IFranchiseHost* host = nullptr;
};

} // namespace xb
