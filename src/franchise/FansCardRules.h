#pragma once
// The fans card's figures: the popularity bar that fills at 200, the
// marker's place on a bar of 600 layout units, the fan levels every 66 and
// the bonus of 5 per level up to 30.

namespace xb {

class FansCardRules {
public:
    static constexpr int PLATINIUM_LEVEL_FANS = 200;
    static constexpr int PROGRESS_BAR_LENGTH = 600;
    static constexpr int FANS_PER_LEVEL = 66;
    static constexpr int BONUS_PER_LEVEL = 5;
    static constexpr int MAX_BONUS = 30;

    // In layout units, integer arithmetic.
    static int MarkerX(int popularity);
    // Level 0 is never dimmed.
    static bool IsLevelDimmed(int level, int popularity);
    static int CurrentBonus(int popularity);
};

} // namespace xb
