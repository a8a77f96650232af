#pragma once
// The career's conversions of reals to whole numbers and its sums of prices:
// a real is truncated toward zero, a value that is not finite (an ERA without
// innings) becomes the lowest int so that a clamp gives its lower bound, and
// nothing overflows: out-of-range values and sums stop at the int bounds.
// Prices are the exception to the lower bound (see TruncatePrice).

#include <cmath>
#include <cstdint>
#include <limits>

namespace xb {

class CareerNumbers {
public:
    static int TruncateToInt(double value) {
        constexpr double lowest = static_cast<double>(std::numeric_limits<int>::min());
        constexpr double highest = static_cast<double>(std::numeric_limits<int>::max());
        if (!std::isfinite(value) || value <= lowest) return std::numeric_limits<int>::min();
        if (value >= highest) return std::numeric_limits<int>::max();
        return static_cast<int>(value);
    }

    // A price never turns into a gift: a step beyond the int range, infinite or
    // not a number costs the most, and no price is below 0.
    static int TruncatePrice(double value) {
        if (std::isnan(value) || value >= static_cast<double>(std::numeric_limits<int>::max()))
            return std::numeric_limits<int>::max();
        return value <= 0 ? 0 : static_cast<int>(value);
    }

    static int SaturatingAdd(int a, int b) {
        return Saturate(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(b));
    }

    static int Saturate(std::int64_t value) {
        if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
        if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
        return static_cast<int>(value);
    }

    static int Clamp(int value, int low, int high) { return value < low ? low : value > high ? high : value; }
};

} // namespace xb
