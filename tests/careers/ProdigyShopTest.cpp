/*
 * Checks the shop of a prodigy career: the rarity a roll gives, the offer drawn for a position,
 * prices and the weekend discount, buying, wearing and refreshing. Creating a character already
 * draws the first offer, so a test must set the clock and the tuning before Create when the offer
 * depends on them. The engine reads the same metadata object the test holds, and later edits to it
 * take effect at once. Stored reads the slot back to show that a change was saved.
 */
#include "careers/ProdigyFixture.h"

#include <algorithm>

namespace xb::test {
namespace {

using ProdigyShopTest = ProdigyTest;

// A rarity needs a roll strictly below its threshold. With the fixture's 5, 15, 35 and 65, a 4 is
// legendary, 5 is epic, 15 is rare, 35 is uncommon and 65 is common.
TEST_F(ProdigyShopTest, ARollEqualToAThresholdFallsOneRarity) {
    const std::pair<int, EquipmentRarity> cases[] = {
        {1, EquipmentRarity::LEGENDARY}, {4, EquipmentRarity::LEGENDARY}, {5, EquipmentRarity::EPIC},
        {15, EquipmentRarity::RARE},     {35, EquipmentRarity::UNCOMMON}, {64, EquipmentRarity::UNCOMMON},
        {65, EquipmentRarity::COMMON},   {100, EquipmentRarity::COMMON},
    };
    for (const auto& [roll, rarity] : cases) EXPECT_EQ(engine.GetRarityForRoll(roll), rarity) << roll;
}

TEST_F(ProdigyShopTest, TheWeekendShopHoldsAFifthDiscountedLegendary) {
    // The clock reads this member, so it has to move before Create draws the offer.
    now = SATURDAY_NOON;
    const auto& character = Create("CF");
    ASSERT_EQ(character.ListShopItemsId.size(), 5u);
    EXPECT_EQ(character.ListShopItemsId.back(), character.WeekendDiscountItemId);
    const auto* weekendItem = metadata->GetEquipmentById(character.WeekendDiscountItemId);
    ASSERT_TRUE(weekendItem);
    EXPECT_EQ(weekendItem->Rarity, EquipmentRarity::LEGENDARY);
    EXPECT_TRUE(engine.IsItemDiscounted(*weekendItem));
    // 85 % of the legendary price of 500.
    EXPECT_EQ(engine.GetItemPrice(*weekendItem), 425);
    EXPECT_EQ(character.NextShopRefreshTime, now + 6 * ProdigyEngine::HOUR_MS);
    EXPECT_EQ(engine.RefreshShopForPrice(), ProdigyEngine::RefreshResult::Weekend);
}

TEST_F(ProdigyShopTest, TheDiscountTruncatesInWholePoints) {
    // 0.85 as a binary fraction is a hair below; the price is the exact 85 %.
    for (const auto& [price, discounted] : {std::pair{100, 85}, {20, 17}, {333, 283}, {1, 0}, {600, 510}}) {
        metadata->EquipmentLegendaryPrice = price;
        auto& character = Create();
        // The clock stands on a Monday here: the discount follows the stored item id, not the day
        // on which the price is asked.
        character.WeekendDiscountItemId = "glove_4";
        EXPECT_EQ(engine.GetItemPrice(*metadata->GetEquipmentById("glove_4")), discounted) << price;
        engine.RestartGame();
    }
}

TEST_F(ProdigyShopTest, ALocalWeekendCountsInTheDevicesZone) {
    // Saturday 02:00 UTC is still Friday evening in New York.
    const std::int64_t saturdayEarly = UtcMs(std::chrono::year{2026} / 12 / 26, 2);
    EXPECT_TRUE(ProdigyEngine::IsWeekend(saturdayEarly));
    // Nests inside the fixture's UTC zone and puts it back at the end of the test. The later
    // check, at 08:00 UTC, is 03:00 on Saturday in New York.
    ScopedTimeZone newYork("America/New_York");
    EXPECT_FALSE(ProdigyEngine::IsWeekend(saturdayEarly));
    EXPECT_TRUE(ProdigyEngine::IsWeekend(saturdayEarly + 6 * ProdigyEngine::HOUR_MS));
}

TEST_F(ProdigyShopTest, ARarityWithoutAnItemForThePositionLeavesItsOfferOut) {
    // Every roll draws legendary; a pitcher has no legendary bat and no glove_4 here.
    metadata->DropRateLegendary = 101;
    // The bats are for batters only, so with this glove gone a pitcher has no legendary item left.
    // No lower rarity fills the gap: the offer stays empty.
    metadata->ListEquipments.erase(std::remove_if(metadata->ListEquipments.begin(), metadata->ListEquipments.end(),
                                                  [](const auto& item) { return item.Id == "glove_4"; }),
                                   metadata->ListEquipments.end());
    const auto& pitcher = Create("P");
    EXPECT_TRUE(pitcher.ListShopItemsId.empty());
    engine.RestartGame();
    const auto& batter = Create("LF");
    // The four offers are drawn independently, so the one legendary item left can fill them all.
    EXPECT_EQ(batter.ListShopItemsId, std::vector<std::string>(4, "bat_4"));
    // An item offered twice is listed once.
    ASSERT_EQ(engine.GetItemsAvailableInShop().size(), 1u);
}

TEST_F(ProdigyShopTest, BuyingTakesExactlyThePriceAndRefusesShortOrOwnedItems) {
    auto& character = Create();
    // A rare item costs 200, so 199 is one point short and 200 leaves exactly 0. A refused
    // purchase must leave the points as they were.
    const auto& rare = *metadata->GetEquipmentById("glove_2");
    character.ProdigyPoints = 199;
    EXPECT_FALSE(engine.BuyItem(rare));
    EXPECT_EQ(character.ProdigyPoints, 199);
    character.ProdigyPoints = 200;
    EXPECT_TRUE(engine.BuyItem(rare));
    EXPECT_EQ(character.ProdigyPoints, 0);
    character.ProdigyPoints = 500;
    EXPECT_FALSE(engine.BuyItem(rare));
    EXPECT_EQ(character.ProdigyPoints, 500);
    EXPECT_EQ(Stored()->ListOwnedItemsId, (std::vector<std::string>{"starter_glove", "glove_2"}));
}

TEST_F(ProdigyShopTest, WearingASecondGloveReplacesTheGloveAndKeepsTheBat) {
    auto& character = Create();
    engine.EquipItem(*metadata->GetEquipmentById("bat_1"));
    metadata->ListEquipments[0].Skill4Bonus = 1;
    // Skill indexes start at 0, so 3 reads Skill4Bonus. The 1 comes from the starter glove, worn
    // since creation; it drops to 0 once glove_3 takes its place.
    EXPECT_EQ(engine.GetItemsBonus(character, 3), 1);
    engine.EquipItem(*metadata->GetEquipmentById("glove_3"));
    EXPECT_EQ(character.ListEquipedItems, (std::vector<std::string>{"bat_1", "glove_3"}));
    engine.UnequipItem("bat_1");
    EXPECT_EQ(Stored()->ListEquipedItems, std::vector<std::string>{"glove_3"});
    EXPECT_EQ(engine.GetItemsBonus(character, 3), 0);
}

TEST_F(ProdigyShopTest, ThePaidRefreshDrawsANewOfferOnWeekdays) {
    auto& character = Create();
    character.ProdigyPoints = 19;
    EXPECT_EQ(engine.RefreshShopForPrice(), ProdigyEngine::RefreshResult::TooExpensive);
    character.ProdigyPoints = 20;
    // Half an hour passes so that the new refresh time differs from the one set at creation,
    // proving that the six hours restart at the payment.
    AdvanceMinutes(30);
    EXPECT_EQ(engine.RefreshShopForPrice(), ProdigyEngine::RefreshResult::Refreshed);
    EXPECT_EQ(character.ProdigyPoints, 0);
    EXPECT_EQ(character.NextShopRefreshTime, now + 6 * ProdigyEngine::HOUR_MS);
    // The lazy draw waits for the refresh time to pass.
    AdvanceMinutes(6 * 60);
    engine.GenerateShopItemsIfNeeded();
    // The time is now exactly equal and nothing is redrawn; a redraw would have moved it six hours
    // on. One minute later it does.
    EXPECT_EQ(character.NextShopRefreshTime, now);
    AdvanceMinutes(1);
    engine.GenerateShopItemsIfNeeded();
    EXPECT_EQ(character.NextShopRefreshTime, now + 6 * ProdigyEngine::HOUR_MS);
}

} // namespace
} // namespace xb::test
