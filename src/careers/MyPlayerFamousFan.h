#pragma once
// A famous person who may become a fan of the franchise player after a game.

#include "model/GenericNpc.h"

#include <cstdint>

namespace xb {

class MyPlayerFamousFan : public GenericNpc {
public:
    // Its own kinds, apart from the badges' conditions.
    enum class UnlockCondition : std::int32_t { None = 0 };

    bool IsConditionUnlocked() const { return true; }

    UnlockCondition Condition = UnlockCondition::None;
};

} // namespace xb
