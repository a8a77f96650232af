#include "sports/baseball/PlateAppearanceForm.h"

#include <bit>
#include <climits>
#include <cstdint>
#include <gtest/gtest.h>

namespace xb {
namespace {

// The plate appearance's own expressions, worked out at run time from ratings
// the compiler cannot see, as the model states them.
struct RuntimeForm {
    double batter;
    double pitcher;
};
RuntimeForm Runtime(int morale, int energy) {
    volatile int m = morale;
    volatile int e = energy;
    return {1 - (m + 1.5 * e - 125) / 1000, 1 + (m + 1.5 * e - 135) / 1000};
}

bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// A table that differs from the expression in its last bit would move every
// game's results, so each rating pair is compared bit for bit.
TEST(PlateAppearanceForm, EveryRatingPairReadsTheExpressionToTheLastBit) {
    int mismatches = 0;
    for (int morale = -5; morale <= SportsPlayer::MORALE_MAX + 5; ++morale) {
        for (int energy = -5; energy <= SportsPlayer::ENERGY_MAX + 5; ++energy) {
            const RuntimeForm expected = Runtime(morale, energy);
            const bool same = SameBits(plate_appearance_form::Batter(morale, energy), expected.batter) &&
                              SameBits(plate_appearance_form::Pitcher(morale, energy), expected.pitcher);
            if (!same && mismatches++ == 0) ADD_FAILURE() << "morale " << morale << ", energy " << energy;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// Ratings far beyond their clamps, as a hand-edited save may hold, neither
// overflow nor wrap into the table; a pair whose shape lands in the table all
// the same reads the same value there.
TEST(PlateAppearanceForm, RatingsFarOutsideTheirRangeReadTheExpression) {
    const struct {
        int morale;
        int energy;
    } cases[] = {{INT_MAX, INT_MAX}, {INT_MIN, INT_MIN},    {INT_MIN, INT_MAX},   {INT_MAX, 0},
                 {0, INT_MIN},       {-1'000'000, 666'834}, {-1'000'000, 666'667}};
    for (const auto& c : cases) {
        const RuntimeForm expected = Runtime(c.morale, c.energy);
        EXPECT_TRUE(SameBits(plate_appearance_form::Batter(c.morale, c.energy), expected.batter))
            << c.morale << ", " << c.energy;
        EXPECT_TRUE(SameBits(plate_appearance_form::Pitcher(c.morale, c.energy), expected.pitcher))
            << c.morale << ", " << c.energy;
    }
}

} // namespace
} // namespace xb
