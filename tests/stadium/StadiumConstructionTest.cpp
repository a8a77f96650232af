// Prices that grow with what a stadium owns, the extra shop spots, and the
// computer's purchases and menu.

#include "StadiumFixture.h"
#include "stadium/StadiumEngine.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace xb {
namespace {

// Fixture with round prices that are easy to follow by hand. A level 0 shop costs 100 and doubles
// per shop owned, a level 1 shop costs 1000 and triples, and a monument costs 200 and grows by
// half. The test bodies may still change the catalogue, for example by setting a coefficient to 1.
class Construction : public test::StadiumCatalogueTest {
protected:
    Construction() {
        IdleGenerator level0;
        level0.initialCost = 100;
        level0.coefficient = 2;
        IdleGenerator level1;
        level1.initialCost = 1000;
        level1.coefficient = 3;
        catalogue->ListGenerators = {level0, level1};
        catalogue->MonumentGenerator.initialCost = 200;
        catalogue->MonumentGenerator.coefficient = 1.5;
    }

    // The id must be in the catalogue, because the search result is dereferenced directly. The
    // reference points into ListShops, so it must not be kept across a push_back on that list.
    const StadiumShop& Shop(int id) const {
        return *std::find_if(catalogue->ListShops.begin(), catalogue->ListShops.end(),
                             [id](const StadiumShop& shop) { return shop.Id == id; });
    }

    Stadium stadium{"home", "Harbor Park"};
};

TEST_F(Construction, ShopPricesGrowWithTheShopsOfTheirLevel) {
    EXPECT_DOUBLE_EQ(engine.GetShopPrice(stadium, Shop(1)), 100);
    // Two of these three count for level 0, giving 100 * 2 * 2 = 400. None counts for level 1,
    // which stays at its initial 1000, and one raises the monument price to 300.
    stadium.ListShops = {1, 2, 4};
    EXPECT_DOUBLE_EQ(engine.GetShopPrice(stadium, Shop(6)), 100 * 2 * 2);
    EXPECT_DOUBLE_EQ(engine.GetShopPrice(stadium, Shop(3)), 1000);
    EXPECT_DOUBLE_EQ(engine.GetMonumentPrice(stadium), 200 * 1.5);
}

TEST_F(Construction, AnExtraSpotCostsHalfTheNextShopOfTheStadiumsLevel) {
    stadium.ListShops = {1};
    // With one level 0 shop owned the next costs 200, and half of that is 100.
    EXPECT_EQ(engine.GetShopExtraSpotPrice(stadium), 100);
    // Size 3 in a catalogue whose highest level is 1.
    stadium.Size = 3;
    // The level is held at the catalogue's highest, 1, where nothing is owned yet: 1000 / 2 = 500.
    EXPECT_EQ(engine.GetShopExtraSpotPrice(stadium), 500);
}

TEST_F(Construction, AnExtraSpotNeedsMoreMoneyThanItsPrice) {
    // With no shops the spot costs 100 / 2 = 50. Having exactly that is refused, while 51 is
    // accepted and leaves 1.
    stadium.Money = 50;
    EXPECT_FALSE(engine.BuyExtraSpot(stadium));
    EXPECT_EQ(stadium.UnlockedShopsSpots, 0);
    EXPECT_DOUBLE_EQ(stadium.Money, 50);

    stadium.Money = 51;
    EXPECT_TRUE(engine.BuyExtraSpot(stadium));
    EXPECT_EQ(stadium.UnlockedShopsSpots, 1);
    EXPECT_DOUBLE_EQ(stadium.Money, 1);
    EXPECT_TRUE(stadium.ListSeasonEarnings.empty());

    stadium.Money = 1000;
    stadium.UnlockedShopsSpots = Stadium::MAX_UNLOCKABLE_SPOTS;
    EXPECT_FALSE(engine.BuyExtraSpot(stadium));
}

TEST_F(Construction, AComputerStadiumAtItsFullCapExtendsInsteadOfBuilding) {
    // A coefficient of 1 keeps the level 0 price at 100 however many shops are owned.
    catalogue->ListGenerators[0].coefficient = 1;
    for (int id = 10; id < 30; ++id) {
        StadiumShop shop;
        shop.Id = id;
        shop.Type = StadiumShop::ShopType::TYPE_MEMORABILIA;
        catalogue->ListShops.push_back(shop);
    }
    // Fifteen of the twenty added shops are owned, so there is still something left to build and
    // it is the cap that prevents it.
    for (int id = 10; id < 25; ++id)
        stadium.ListShops.push_back(id);
    stadium.UnlockedShopsSpots = Stadium::MAX_UNLOCKABLE_SPOTS;
    ASSERT_EQ(stadium.GetMaxShopsCount(), 15);
    stadium.Money = 1500;

    engine.AddNewShop(stadium, stadium.Money);

    EXPECT_EQ(stadium.Size, 1);
    // The extension took 700 of the 1500. It also clears the shops and the unlocked spots.
    EXPECT_DOUBLE_EQ(stadium.Money, 800);
    EXPECT_TRUE(stadium.ListShops.empty());
    EXPECT_EQ(stadium.UnlockedShopsSpots, 0);
}

TEST_F(Construction, AComputerStadiumBuildsBelowItsCapAndBuysASpotAtIt) {
    catalogue->ListGenerators[0].coefficient = 1;
    for (int id = 10; id < 14; ++id) {
        StadiumShop shop;
        shop.Id = id;
        shop.Type = StadiumShop::ShopType::TYPE_MEMORABILIA;
        catalogue->ListShops.push_back(shop);
    }
    stadium.ListShops = {1, 2, 6, 7, 8, 9, 10, 11, 12};
    stadium.Money = 1500;
    engine.AddNewShop(stadium, stadium.Money);
    EXPECT_EQ(stadium.ListShops.size(), 10u);
    EXPECT_TRUE(stadium.IsBuilding);

    // The balance is read again so that the check covers the second call alone. With ten shops
    // owned that call builds nothing and pays 100 / 2 = 50 for a spot.
    const double money = stadium.Money;
    engine.AddNewShop(stadium, stadium.Money);
    EXPECT_EQ(stadium.ListShops.size(), 10u);
    EXPECT_EQ(stadium.UnlockedShopsSpots, 1);
    EXPECT_DOUBLE_EQ(stadium.Money, money - 50);
}

TEST_F(Construction, TheComputerBuysOnlyWhatItsBudgetAndSizeAllow) {
    // One below the cheapest price, so neither call may buy.
    stadium.Money = 99;
    engine.AddNewShop(stadium, stadium.Money);
    engine.AddNewDecoration(stadium, stadium.Money);
    EXPECT_TRUE(stadium.ListShops.empty());

    // Enough for one monument at 200 but not for a second one at 300.
    stadium.Money = 250;
    engine.AddNewDecoration(stadium, stadium.Money);
    ASSERT_EQ(stadium.ListShops.size(), 1u);
    EXPECT_TRUE(Shop(stadium.ListShops.front()).IsDecoration());
    EXPECT_DOUBLE_EQ(stadium.Money, 50);
}

TEST_F(Construction, TheComputersMenuIsFiveOfItsTenHighestFoods) {
    // A reference, so that the foods are added to the catalogue's own shop and not to a copy.
    auto& foodShop = catalogue->ListShops.front();
    for (int id = 1; id <= 14; ++id)
        foodShop.ListUnlockedFoods.push_back(id);
    stadium.ListShops = {foodShop.Id};

    engine.ReorganizeStadiumMenu(stadium);

    ASSERT_EQ(stadium.ListFoodItems.size(), 5u);
    // The ten highest of the foods 1 to 14 are 5 to 14. The check is a lower bound, so it doesn't
    // depend on which five were picked.
    for (const int food : stadium.ListFoodItems)
        EXPECT_GE(food, 5);
}

} // namespace
} // namespace xb
