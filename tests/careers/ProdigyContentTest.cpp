// The shipped prodigy tuning: everything the career's rules and screens read
// is there and in range.

#include "careers/ProdigyMetadata.h"
#include "model/JsonConverter.h"
#include "model/Resources.h"
#include "support/TestEnvironment.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace xb::test {
namespace {

// Loads the shipped tuning anew for each test, so the tests share no state. The root is set before
// the load because the resource path is resolved against it.
class ProdigyContentTest : public ::testing::Test {
protected:
    ProdigyContentTest() {
        Resources::SetRoot(AssetsDir());
        metadata = JsonConverter::FromResFile<ProdigyMetadata>(ProdigyMetadata::RESOURCE_PATH);
    }
    // Resolves the path the way resources are looked up and reports the path itself on failure, so
    // a missing file can be found from the message.
    static void ExpectPicture(const std::string& path) {
        EXPECT_TRUE(std::filesystem::is_regular_file(Resources::Resolve(path))) << path;
    }
    ProdigyMetadata metadata;
};

TEST_F(ProdigyContentTest, EveryRarityHasItemsForPitchersAndBatters) {
    // Five rarities, 0 to 4, are checked for two roles, which makes ten combinations that each
    // need an enabled item.
    for (int rarity = 0; rarity <= 4; ++rarity)
        for (const bool pitcher : {true, false}) {
            const bool found = std::any_of(metadata.ListEquipments.begin(), metadata.ListEquipments.end(), [&](const auto& item) {
                // Disabled items do not count, and an item marked for both roles counts for both.
                return item.IsEnabled && static_cast<int>(item.Rarity) == rarity &&
                       (pitcher ? item.IsForPitchers : item.IsForBatters);
            });
            EXPECT_TRUE(found) << "rarity " << rarity << (pitcher ? " for pitchers" : " for batters");
        }
    // The item a new prodigy starts with must exist in the catalogue.
    ASSERT_TRUE(metadata.GetEquipmentById(metadata.InitialItemId));
    for (const auto& item : metadata.ListEquipments) {
        EXPECT_FALSE(item.Name.empty());
        // The lookup returns a pointer into the list, so comparing addresses finds duplicates:
        // with two items under one Id, at least one of them gets the other's address back.
        EXPECT_EQ(metadata.GetEquipmentById(item.Id), &item) << "two items share " << item.Id;
    }
}

TEST_F(ProdigyContentTest, PricesRatesAndCurvesAreInRange) {
    // The rates climb strictly from legendary to uncommon, above 0 and up to 100, so no two
    // rarities share a rate.
    EXPECT_LT(0, metadata.DropRateLegendary);
    EXPECT_LT(metadata.DropRateLegendary, metadata.DropRateEpic);
    EXPECT_LT(metadata.DropRateEpic, metadata.DropRateRare);
    EXPECT_LT(metadata.DropRateRare, metadata.DropRateUncommon);
    EXPECT_LE(metadata.DropRateUncommon, 100);
    const int prices[] = {metadata.EquipmentCommonPrice, metadata.EquipmentUncommonPrice, metadata.EquipmentRarePrice,
                          metadata.EquipmentEpicPrice, metadata.EquipmentLegendaryPrice};
    // Prices may repeat from one rarity to the next but must not fall. With the first above zero,
    // the others are too.
    EXPECT_TRUE(std::is_sorted(std::begin(prices), std::end(prices)));
    EXPECT_GT(prices[0], 0);
    EXPECT_GT(metadata.PriceToRefreshShop, 0);
    EXPECT_GT(metadata.EquipmentHoursBetweenRefresh, 0);
    EXPECT_GT(metadata.TimeBetweenGames, 0);
    EXPECT_GT(metadata.DaysInSeason, 0);
    // A training's price and its skill points are matched by position, so both lists need the same
    // three entries.
    EXPECT_EQ(metadata.ListTrainingPrices.size(), 3u);
    EXPECT_EQ(metadata.ListTrainingSkillsPoints.size(), 3u);
    // A new prodigy can afford its first upgrade, and no level is free.
    const int secondLevel = static_cast<int>(metadata.SkillPricesCurve.Evaluate(0.02) * 1000);
    // The cast cuts off the fraction, so a curve value of 0.0009 would give 0.9 and end as a free
    // level.
    EXPECT_GT(secondLevel, 0);
    // 25 is the number of skill points a prodigy has to spend at the start.
    EXPECT_LE(secondLevel, 25);
    // It takes at least two keys for a curve to change between them.
    for (const auto* curve : {&metadata.SimulationScoringCurve, &metadata.RewardProdigyPointsCurve,
                              &metadata.RewardSkillsPointsCurve})
        EXPECT_GE(curve->Keys.size(), 2u);
}

TEST_F(ProdigyContentTest, TextsEventsAndSummerChoicesAreVaried) {
    EXPECT_GE(metadata.ListEndHighSchoolMessages.size(), 5u);
    EXPECT_GE(metadata.ListEndUniversityYearMessages.size(), 5u);
    EXPECT_GE(metadata.ListEndProdigyMessages.size(), 5u);
    EXPECT_FALSE(metadata.HighSchoolName.empty());
    EXPECT_FALSE(metadata.SummerWorkoutChoice.Text.empty());
    EXPECT_GE(metadata.ListSummerChoices.size(), 3u);
    // Events are counted over all catalogues together, so a single catalogue may be short as long
    // as the total reaches five.
    std::size_t events = 0;
    for (const auto& catalogue : metadata.ListEventsMetadata)
        for (const auto& randomEvent : catalogue.ListEvents) {
            ++events;
            EXPECT_FALSE(randomEvent.Id.empty());
            EXPECT_FALSE(randomEvent.Title.empty());
            EXPECT_FALSE(randomEvent.Text.empty());
            // With fewer than two choices the player would have nothing to decide.
            EXPECT_GE(randomEvent.ListChoices.size(), 2u) << randomEvent.Id;
            for (const auto& choice : randomEvent.ListChoices) {
                EXPECT_FALSE(choice.Text.empty());
                // A choice without a reward would have no effect when picked.
                EXPECT_FALSE(choice.ListRewards.empty()) << randomEvent.Id;
            }
            ExpectPicture(randomEvent.Portrait);
        }
    EXPECT_GE(events, 5u);
}

TEST_F(ProdigyContentTest, EveryPictureIsShipped) {
    for (const auto* path : {&metadata.BatSprite, &metadata.HatSprite, &metadata.GloveSprite, &metadata.RankIcon0,
                             &metadata.RankIcon1, &metadata.RankIcon2, &metadata.RankIcon3})
        ExpectPicture(*path);
    // Seven characters is the length of a colour written as a hash sign and six digits, such as
    // #335577; only the length is checked here.
    for (const auto* colour : {&metadata.RarityColorCommon, &metadata.RarityColorUncommon, &metadata.RarityColorRare,
                               &metadata.RarityColorEpic, &metadata.RarityColorLegendary})
        EXPECT_EQ(colour->size(), 7u);
}

} // namespace
} // namespace xb::test
