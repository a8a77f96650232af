/*
 * Turns a popularity figure into the fans card's marker position, dimmed levels and bonus, with no
 * state of its own.
 */
#include "franchise/FansCardRules.h"

#include <algorithm>

namespace xb {

int FansCardRules::MarkerX(int popularity) {
    // Multiplying first keeps the fraction: 50 * 600 / 200 is 150, while 50 / 200 alone would be
    // 0.
    return std::min(PROGRESS_BAR_LENGTH, popularity * PROGRESS_BAR_LENGTH / PLATINIUM_LEVEL_FANS);
}

bool FansCardRules::IsLevelDimmed(int level, int popularity) {
    return popularity < FANS_PER_LEVEL * level;
}

int FansCardRules::CurrentBonus(int popularity) {
    // Only whole levels count: 140 / 66 is 2, which gives 10.
    return std::min(MAX_BONUS, popularity / FANS_PER_LEVEL * BONUS_PER_LEVEL);
}

} // namespace xb
