/*
 * Calls the static helpers of NumberExtensions with fixed inputs and pins the exact text, scaled
 * value or rounded number each returns, no state passing between tests.
 */
#include "model/NumberExtensions.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace xb {
namespace {

// Ties go away from zero: 0.25 and 47.125 are exact in binary yet give 0.3 and 47.13. A negative
// that rounds to zero prints without its sign.
TEST(NumberExtensions, PercentageFormsKeepTheValue) {
    EXPECT_EQ(NumberExtensions::ToSimplePercentageString(0.25), "0.3");
    EXPECT_EQ(NumberExtensions::ToDoublePercentageString(47.125), "47.13");
    EXPECT_EQ(NumberExtensions::ToPercentageString(0.3), "0.300");
    EXPECT_EQ(NumberExtensions::ToPercentageString(1.1f), "1.100");
    EXPECT_EQ(NumberExtensions::ToIntPercentageString(99.5), "100");
    EXPECT_EQ(NumberExtensions::ToIntPercentageString(-0.4f), "0");
}

TEST(NumberExtensions, RemapIsLinearAndUnclamped) {
    EXPECT_FLOAT_EQ(NumberExtensions::Remap(50, 0, 100, -0.12f, 0.2f), 0.04f);
    EXPECT_FLOAT_EQ(NumberExtensions::Remap(150, 0, 100, 1, 2), 2.5f);
    // An input below the source range extrapolates: (0 - 1) / 99 * 12 + 1.
    EXPECT_FLOAT_EQ(NumberExtensions::Remap(0, 1, 100, 1, 13), 1 - 12.0f / 99);
    // An empty source range would divide by zero; the target's lower end comes back instead.
    EXPECT_EQ(NumberExtensions::Remap(5, 3, 3, 7, 9), 7.0f);
}

TEST(NumberExtensions, MetricHeightsInFeetAndInches) {
    // 1.83 m is about 72.05 inches and 1.5 m about 59.06; the results match 73 and 60, a started
    // inch counting as whole.
    EXPECT_EQ(NumberExtensions::FromMetricToImperial(1.83f), "6-1");
    EXPECT_EQ(NumberExtensions::FromMetricToImperial(1.5f), "5ft");
    EXPECT_EQ(NumberExtensions::FromMetricToImperial(-1.5f), "5ft");
    EXPECT_EQ(NumberExtensions::FromMetricToImperial(0.0f), "0ft");
    EXPECT_EQ(NumberExtensions::FromMetricToImperial(std::numeric_limits<float>::quiet_NaN()), "0ft");
}

TEST(NumberExtensions, RoundingHalvesToEven) {
    struct Case {
        double value;
        double rounded;
    };
    // The comparison treats -0.0 and 0 as equal, so the -0.2 case doesn't check the sign of zero.
    // Near 1e17 doubles have no fraction left and must come back unchanged.
    const Case cases[] = {{0.5, 0},   {1.5, 2},    {2.5, 2},    {3.5, 4},  {-2.5, -2},
                          {-3.5, -4}, {2.4999, 2}, {2.5001, 3}, {-0.2, 0}, {1e17 + 2, 1e17 + 2}};
    for (const auto& c : cases)
        EXPECT_EQ(NumberExtensions::RoundHalfToEven(c.value), c.rounded) << c.value;
    EXPECT_EQ(NumberExtensions::RoundHalfToEvenToInt(12.5), 12);
    EXPECT_EQ(NumberExtensions::RoundHalfToEvenToInt(std::nan("")), 0);
    EXPECT_EQ(NumberExtensions::RoundHalfToEvenToInt(1e12), std::numeric_limits<int>::max());
    EXPECT_EQ(NumberExtensions::RoundHalfToEvenToInt(-std::numeric_limits<double>::infinity()),
              std::numeric_limits<int>::min());
}

} // namespace
} // namespace xb
