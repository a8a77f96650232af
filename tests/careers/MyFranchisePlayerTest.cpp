// The franchise player's record: its points, prices, training, items,
// sponsor seasons and powers, and its saved form.

#include "careers/MyFranchisePlayer.h"

#include "careers/MyPlayerItem.h"
#include "careers/MyPlayerMetadata.h"
#include "careers/MyPlayerPower.h"
#include "careers/MyPlayerSponsor.h"
#include "store/RecordCodec.h"
#include "support/CerealRoundTrip.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace xb {
namespace {

using Rarity = MyPlayerItem::ItemRarity;
// The two ends of int serve as bonuses that would overflow a plain addition, and the upper one is
// also where prices stop.
constexpr int INT_TOP = std::numeric_limits<int>::max();
constexpr int INT_BOTTOM = std::numeric_limits<int>::min();

// Sets the two values behind upgrade prices; a coefficient of 1.0 makes every step cost exactly
// the base price.
MyPlayerMetadata Prices(int basePrice, double coefficient) {
    MyPlayerMetadata metadata;
    metadata.BaseUpgradePrice = basePrice;
    metadata.UpgradePriceCoefficient = coefficient;
    return metadata;
}

TEST(MyFranchisePlayerTest, FranchisePointsStayBetweenZeroAndAMillion) {
    // 999000 + 5000 is cut to 1000000 and 100 - 500 is raised to 0. A negative bonus really
    // deducts here, unlike in CoachHighSchoolTeam, where the sign is dropped. The two int limits
    // must clamp as well instead of wrapping round.
    const std::tuple<int, int, int> cases[] = {{999000, 5000, 1000000},
                                               {100, -500, 0},
                                               {0, INT_TOP, 1000000},
                                               {1000000, INT_BOTTOM, 0},
                                               {250, 50, 300}};
    for (const auto& [start, bonus, expected] : cases) {
        MyFranchisePlayer player;
        player.FranchisePoints = start;
        player.AddTrainingPoints(bonus);
        EXPECT_EQ(player.FranchisePoints, expected) << start << " + " << bonus;
    }
}

TEST(MyFranchisePlayerTest, ADealTakesTenPercentInSinglePrecision) {
    // Each deal price is nine tenths of the full one, as in 8000 x 0.9 = 7200. The comparison is
    // exact, so losing a single point to truncation would fail.
    const std::tuple<Rarity, int, int> cases[] = {{Rarity::Common, 8000, 7200},
                                                  {Rarity::Uncommon, 20000, 18000},
                                                  {Rarity::Rare, 80000, 72000},
                                                  {Rarity::Epic, 200000, 180000},
                                                  {Rarity::Brilmont, 400000, 360000}};
    for (const auto& [rarity, price, dealPrice] : cases) {
        EXPECT_EQ(MyPlayerItem::GetPriceOfRarity(rarity, false), price);
        EXPECT_EQ(MyPlayerItem::GetPriceOfRarity(rarity, true), dealPrice);
    }
}

TEST(MyFranchisePlayerTest, TheRemoteFactorScalesPricesOnlyStrictlyBetweenATenthAndTwo) {
    const MyPlayerMetadata metadata = Prices(1000, 1.0);
    const MyFranchisePlayer player;
    // The limits themselves do not count: 0.1 and 2.0 leave the price at 1000, while 0.5 and 1.5
    // scale it to 500 and 1500. NaN fails every comparison, so it too must end at the plain price.
    const std::tuple<double, int> cases[] = {{1.0, 1000}, {0.1, 1000},  {2.0, 1000}, {1.5, 1500},
                                             {0.5, 500},  {0.09, 1000}, {2.5, 1000}, {std::nan(""), 1000}};
    for (const auto& [factor, expected] : cases)
        EXPECT_EQ(player.GetUpgradePrice(0, 1, metadata, factor), expected) << factor;
}

TEST(MyFranchisePlayerTest, EachUpgradeStepIsTruncatedOnItsOwnThenDoubledInChallengeMode) {
    // 10 x 1.25^2 = 15.625 and 10 x 1.25^3 = 19.53: 15 + 19, where the whole sum would truncate to 35.
    const MyPlayerMetadata metadata = Prices(10, 1.25);
    // A new record starts with its stats at 1, so the first step reaches 2 and is priced with the
    // coefficient squared.
    MyFranchisePlayer player;
    EXPECT_EQ(player.GetUpgradePrice(0, 2, metadata, 1), 34);
    EXPECT_EQ(player.GetUpgradePrice(0, 0, metadata, 1), 0);
    EXPECT_EQ(player.GetUpgradePrice(0, -3, metadata, 1), 0);
    // Stat indexes count from zero, so index 1 is Stat2. Going from 2 to 3 costs 19.53, cut to 19.
    player.Stat2 = 2;
    EXPECT_EQ(player.GetUpgradePrice(1, 1, metadata, 1), 19);
    player.EnableChallengeMode();
    // The doubling comes after the truncated steps are added: 2 x 34 = 68.
    EXPECT_EQ(player.GetUpgradePrice(0, 2, metadata, 1), 68);
}

TEST(MyFranchisePlayerTest, HugePricesSaturateInsteadOfOverflowing) {
    MyFranchisePlayer player;
    const MyPlayerMetadata steep = Prices(1000, 10.0);
    // Thirty steps at ten times the price each go far beyond int. Neither the factor of 1.5 nor
    // the doubling in challenge mode may push the capped result past the limit.
    EXPECT_EQ(player.GetUpgradePrice(0, 30, steep, 1), INT_TOP);
    EXPECT_EQ(player.GetUpgradePrice(0, 30, steep, 1.5), INT_TOP);
    player.EnableChallengeMode();
    EXPECT_EQ(player.GetUpgradePrice(0, 30, steep, 1), INT_TOP);
    // A coefficient that makes a step infinite or not a number costs the most, never an undefined cast.
    EXPECT_EQ(player.GetUpgradePrice(0, 1, Prices(1000, std::numeric_limits<double>::infinity()), 1),
              INT_TOP);
}

TEST(MyFranchisePlayerTest, TrainingStopsAt99AndChargesOnlyTheStepsTaken) {
    // With a flat price of 10 a step, going from 95 to 99 takes four of the ten steps asked for
    // and costs 40, which leaves 960 of the 1000 points.
    const MyPlayerMetadata metadata = Prices(10, 1.0);
    MyFranchisePlayer player;
    player.FranchisePoints = 1000;
    player.Stat1 = 95;
    player.TrainPlayer(0, 10, metadata, false);
    EXPECT_EQ(player.Stat1, 99);
    EXPECT_EQ(player.FranchisePoints, 960);
    EXPECT_EQ(player.FollowersCount, 1);

    // At 99 there is no step left to take, so a second attempt must not charge anything.
    player.TrainPlayer(0, 5, metadata, false);
    EXPECT_EQ(player.Stat1, 99);
    EXPECT_EQ(player.FranchisePoints, 960);

    // A new record cannot pay for five steps, so the stat stays at 1: training is refused as a
    // whole.
    MyFranchisePlayer poor;
    poor.TrainPlayer(2, 5, metadata, false);
    EXPECT_EQ(poor.Stat3, 1);
    EXPECT_EQ(poor.FollowersCount, 1) << "the first follower comes with the first attempt";

    // Free training lifts the stat from 1 to 41 without any points, but unlike a paid attempt it
    // brings no follower.
    MyFranchisePlayer free;
    free.TrainPlayer(3, 40, metadata, true);
    EXPECT_EQ(free.Stat4, 41);
    EXPECT_EQ(free.FollowersCount, 0);
}

TEST(MyFranchisePlayerTest, TheFirstItemIsEquippedAndOnlyOwnedItemsCanBe) {
    MyPlayerItem cap;
    cap.Id = "CAP";
    MyPlayerItem bat;
    bat.Id = "BAT";
    bat.Rarity = Rarity::Rare;
    MyFranchisePlayer player;
    // 10000 points are too few for a Rare item at 80000, but enough for the cap at its deal price
    // of 7200.
    player.FranchisePoints = 10000;
    EXPECT_FALSE(player.BuyItem(bat, false, false));
    EXPECT_TRUE(player.BuyItem(cap, false, true));
    EXPECT_EQ(player.FranchisePoints, 10000 - 7200);
    EXPECT_EQ(player.CurrentItemId, "CAP");
    // The bat is not owned yet, so equipping it must leave the cap in place.
    player.EquipItem(bat);
    EXPECT_EQ(player.CurrentItemId, "CAP");
    EXPECT_TRUE(player.BuyItem(bat, true, false));
    EXPECT_EQ(player.FranchisePoints, 10000 - 7200) << "a forced purchase is a gift";
    player.EquipItem(bat);
    EXPECT_EQ(player.CurrentItemId, "BAT");
}

TEST(MyFranchisePlayerTest, ASponsorLevelRisesEachSeasonToTenAndAllowsANewSponsorFromTwo) {
    MyFranchisePlayer player;
    // A season that ends without a sponsor must leave the level at -1 but still ask for a
    // contract.
    player.OnSeasonEnd();
    EXPECT_EQ(player.SponsorLevel, -1) << "no sponsor, no level";
    EXPECT_TRUE(player.HasToNegotiateContract);
    MyPlayerSponsor sponsor;
    sponsor.Id = "SPN";
    player.SignWithSponsor(sponsor);
    EXPECT_EQ(player.SponsorLevel, 1);
    EXPECT_FALSE(player.CanSignWithNewSponsor());
    player.OnSeasonEnd();
    EXPECT_TRUE(player.CanSignWithNewSponsor());
    // The level stands at 2 here, so twelve more seasons would bring it to 14 if nothing held it
    // at the maximum.
    for (int season = 0; season < 12; ++season)
        player.OnSeasonEnd();
    EXPECT_EQ(player.SponsorLevel, MyFranchisePlayer::MAX_SPONSOR_LEVEL);
}

TEST(MyFranchisePlayerTest, APowerNeedsMoreTrainingAtEachLevel) {
    MyPlayerPower slider;
    slider.Id = "SLIDER";
    slider.TrainingPerLevel = 3;
    MyFranchisePlayer player;
    int trainings = 0;
    // The loop counts only the calls that return false. The call that completes the level ends it
    // uncounted, hence the + 1 in the check.
    while (!player.TrainPower(slider))
        ++trainings;
    EXPECT_EQ(trainings + 1, 3);
    trainings = 0;
    while (!player.TrainPower(slider))
        ++trainings;
    // The second level takes twice the training of the first: 3 x 2 = 6, counted afresh from the
    // level-up.
    EXPECT_EQ(trainings + 1, 6);
    EXPECT_EQ(player.GetPowerLevel("SLIDER"), 2);
}

TEST(MyFranchisePlayerTest, TheSavedRecordComesBackWhole) {
    // The fields set here cover different kinds of data, among them numbers, text, a list of
    // nested records and a map, since each has to survive the saved form.
    auto player = std::make_shared<MyFranchisePlayer>("P1");
    player->Stat3 = 57;
    player->FranchisePoints = 4321;
    player->UnlockBadge("B1");
    player->SponsorId = "SPN";
    player->SponsorLevel = 3;
    MyPlayerFriend nadia;
    nadia.Name = "Nadia";
    nadia.Wins = 2;
    player->ListCustomFriends.push_back(nadia);
    player->mapPowerIdAndLevel["SLIDER"] = 2;
    // 6.333 has no exact binary form, so saving it in single precision would change it enough to
    // fail the check below.
    player->LastGameStats1 = 6.333;
    player->FollowersCount = 1500.5;
    player->RivalPlayerId = "R1";
    const MyFranchisePlayer back = test::RoundTrip(*player);
    EXPECT_EQ(back.PlayerId, "P1");
    EXPECT_EQ(back.Stat3, 57);
    EXPECT_EQ(back.FranchisePoints, 4321);
    EXPECT_EQ(back.LastUnlockedBadge, "B1");
    EXPECT_EQ(back.SponsorLevel, 3);
    ASSERT_EQ(back.ListCustomFriends.size(), 1u);
    EXPECT_EQ(back.ListCustomFriends[0].Name, "Nadia");
    EXPECT_EQ(back.ListCustomFriends[0].Wins, 2);
    // The restored record is const, so the map is read with at(), which throws if the power was
    // lost instead of adding an empty entry.
    EXPECT_EQ(back.mapPowerIdAndLevel.at("SLIDER"), 2);
    EXPECT_DOUBLE_EQ(back.LastGameStats1, 6.333);
    EXPECT_DOUBLE_EQ(back.FollowersCount, 1500.5);
    EXPECT_EQ(back.RivalPlayerId, "R1");
}

} // namespace
} // namespace xb
