// The columns of a roster row: chosen codes with their defaults, each code's
// value for free agents and rostered players, and the morale and energy bands.

#include "baseball/GameFixtures.h"
#include "model/SportsContract.h"
#include "sports/baseball/RosterColumns.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

// Each place has its own default: {-1, 5, -1} keeps the 5 and fills in 17 and 19 around it. The
// second argument passes through as the fourth column.
TEST(RosterColumnsTest, NegativeOrMissingChoicesTakeTheDefaultsOfTheirPlace) {
    EXPECT_EQ(RosterColumns::BatterRow(RosterColumns::Config{-1, 5, -1}, 0),
              (std::array<std::int32_t, 4>{17, 5, 19, 0}));
    EXPECT_EQ(RosterColumns::BatterRow(std::nullopt, 3), (std::array<std::int32_t, 4>{17, 18, 19, 3}));
    // WHIP, ERA and strikeouts in Stat2 to Stat4.
    EXPECT_EQ(RosterColumns::PitcherRow(RosterColumns::Config{0, 1, 2}), (std::array<std::int32_t, 3>{2, 0, 1}));
    EXPECT_EQ(RosterColumns::PitcherRow(std::nullopt), (std::array<std::int32_t, 3>{12, 10, 11}));
}

TEST(RosterColumnsTest, AFreeAgentShowsHisCareerAndAskingPriceOthersTheirSeasonAndContract) {
    auto batter = test::MakeBatter("Ivo Brannick", test::AverageHitter(), "SS");
    batter->seasonAtBat = 40;
    batter->seasonHits = 10;
    batter->seasonHomeruns = 3;
    batter->DefenseRating = 87;
    batter->hand = BaseballPlayer::HAND_LEFT;
    // Signed for three years with two left, so the expected "2" can only be the remaining term.
    // The salary of 4.25 lies halfway between two tenths and must show as 4.3, not 4.2.
    batter->CurrentContract = std::make_shared<SportsContract>(3, 4.25, false, false);
    batter->CurrentContract->remainingDuration = 2;
    // Taken from the batter himself, so the test doesn't depend on how prices are worked out.
    const std::string price = std::to_string(batter->GetPlayerPrice());

    // Ten hits in 40 at-bats give 0.250. The unknown codes 42 and -3 fall back to that same value,
    // the one of code 0.
    const struct {
        int code;
        bool isFreeAgent;
        std::string expected;
    } cases[] = {
        {0, false, "0.250"}, {5, false, "3"},  {5, true, std::to_string(static_cast<int>(batter->Homeruns()))},
        {7, true, "8"},      {11, false, "L"}, {15, false, "4.3"}, {15, true, price}, {16, false, "2"},
        {16, true, "/"},     {42, false, "0.250"}, {-3, false, "0.250"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RosterColumns::BatterValue(*batter, c.isFreeAgent, c.code), c.expected) << c.code;

    auto pitcher = test::MakePitcher("Odo Falkiner", test::AveragePitcher());
    pitcher->SeasonInningsPlayed = 12.6;
    // The digit after the point counts outs: 0.6 of an inning is 1.8 outs, shown as 2.
    EXPECT_EQ(RosterColumns::PitcherValue(*pitcher, false, 13), "12.2");
    EXPECT_EQ(RosterColumns::PitcherValue(*pitcher, false, 6), "R");
    EXPECT_EQ(RosterColumns::PitcherValue(*pitcher, false, 9), "0");
    EXPECT_EQ(RosterColumns::PitcherValue(*pitcher, true, 9), "/");
    EXPECT_EQ(RosterColumns::PitcherValue(*pitcher, false, 99), RosterColumns::PitcherValue(*pitcher, false, 0));
}

// Bands are 20 wide, so 59 falls in band 2 and 79 in band 3. A full 100 would divide to 5 and has
// to be held at 4.
TEST(RosterColumnsTest, MoraleAndEnergyFallInFiveBands) {
    const struct {
        int value, band;
    } cases[] = {{0, 0}, {19, 0}, {20, 1}, {59, 2}, {79, 3}, {80, 4}, {99, 4}, {100, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(RosterColumns::EnergyBand(c.value), c.band) << c.value;
}

} // namespace
} // namespace xb
