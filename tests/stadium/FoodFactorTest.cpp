/*
 * Pins the multiplier that StadiumEngine::GetFoodFactor gives a dish for a stadium and a
 * population. Dishes are built by hand with a fixed super category, while trends and populations
 * come from the catalogue of the base fixture. The expected numbers show bonuses and penalties
 * being added to 1, not multiplied together.
 */
#include "StadiumFixture.h"
#include "stadium/StadiumEngine.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

using Category = StadiumFood::FoodCategory;

class FoodFactor : public test::StadiumCatalogueTest {
protected:
    // The super category is fixed to Dessert, so DessertSkill is the chef skill that counts in
    // these tests.
    StadiumFood Food(int id, Category category) const {
        StadiumFood food;
        food.Id = id;
        food.Category = category;
        food.SuperCategory = StadiumFood::FoodSuperCategory::Dessert;
        return food;
    }
};

// Dish 3 is both tiring and the specialty. Fans give it 1 - 0.2 + 0.1 = 0.9, while tourists stay
// at 0.8 because the specialty bonus does not reach them. Dish 4 as specialty, with no tiredness,
// gives 1.1.
TEST_F(FoodFactor, TrendsTirednessAndTheSpecialty) {
    Stadium stadium("t", "Park");
    stadium.ListLassitudeFoodItems = {3};
    stadium.SpecialtyFoodItem = 3;
    const int fans = StadiumEngine::NO_POPULATION;
    const int tourists = StadiumPopulationMetadata::POPULATION_TOURIST_ID;
    const struct {
        StadiumFood food;
        int population;
        float factor;
    } cases[] = {
        {Food(1, Category::Burger), fans, 1.25f},
        {Food(2, Category::Sandwiches), fans, 0.75f},
        {Food(4, Category::Tacos), fans, 1.0f},
        // Last season's dish tires the public even as the specialty.
        {Food(3, Category::Tacos), fans, 0.9f},
        {Food(3, Category::Tacos), tourists, 0.8f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(engine.GetFoodFactor(stadium, c.food, c.population), c.factor) << c.food.Id;

    stadium.SpecialtyFoodItem = 4;
    EXPECT_FLOAT_EQ(engine.GetFoodFactor(stadium, Food(4, Category::Tacos), fans), 1.1f);
}

TEST_F(FoodFactor, AChefAddsSpecialtyAndSkill) {
    Stadium stadium("t", "Park");
    stadium.Chef = std::make_shared<StadiumChef>();
    stadium.Chef->ListSpecialties = {Category::Tacos};
    stadium.Chef->DessertSkill = 80;
    // The matching specialty adds 0.05 and a dessert skill of 80 adds 0.08, giving 1.13.
    EXPECT_FLOAT_EQ(engine.GetFoodFactor(stadium, Food(4, Category::Tacos), StadiumEngine::NO_POPULATION),
                    1.0f + 0.05f + 0.08f);
}

TEST_F(FoodFactor, APopulationThatWantsAChefEatsNothingWithoutOne) {
    auto& gourmets = catalogue->ListStadiumPopulationMetadatas.emplace_back();
    gourmets.Id = 1;
    gourmets.RequireAChef = true;
    gourmets.CanHaveTheirOwnFoodTrend = true;
    Stadium stadium("t", "Park");
    stadium.GetPopulationDataById(1).TrendyFood = Category::Sushis;
    EXPECT_FLOAT_EQ(engine.GetFoodFactor(stadium, Food(5, Category::Sushis), 1), 0);

    stadium.Chef = std::make_shared<StadiumChef>();
    // With skill 0 and no specialties the chef adds nothing himself; his presence lifts the zero
    // and leaves the population's own trend factor.
    stadium.Chef->DessertSkill = 0;
    EXPECT_FLOAT_EQ(engine.GetFoodFactor(stadium, Food(5, Category::Sushis), 1),
                    gourmets.FoodTrendTrendyFactor);
}

} // namespace
} // namespace xb
