#pragma once
// A test that registers a stand-in sport puts back what the game type had, a
// registration or none, so the stand-in never outlives the test in its process.

#include "model/GameType.h"
#include "state/SportRegistry.h"

#include <optional>

namespace xb::test {

class KeptRegistration {
public:
    explicit KeptRegistration(GameType type) : type(type), kept(SportRegistry::Instance().Find(type)) {}
    ~KeptRegistration() {
        if (kept)
            SportRegistry::Instance().Register(type, *kept);
        else
            SportRegistry::Instance().Unregister(type);
    }
    KeptRegistration(const KeptRegistration&) = delete;
    KeptRegistration& operator=(const KeptRegistration&) = delete;

    const GameType type;

private:
    std::optional<SportRegistration> kept;
};

} // namespace xb::test
