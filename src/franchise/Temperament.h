#pragma once
// A person's mood read as one of the eight octants of pleasure, arousal and
// dominance, or Neutral when all three are close to zero. Derived, never stored.

#include <cstdint>

namespace xb {

enum class Temperament : std::int32_t {
    Exuberant = 0,
    Bored = 1,
    Dependent = 2,
    Disdainful = 3,
    Relaxed = 4,
    Anxious = 5,
    Docile = 6,
    Hostile = 7,
    Neutral = 8
};

} // namespace xb
