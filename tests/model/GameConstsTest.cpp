/*
 * Pins selected game constants to literal values, so that an accidental edit fails a test instead
 * of quietly changing the rules. The general and the baseball constants are read by qualified
 * name, because both define the auto-trade ceiling and with different values.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "model/GameConsts.h"
#include "sports/baseball/BaseballGameConsts.h"

namespace xb {
namespace {

TEST(GameConsts, EachRuleKeepsItsOwnAutoTradeCeiling) {
    EXPECT_EQ(GameConsts::TRADE_MAX_RATING_FOR_AUTO_TRADE, 85);
    EXPECT_EQ(BaseballGameConsts::TRADE_MAX_RATING_FOR_AUTO_TRADE, 88);
}

TEST(GameConsts, ValuesThatAreEasyToMistype) {
    EXPECT_EQ(BaseballGameConsts::LEVEL_BATTER_REGULAR, 250.0);
    EXPECT_EQ(BaseballGameConsts::INTERNATIONAL_SCOUTING_PICK_DAY, 0);
    EXPECT_EQ(GameConsts::MAX_FANS_POPULARITY, 10000);
    EXPECT_EQ(GameConsts::MORAL_LOSS_MALUS, -7);
    EXPECT_EQ(BaseballGameConsts::LIST_MVP_RACE_DAYS, (std::array<int, 4>{46, 58, 66, 73}));
    EXPECT_EQ(BaseballGameConsts::LIST_EXPIRING_CONTRACTS_DAY, (std::array<int, 3>{52, 64, 71}));
}

TEST(GameConsts, SinglePrecisionFiguresKeepTheirExactValue) {
    // Checked at compile time: changing one of these constants to double breaks the build.
    static_assert(std::is_same_v<decltype(BaseballGameConsts::LEAGUE_BB), const float>);
    static_assert(std::is_same_v<decltype(BaseballGameConsts::LEAGUE_STEALS_ATTEMPTS), const float>);
    static_assert(std::is_same_v<decltype(BaseballGameConsts::AVG_PLAYED_INNINGS_PITCHERS), const float>);
    // Widening a float to double is exact, so the expected number is the float nearest to 0.0737
    // written out in full. A constant stored as a double 0.0737 would not equal it.
    EXPECT_EQ(static_cast<double>(BaseballGameConsts::LEAGUE_BB), 0.07370000332593918);
    EXPECT_EQ(static_cast<double>(BaseballGameConsts::LEAGUE_STEALS_ATTEMPTS), 0.30000001192092896);
    EXPECT_EQ(static_cast<double>(BaseballGameConsts::LEAGUE_STEALS_SUCCESS), 0.699999988079071);
    EXPECT_EQ(BaseballGameConsts::LEAGUE_SINGLE, 0.5090000033378601);
}

} // namespace
} // namespace xb
