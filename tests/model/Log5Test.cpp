#include "model/Log5.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

TEST(Log5, OddsOfOneSideAgainstAnother) {
    EXPECT_DOUBLE_EQ(Log5::GetLog5Probability(0.6, 0.4), (0.6 - 0.24) / (1.0 - 0.48));
    // A .300 hitter against a .260 league-average pitcher in a .260 league hits .300.
    EXPECT_NEAR(Log5::GetAdvancedLog5Probability(0.26, 0.3, 0.26), 0.3, 1e-12);
}

TEST(Log5, AFormulaWithoutADenominatorGivesZero) {
    EXPECT_EQ(Log5::GetAdvancedLog5Probability(0, 1, 0.26), 0);
    EXPECT_EQ(Log5::GetAdvancedLog5Probability(0.5, 0.5, 0), 0);
    EXPECT_EQ(Log5::GetAdvancedLog5Probability(0.5, 0.5, 1), 0);
    EXPECT_EQ(Log5::GetLog5Probability(0, 0), 0);
}

} // namespace
} // namespace xb
