#pragma once
// A player's career seen from his WAR by age: the level of his recent past
// and of his projected next seasons, and his chance of the hall of fame.

#include "sports/baseball/BaseballPlayer.h"

#include <optional>

namespace xb {

class CareerOutlook {
public:
    static constexpr int LEVELS = 5;
    static constexpr int HOF_MINIMUM_AGE = 32;

    enum class Trend { Unknown, Former, Rising, Steady };

    struct Category {
        double Past = 0;
        double Future = 0;
        int PastLevel = 0;
        int FutureLevel = 0;
        Trend Kind = Trend::Steady;
    };

    // 0 to 4; a value on a threshold takes the higher level.
    static int GetWarLevelFromWarAverage(double warAverage);
    // Weighted past three seasons against the mean of this and the next two
    // (a reliever's doubled, as he pitches fewer innings).
    static Category GetCategory(const BaseballPlayer& player);
    // The hall-of-fame chance in percent from the best of his merits; none
    // before the minimum age.
    static std::optional<int> GetHofChance(const BaseballPlayer& player);
};

} // namespace xb
