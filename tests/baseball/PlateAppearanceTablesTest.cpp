#include "sports/baseball/PlateAppearanceTables.h"

#include <bit>
#include <climits>
#include <cstdint>
#include <gtest/gtest.h>

namespace xb {
namespace {

namespace tables = plate_appearance_tables;

// The plate appearance's own expressions, worked out at run time from figures
// the compiler cannot see, as the model states them.
struct RuntimeForm {
    double batter;
    double pitcher;
};
RuntimeForm RuntimeFormOf(int morale, int energy) {
    volatile int m = morale;
    volatile int e = energy;
    return {1 - (m + 1.5 * e - 125) / 1000, 1 + (m + 1.5 * e - 135) / 1000};
}
double RuntimeThousandths(int points) {
    volatile int n = points;
    return n / 1000.0;
}
double RuntimePowerTraining(int level) {
    volatile int n = level;
    return n * 0.5 / 100;
}

bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// A table that differs from its expression in the last bit would move every
// game's results, so each value is compared bit for bit, over the table and
// a little beyond each of its ends.
TEST(PlateAppearanceTables, EveryRatingPairReadsTheFormExpressionToTheLastBit) {
    int mismatches = 0;
    for (int morale = -5; morale <= SportsPlayer::MORALE_MAX + 5; ++morale) {
        for (int energy = -5; energy <= SportsPlayer::ENERGY_MAX + 5; ++energy) {
            const RuntimeForm expected = RuntimeFormOf(morale, energy);
            const bool same = SameBits(tables::BatterForm(morale, energy), expected.batter) &&
                              SameBits(tables::PitcherForm(morale, energy), expected.pitcher);
            if (!same && mismatches++ == 0) ADD_FAILURE() << "morale " << morale << ", energy " << energy;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(PlateAppearanceTables, EveryIntegerReadsItsExpressionToTheLastBit) {
    for (int points = -300; points <= 600; ++points)
        EXPECT_TRUE(SameBits(tables::Thousandths(points), RuntimeThousandths(points))) << points;
    for (int level = -5; level <= 50; ++level)
        EXPECT_TRUE(SameBits(tables::PowerTraining(level), RuntimePowerTraining(level))) << level;
}

// Figures far beyond their clamps, as a hand-edited save may hold, neither
// overflow nor wrap into a table; a rating pair whose shape lands in the table
// all the same reads the same value there.
TEST(PlateAppearanceTables, FiguresFarOutsideTheirRangeReadTheExpression) {
    const struct {
        int morale;
        int energy;
    } pairs[] = {{INT_MAX, INT_MAX}, {INT_MIN, INT_MIN},    {INT_MIN, INT_MAX},   {INT_MAX, 0},
                 {0, INT_MIN},       {-1'000'000, 666'834}, {-1'000'000, 666'667}};
    for (const auto& pair : pairs) {
        const RuntimeForm expected = RuntimeFormOf(pair.morale, pair.energy);
        EXPECT_TRUE(SameBits(tables::BatterForm(pair.morale, pair.energy), expected.batter))
            << pair.morale << ", " << pair.energy;
        EXPECT_TRUE(SameBits(tables::PitcherForm(pair.morale, pair.energy), expected.pitcher))
            << pair.morale << ", " << pair.energy;
    }
    for (const int n : {INT_MIN, INT_MIN + 1, -129, 256, INT_MAX}) {
        EXPECT_TRUE(SameBits(tables::Thousandths(n), RuntimeThousandths(n))) << n;
        EXPECT_TRUE(SameBits(tables::PowerTraining(n), RuntimePowerTraining(n))) << n;
    }
}

} // namespace
} // namespace xb
