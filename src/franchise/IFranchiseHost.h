#pragma once
// What the meta-game engines take from the career they serve beyond the
// slot's services: the sport played and the profile's save. The hub
// implements it and hands it to each engine at wiring; an engine made alone
// gets one through its constructor.

#include "model/GameType.h"
#include "model/ISlotServices.h"

#include <stdexcept>

namespace xb {

class IFranchiseHost : public virtual ISlotServices {
public:
    virtual GameType Sport() const = 0;
    // Writes nothing while no profile is cached.
    virtual void SavePlayer() = 0;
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
