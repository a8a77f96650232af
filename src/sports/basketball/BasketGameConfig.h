#pragma once
// The rule options of one basketball game: the difficulty and street flags
// the game copies at its start, and the event bonuses its chance tests and
// scoring read.

#include <cereal/cereal.hpp>

namespace xb {

class BasketGameConfig {
public:
    bool IsHardMode = false;
    bool IsExtremeMode = false;
    bool IsStreetGame = false;
    // A made three is worth one point more than a two.
    bool AreThreePointersAllowed = true;
    // Doubles the chance of a block, still within its bounds.
    bool IsSuperBlockEnabled = false;
    // Doubles the chance of a steal, still within its bounds.
    bool IsSuperStealEnabled = false;
    // A made shot in the paint is worth one point more.
    bool IsDunkBonusEnabled = false;
    // A made three is worth one point more a third of the time.
    bool IsFourPointsBonusEnabled = false;
    // A rookie's shots are easier.
    bool IsRookieFriday = false;

    template <class Archive> void serialize(Archive& ar) {
        ar(IsHardMode, IsExtremeMode, IsStreetGame, AreThreePointersAllowed, IsSuperBlockEnabled,
           IsSuperStealEnabled, IsDunkBonusEnabled, IsFourPointsBonusEnabled, IsRookieFriday);
    }
};

} // namespace xb
