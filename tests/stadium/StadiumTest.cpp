/*
 * Checks how a stadium's own record changes: money, building, menu, jersey sales, visitors' needs,
 * guests and the season end, plus the stars of a food. The first tests use a bare Stadium. Those
 * built on StadiumWithCatalogue first load a catalogue into the shared engine, because methods
 * such as BuildExtension and AddGamePlayed take no catalogue argument and still depend on its
 * shops and populations. Where chance plays a part, the generator is seeded right before the call
 * under test. Expected values are worked out from the small catalogue, so changing its numbers
 * changes the results here.
 */
#include "stadium/Stadium.h"

#include "StadiumFixture.h"
#include "model/RandomExtension.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballTeam.h"
#include "stadium/StadiumGuest.h"
#include "support/SeededRolls.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

using Price = Stadium::StadiumPrice;
using Category = StadiumFood::FoodCategory;
using BonusType = StadiumGuest::StadiumGuestBonusType;

TEST(StadiumRecord, ANewStadiumStartsSmallWithMediumPrices) {
    // The constructor draws the number of season ticket holders at random. Fifty seeds check that
    // it stays from 900 to 1099 and that no other field listed here varies with it.
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        RandomExtension::Seed(seed);
        const Stadium stadium("team-1", "Harbor Park");
        EXPECT_EQ(stadium.TeamId, "team-1");
        EXPECT_EQ(stadium.Name, "Harbor Park");
        EXPECT_DOUBLE_EQ(stadium.Money, 7.0);
        EXPECT_EQ(stadium.Size, 0);
        EXPECT_EQ(stadium.FoodPrice, Price::MEDIUM);
        EXPECT_EQ(stadium.ShoppingPrice, Price::MEDIUM);
        EXPECT_EQ(stadium.TicketsPrice, Price::MEDIUM);
        EXPECT_EQ(stadium.SpecialtyFoodItem, -1);
        EXPECT_GE(stadium.SeasonTicketHolders, 900);
        EXPECT_LT(stadium.SeasonTicketHolders, 1100);
        EXPECT_EQ(stadium.TrendyFood, Category::Burger);
        EXPECT_EQ(stadium.UntrendyFood, Category::Sandwiches);
        EXPECT_EQ(stadium.ToString(), "team-1 - Harbor Park");
    }
}

TEST(StadiumRecord, MoneyNeverGoesBelowZeroAndOnlyGamesAreEarnings) {
    Stadium stadium("t", "Park");
    stadium.Money = 20;
    // The balance stops at 0 instead of reaching -30, and the loss is not remembered: the next
    // 12.5 counts in full.
    stadium.AddMoney(-50, false);
    EXPECT_DOUBLE_EQ(stadium.Money, 0);
    EXPECT_TRUE(stadium.ListSeasonEarnings.empty());
    // The second argument marks money from a game, which is also entered in the season's earnings.
    stadium.AddMoney(12.5, true);
    EXPECT_DOUBLE_EQ(stadium.Money, 12.5);
    EXPECT_EQ(stadium.ListSeasonEarnings, std::vector<double>{12.5});
}

// Capacity grows by 10000 and the shop limit by 10 with each size. Size 4 still has a price in the
// table, so a caller must ask CanBuildExtension and not infer from the price that another step
// exists.
TEST(StadiumRecord, SizeSetsExtensionPriceAndCapacity) {
    const struct {
        int size;
        double price;
        int maxAttendance;
    } cases[] = {
        {0, 700, 20000}, {1, 10000, 30000}, {2, 300000, 40000}, {3, 1000000, 50000}, {4, 3000000, 60000}};
    for (const auto& c : cases) {
        Stadium stadium("t", "Park");
        stadium.Size = c.size;
        EXPECT_DOUBLE_EQ(stadium.GetExtensionPrice(), c.price) << c.size;
        EXPECT_EQ(stadium.GetMaxAttendance(), c.maxAttendance) << c.size;
        EXPECT_EQ(stadium.CanBuildExtension(), c.size < 4) << c.size;
        EXPECT_EQ(stadium.GetMaxShopsCount(), 10 + 10 * c.size);
    }
}

TEST(StadiumRecord, AverageOfThePriceLevels) {
    const struct {
        Price food, tickets, shopping, average;
    } cases[] = {{Price::LOW, Price::LOW, Price::HIGH, Price::LOW},
                 {Price::LOW, Price::MEDIUM, Price::HIGH, Price::MEDIUM},
                 {Price::MEDIUM, Price::MEDIUM, Price::MEDIUM, Price::MEDIUM},
                 {Price::HIGH, Price::HIGH, Price::HIGH, Price::MEDIUM}};
    for (const auto& c : cases) {
        Stadium stadium("t", "Park");
        stadium.FoodPrice = c.food;
        stadium.TicketsPrice = c.tickets;
        stadium.ShoppingPrice = c.shopping;
        EXPECT_EQ(stadium.GetAveragePrice(), c.average);
    }
}

TEST(StadiumRecord, PurchasesNeedTheMoney) {
    Stadium stadium("t", "Park");
    stadium.Money = 10;
    StadiumShop shop;
    shop.Id = 3;
    // Half a unit short: the purchase is dropped whole, with neither the shop added nor the
    // building flag set.
    stadium.BuildShop(shop, 10.5);
    EXPECT_TRUE(stadium.ListShops.empty());
    EXPECT_FALSE(stadium.IsBuilding);
    // Money equal to the price is enough and leaves exactly 0.
    stadium.BuildShop(shop, 10);
    EXPECT_EQ(stadium.ListShops, std::vector<std::int32_t>{3});
    EXPECT_TRUE(stadium.IsBuilding);
    EXPECT_DOUBLE_EQ(stadium.Money, 0);

    StadiumEvent concert;
    concert.Price = 5;
    // With nothing left, the price of 5 cannot be paid and no event is booked.
    stadium.OrganizeEvent(concert);
    EXPECT_FALSE(stadium.UpcomingEvent);
    // One below the 700 for the first extension, so neither size nor money may change.
    stadium.Money = 699;
    stadium.BuildExtension();
    EXPECT_EQ(stadium.Size, 0);
    EXPECT_DOUBLE_EQ(stadium.Money, 699);
}

TEST(StadiumRecord, MenuKeepsTheFirstFiveInOrder) {
    Stadium stadium("t", "Park");
    // The menu has five places, so 2, 7 and 4 are dropped. The given order is kept, not sorted.
    stadium.ReorganizeMenu({8, 3, 5, 1, 9, 2, 7, 4});
    EXPECT_EQ(stadium.ListFoodItems, (std::vector<std::int32_t>{8, 3, 5, 1, 9}));
    // The new list replaces the old menu and is not added to it.
    stadium.ReorganizeMenu({6});
    EXPECT_EQ(stadium.ListFoodItems, std::vector<std::int32_t>{6});
}

TEST(StadiumRecord, JerseySalesOfTheTeamBestSellerFirst) {
    BaseballTeam team("Portland", "Comets", "#112233");
    const auto batter = [](const std::string& id) {
        auto player = std::make_shared<BaseballBatter>();
        player->Id = id;
        return player;
    };
    const auto first = batter("marsh");
    const auto second = batter("vale");
    const auto third = batter("oakes");
    team.AddNewPlayer(first, false);
    team.AddNewPlayer(second, false);
    team.AddNewPlayer(third, false);

    Stadium stadium("t", "Park");
    stadium.AddPlayerJerseySales(first->Id, 40);
    stadium.AddPlayerJerseySales("traded-away", 500);
    stadium.AddPlayerJerseySales(second->Id, 90);
    stadium.AddPlayerJerseySales(third->Id, 90);
    // A second sale for the same player adds to his entry: 40 + 10 = 50.
    stadium.AddPlayerJerseySales(first->Id, 10);
    stadium.AddGenericJerseySales(7);

    // 50 + 500 + 90 + 90 + 7 = 737: the total still counts the player who left and the generic
    // jerseys, while the list below has only the team's present players.
    EXPECT_EQ(stadium.GetTotalJerseySales(), 737);
    const auto sales = stadium.GetSpecialPlayerJerseySalesMap(team);
    ASSERT_EQ(sales.size(), 3u);
    // Both sold 90, and the tie keeps the order in which they were added.
    EXPECT_EQ(sales[0].first->Id, second->Id);
    EXPECT_EQ(sales[1].first->Id, third->Id);
    EXPECT_EQ(sales[2].first->Id, first->Id);
    EXPECT_EQ(sales[2].second, 50);
}

// Adds nothing to its base. It gives these tests a suite of their own with the catalogue loaded.
class StadiumWithCatalogue : public test::StadiumCatalogueTest {};

TEST_F(StadiumWithCatalogue, ExtensionDemolishesShopsButKeepsDecorations) {
    Stadium stadium("t", "Park");
    stadium.Money = 1000;
    // Shops and decorations are mixed on purpose: 4 and 5 must survive in their order while 1, 2
    // and 3 go.
    stadium.ListShops = {1, 4, 2, 3, 5};
    stadium.ListFoodItems = {1, 2};
    stadium.SpecialtyFoodItem = 2;
    stadium.UnlockedShopsSpots = 3;
    // Work already under way does not block the extension. The flag is cleared along with the
    // demolished shops.
    stadium.IsBuilding = true;

    stadium.BuildExtension();

    EXPECT_EQ(stadium.Size, 1);
    EXPECT_DOUBLE_EQ(stadium.Money, 300);
    EXPECT_EQ(stadium.ListShops, (std::vector<std::int32_t>{4, 5}));
    // The menu and the specialty go with the food shops, and -1 means that there is no specialty.
    EXPECT_TRUE(stadium.ListFoodItems.empty());
    EXPECT_EQ(stadium.SpecialtyFoodItem, -1);
    // Bought spots do not carry over to the larger park.
    EXPECT_EQ(stadium.UnlockedShopsSpots, 0);
    EXPECT_FALSE(stadium.IsBuilding);
}

TEST_F(StadiumWithCatalogue, ShoppingRatingAddsTheMemorabiliaLevels) {
    Stadium stadium("t", "Park");
    stadium.ListShops = {1, 2, 3, 4};
    // Shop 2 brings level 0 and shop 3 level 1, hence 1.
    EXPECT_EQ(stadium.GetShoppingRating(*catalogue), 1);
}

// The tourists want 2 memorabilia shops per step and size 0 is already one step, so size 1 wants
// 4. Four shops give 100, six give 150 since the level is not capped, and one of the 2 wanted at
// size 0 gives 50. Food shops and decorations do not count.
TEST_F(StadiumWithCatalogue, ShopNeedFollowsTheShopsPerSizeStep) {
    const auto& tourists = catalogue->ListStadiumPopulationMetadatas[0];
    const struct {
        int size;
        std::vector<std::int32_t> shops;
        int level;
    } cases[] = {{1, {2, 3, 6, 7}, 100}, {1, {2, 3, 6, 7, 8, 9}, 150}, {0, {2}, 50}, {0, {1, 4}, 0}};
    for (const auto& c : cases) {
        Stadium stadium("t", "Park");
        stadium.Size = c.size;
        stadium.ListShops = c.shops;
        EXPECT_EQ(tourists.GetShopNeedLevel(stadium), c.level) << c.shops.size();
    }
}

// A need of 0 would otherwise be a division by zero. It is reported as met, even with nothing
// built.
TEST_F(StadiumWithCatalogue, ANeedOfNothingIsMet) {
    StadiumPopulationMetadata modest;
    modest.ShopNeedsPerLevel = 0;
    modest.MonumentsNeedsPerLevel = 0;
    modest.FoodNeedPerLevel = 0;
    Stadium stadium("t", "Park");
    stadium.Size = 2;
    EXPECT_EQ(modest.GetShopNeedLevel(stadium), StadiumPopulationMetadata::NEED_MET);
    EXPECT_EQ(modest.GetMonumentsNeedLevel(stadium), StadiumPopulationMetadata::NEED_MET);
    EXPECT_EQ(modest.GetFoodNeedLevel(stadium), StadiumPopulationMetadata::NEED_MET);
}

TEST_F(StadiumWithCatalogue, TouristsAverageTheirFourNeeds) {
    const auto& tourists = catalogue->ListStadiumPopulationMetadatas[0];
    Stadium stadium("t", "Park");
    stadium.ListShops = {2, 4};
    // The sandwich is out of fashion: 0.75 of its 4 points, of the 5 wanted.
    stadium.ListFoodItems = {2};
    EXPECT_EQ(tourists.GetFoodNeedLevel(stadium), 60);
    // Shops 50, decorations 100, and the event need starts at 50.
    EXPECT_EQ(stadium.GetTouristAverageNeed(tourists), (60 + 50 + 100 + 50) / 4);
    // Records the current average of 260 / 4 = 65, the only value so far, so the overall value
    // equals it.
    stadium.AddTouristDailyValue(tourists);
    EXPECT_EQ(stadium.GetOverallTouristsValue(), 65);

    // A size-0 park gets no guest, however content the tourists are.
    EXPECT_EQ(stadium.GetProbabilityToHaveGuest(&tourists), 0);
    // These needs add up to 155, and a quarter of that truncates to 38. A tenth of it truncates to
    // 3, and with 1 added the chance is 4.
    stadium.Size = 1;
    // Needs of 30, 25, 50 and 50 at the larger size.
    EXPECT_EQ(stadium.GetProbabilityToHaveGuest(&tourists), 1 + 38 / 10);
}

TEST_F(StadiumWithCatalogue, EventNeedHoldsThenFallsGameByGame) {
    Stadium stadium("t", "Park");
    StadiumEvent concert;
    concert.FansPoints = 3;
    concert.FamilyPoints = 2;
    stadium.UpcomingEvent = std::make_shared<StadiumEvent>(concert);
    // The ended event moves from UpcomingEvent to LastEvent and its points go to the food scores,
    // which start at 0.
    stadium.OnEventEnded();
    EXPECT_FALSE(stadium.UpcomingEvent);
    ASSERT_TRUE(stadium.LastEvent);
    EXPECT_EQ(stadium.FoodFansPoints, 3);
    EXPECT_EQ(stadium.FoodFamilyPoints, 2);

    // The event lifts the need to 100. The catalogue holds it for 2 games and then takes off 30
    // per game. The last step from 10 stops at 0 and does not go to -20.
    std::vector<int> needs;
    for (int game = 0; game < 6; ++game) {
        stadium.AddGamePlayed("day", "game");
        needs.push_back(stadium.GetPopulationDataById(0).EventNeed);
    }
    EXPECT_EQ(needs, (std::vector<int>{100, 100, 70, 40, 10, 0}));
    EXPECT_EQ(stadium.LastGameGamescoreId, "game");
}

TEST_F(StadiumWithCatalogue, SeasonEndClearsTheSeasonAndKeepsTheRest) {
    Stadium stadium("t", "Park");
    stadium.Money = 55;
    stadium.ListShops = {1};
    stadium.ListFoodItems = {1, 2};
    stadium.ListAwards = {Stadium::AWARD_BEST_FOOD};
    stadium.UpcomingEvent = std::make_shared<StadiumEvent>();
    stadium.LastEvent = std::make_shared<StadiumEvent>();
    stadium.Chef = std::make_shared<StadiumChef>();
    stadium.StadiumGuestId = "GUEST01";
    stadium.AddAttendance(18000);
    // A game earning, so it must vanish from the season's list while the money stays: 55 + 3 = 58.
    stadium.AddMoney(3, true);
    stadium.AddPlayerJerseySales("p", 80);
    stadium.FoodFansPoints = 9;

    stadium.OnSeasonEnded();

    EXPECT_TRUE(stadium.ListSeasonAttendances.empty());
    EXPECT_TRUE(stadium.ListSeasonEarnings.empty());
    EXPECT_EQ(stadium.GetTotalJerseySales(), 0);
    EXPECT_EQ(stadium.FoodFansPoints, 0);
    EXPECT_TRUE(stadium.StadiumGuestId.empty());
    EXPECT_FALSE(stadium.LastEvent);
    // The season's menu is kept as the list of foods the visitors are weary of.
    EXPECT_EQ(stadium.ListLassitudeFoodItems, (std::vector<std::int32_t>{1, 2}));
    // The hold is back at 7, not at the 2 of the catalogue's tourists.
    EXPECT_EQ(stadium.GetPopulationDataById(0).DaysBeforeEventNeedDecay, 7);
    EXPECT_DOUBLE_EQ(stadium.Money, 58);
    // What belongs to the next season stays: the booked event, the chef, the money and the awards.
    EXPECT_TRUE(stadium.UpcomingEvent);
    EXPECT_TRUE(stadium.Chef);
    EXPECT_EQ(stadium.GetAwardsCount(Stadium::AWARD_BEST_FOOD), 1);
}

TEST_F(StadiumWithCatalogue, AGuestActsOnlyThroughItsOwnBonus) {
    // The stadium stores only the guest's id, so a guest has to be in the catalogue before his
    // bonus can be found.
    const auto guest = [&](const std::string& id, BonusType type, float value) {
        auto person = std::make_shared<StadiumGuest>();
        person->Id = id;
        person->BonusType = type;
        person->BonusValue = value;
        catalogue->ListPotentialGuests.push_back(person);
    };
    guest("crowd", BonusType::ATTENDANCE, 2500);
    guest("share", BonusType::ATTENDANCE_PERCENTAGE, 0.1f);
    guest("tourist food", BonusType::FOOD_TOURISTS_BONUS, 0.3f);
    guest("shops", BonusType::SHOPPING_OVERALL_BONUS, 0.15f);

    Stadium stadium("t", "Park");
    // Without a guest every bonus is 0.
    EXPECT_EQ(stadium.GetGuestAttendanceBonus(*catalogue, 10000), 0);
    stadium.StadiumGuestId = "crowd";
    // A fixed number of visitors, whatever the attendance passed in. The percentage guest below
    // gives 10000 x 0.1 = 1000 instead.
    EXPECT_EQ(stadium.GetGuestAttendanceBonus(*catalogue, 10000), 2500);
    stadium.StadiumGuestId = "share";
    EXPECT_EQ(stadium.GetGuestAttendanceBonus(*catalogue, 10000), 1000);
    EXPECT_FLOAT_EQ(stadium.GetGuestShoppingMoneyPercentageBonus(*catalogue), 0);
    stadium.StadiumGuestId = "tourist food";
    EXPECT_FLOAT_EQ(stadium.GetGuestFoodBonus(*catalogue, 0), 0.3f);
    // The tourists' bonus applies to population 0 only, so a query for no particular population
    // gets nothing.
    EXPECT_FLOAT_EQ(stadium.GetGuestFoodBonus(*catalogue, StadiumEngine::NO_POPULATION), 0);
    stadium.StadiumGuestId = "shops";
    EXPECT_FLOAT_EQ(stadium.GetGuestShoppingMoneyPercentageBonus(*catalogue), 0.15f);
    EXPECT_FLOAT_EQ(stadium.GetGuestEventPercentageBonus(*catalogue), 0);
    // An id that the catalogue does not know gives no bonus and must not fail.
    stadium.StadiumGuestId = "gone from the catalogue";
    EXPECT_EQ(stadium.GetGuestAttendanceBonus(*catalogue, 10000), 0);
}

TEST_F(StadiumWithCatalogue, AGuestComesOnARollBelowTheChance) {
    auto guest = std::make_shared<StadiumGuest>();
    guest->Id = "GUEST01";
    const std::vector<std::shared_ptr<StadiumGuest>> guests = {guest};
    const auto& tourists = catalogue->ListStadiumPopulationMetadatas[0];
    Stadium stadium("t", "Park");
    stadium.Size = 2;
    const int chance = stadium.GetProbabilityToHaveGuest(&tourists);
    // The rolls below use chance and chance - 1, and the lower one has to stay above 0.
    ASSERT_GT(chance, 1);

    // Seeds the generator so that the next roll is this number. A roll equal to the chance brings
    // nobody.
    test::SeedForRolls({chance});
    stadium.ManageSpecialGuests(guests, false, true, &tourists, nullptr);
    EXPECT_TRUE(stadium.StadiumGuestId.empty());
    // Seeded again because the call above has used up its roll. One below the chance is the
    // highest roll that brings the guest.
    test::SeedForRolls({chance - 1});
    stadium.ManageSpecialGuests(guests, false, true, &tourists, nullptr);
    EXPECT_EQ(stadium.StadiumGuestId, "GUEST01");

    // A size-0 park has a chance of 0, so even a roll of 1 is not below it.
    Stadium small("u", "Lot");
    test::SeedForRolls({1});
    small.ManageSpecialGuests(guests, false, true, &tourists, nullptr);
    EXPECT_TRUE(small.StadiumGuestId.empty());
}

// The stars are the truncated average of the groups that count: two without tourists, three with
// them. So 1, 1 and 3 give 5 / 3 = 1, 1, 1 and 4 give 2, and a tourist value of 7 changes nothing
// while tourists are disabled.
TEST(StadiumFood, StarsFromTheAppeal) {
    const struct {
        int fans, family, tourists;
        bool areTouristsEnabled;
        int stars;
    } cases[] = {{2, 2, 0, false, 2}, {1, 1, 0, false, 1}, {1, 1, 7, true, 3}, {3, 3, 0, false, 3},
                 {1, 1, 3, true, 1},  {1, 1, 4, true, 2},  {1, 1, 7, false, 1}};
    for (const auto& c : cases) {
        StadiumFood food;
        food.FansValue = c.fans;
        food.FamilyValue = c.family;
        food.TouristValue = c.tourists;
        EXPECT_EQ(food.GetStars(c.areTouristsEnabled), c.stars) << c.fans << c.family << c.tourists;
    }
}

} // namespace
} // namespace xb
