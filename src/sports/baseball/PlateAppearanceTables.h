#pragma once
// The plate appearance's divisions by constants, each worked out once for every
// small integer it meets, by the very expression the model states, so that a
// plate appearance reads the same double instead of dividing again. A value
// outside a table is worked out in place.
//
// The form factors scale a player's figures by his morale and energy: a batter
// in good shape counts fewer plate appearances behind his extra-base terms, a
// pitcher in good shape more batters faced behind his hits allowed. Both read
// the shape morale + 1.5 energy, a multiple of one half, so the table counts
// halves.

#include "model/SportsPlayer.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace xb::plate_appearance_tables {

// The model's expressions.
constexpr double BatterFormula(double shape) {
    return 1 - (shape - 125) / 1000;
}
constexpr double PitcherFormula(double shape) {
    return 1 + (shape - 135) / 1000;
}
// A rating's distance from the norm, in thousandths of the hit probability.
constexpr double ThousandthsFormula(int points) {
    return points / 1000.0;
}
// The strikeout share a pitcher's power training adds.
constexpr double PowerTrainingFormula(int level) {
    return level * 0.5 / 100;
}

// The values of expression(n) for n from lowest on.
template <auto Expression, int Lowest, std::size_t Count> class IntegerTable {
public:
    static double Read(int n) {
        const auto index = static_cast<std::uint64_t>(static_cast<std::int64_t>(n) - Lowest);
        return index < Count ? VALUES[index] : Expression(n);
    }

private:
    static constexpr std::array<double, Count> VALUES = [] {
        std::array<double, Count> values{};
        for (std::size_t i = 0; i < Count; ++i)
            values[i] = Expression(static_cast<int>(i) + Lowest);
        return values;
    }();
};

// Twice the shape, 2 morale + 3 energy: an exact count of halves.
constexpr std::size_t FORM_STEPS = 2 * SportsPlayer::MORALE_MAX + 3 * SportsPlayer::ENERGY_MAX + 1;

inline std::uint64_t FormStep(int morale, int energy) {
    return static_cast<std::uint64_t>(2 * static_cast<std::int64_t>(morale) +
                                      3 * static_cast<std::int64_t>(energy));
}

template <double (*Formula)(double)> constexpr std::array<double, FORM_STEPS> FormTable() {
    std::array<double, FORM_STEPS> table{};
    for (std::size_t step = 0; step < FORM_STEPS; ++step)
        table[step] = Formula(static_cast<double>(step) * 0.5);
    return table;
}
inline constexpr std::array<double, FORM_STEPS> BATTER_FORM = FormTable<&BatterFormula>();
inline constexpr std::array<double, FORM_STEPS> PITCHER_FORM = FormTable<&PitcherFormula>();

inline double BatterForm(int morale, int energy) {
    const std::uint64_t step = FormStep(morale, energy);
    return step < FORM_STEPS ? BATTER_FORM[step] : BatterFormula(morale + 1.5 * energy);
}
inline double PitcherForm(int morale, int energy) {
    const std::uint64_t step = FormStep(morale, energy);
    return step < FORM_STEPS ? PITCHER_FORM[step] : PitcherFormula(morale + 1.5 * energy);
}

// Ratings lie around 50, strategies shift them by a few points and skills add some.
inline double Thousandths(int points) {
    return IntegerTable<&ThousandthsFormula, -128, 384>::Read(points);
}
inline double PowerTraining(int level) {
    return IntegerTable<&PowerTrainingFormula, 0, 32>::Read(level);
}

} // namespace xb::plate_appearance_tables
