#pragma once
// How a player's morale and energy scale his figures at the plate: a batter in
// good shape counts fewer plate appearances behind his extra-base terms, a
// pitcher in good shape more batters faced behind his hits allowed. Both read
// the shape morale + 1.5 energy, a multiple of one half, so every value that
// clamped ratings give is worked out once, by the very expression the model
// states, and a plate appearance reads it instead of dividing again.

#include "model/SportsPlayer.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace xb::plate_appearance_form {

// The model's expressions of the shape.
constexpr double BatterFormula(double shape) {
    return 1 - (shape - 125) / 1000;
}
constexpr double PitcherFormula(double shape) {
    return 1 + (shape - 135) / 1000;
}

// Twice the shape, 2 morale + 3 energy: an exact count of halves.
constexpr std::size_t STEPS = 2 * SportsPlayer::MORALE_MAX + 3 * SportsPlayer::ENERGY_MAX + 1;

inline std::uint64_t Step(int morale, int energy) {
    return static_cast<std::uint64_t>(2 * static_cast<std::int64_t>(morale) +
                                      3 * static_cast<std::int64_t>(energy));
}

template <double (*Formula)(double)> constexpr std::array<double, STEPS> Table() {
    std::array<double, STEPS> table{};
    for (std::size_t step = 0; step < STEPS; ++step)
        table[step] = Formula(static_cast<double>(step) * 0.5);
    return table;
}
inline constexpr std::array<double, STEPS> BATTER = Table<&BatterFormula>();
inline constexpr std::array<double, STEPS> PITCHER = Table<&PitcherFormula>();

// A shape outside the table (ratings beyond their clamps) is worked out in place.
inline double Batter(int morale, int energy) {
    const std::uint64_t step = Step(morale, energy);
    return step < STEPS ? BATTER[step] : BatterFormula(morale + 1.5 * energy);
}
inline double Pitcher(int morale, int energy) {
    const std::uint64_t step = Step(morale, energy);
    return step < STEPS ? PITCHER[step] : PitcherFormula(morale + 1.5 * energy);
}

} // namespace xb::plate_appearance_form
