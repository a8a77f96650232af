#pragma once
// Bounded counters (morale, popularity, points) are clamped on every change,
// never rejected; the sums are taken in 64 bits so a huge bonus cannot overflow.

#include <algorithm>
#include <cstdint>

namespace xb {

inline int ClampedSet(std::int64_t value, int min, int max) {
    return static_cast<int>(std::clamp<std::int64_t>(value, min, max));
}

inline int ClampedAdd(int value, int delta, int min, int max) {
    return ClampedSet(static_cast<std::int64_t>(value) + delta, min, max);
}

} // namespace xb
