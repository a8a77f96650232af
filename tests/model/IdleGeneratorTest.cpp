/*
 * Checks the price and revenue arithmetic of a generator and how definitions are read from JSON.
 * The member functions use the generator's own Count, while the static ones take the level as an
 * argument.
 */
#include "model/IdleGeneratorsData.h"
#include "model/JsonConverter.h"

#include <gtest/gtest.h>
#include <limits>

namespace xb {
namespace {

// Builds a generator from the four values the formulas use; its other fields keep their defaults.
IdleGenerator Generator(int cost, double revenue, double coefficient, int count) {
    IdleGenerator generator;
    generator.initialCost = cost;
    generator.initialRevenue = revenue;
    generator.coefficient = coefficient;
    generator.Count = count;
    return generator;
}

TEST(IdleGenerator, PriceGrowsByTheCoefficientPerLevel) {
    const struct {
        int cost;
        double coefficient;
        int count;
        int price;
    } cases[] = {{10, 1.15, 3, 15}, {10, 1.15, 0, 10}, {8, 1.6, 1, 12}, {100, 1.0, 9, 100},
                 {100, 1.5, 0, 100}, {100, 1.5, 1, 150}, {100, 1.5, 2, 225}, {100, 2.1, 1, 210}};
    // The price is cost times coefficient to the power of count, cut down to a whole number: 10 *
    // 1.15^3 is 15.2 and gives 15, and 8 * 1.6 is 12.8 and gives 12.
    for (const auto& c : cases) {
        const auto generator = Generator(c.cost, 1, c.coefficient, c.count);
        EXPECT_EQ(generator.getNextLevelPrice(), c.price) << c.cost << " " << c.coefficient << " " << c.count;
    }
    // The static form keeps the fraction and uses the level passed in, 3, not the generator's own
    // 0.
    EXPECT_NEAR(IdleGenerator::GetNextLevelPrice(Generator(10, 1, 1.15, 0), 3), 15.20875, 1e-9);
}

// A price beyond any whole number is the largest one, never a wrapped value.
TEST(IdleGenerator, HugePricesStayTheLargestWholeNumber) {
    // 1000 * (10^6)^10 is 10^63, far beyond an int, so the result must be limited before it is
    // converted.
    auto generator = Generator(1000, 1, 1e6, 10);
    EXPECT_EQ(generator.getNextLevelPrice(), std::numeric_limits<int>::max());
    generator.coefficient = std::numeric_limits<double>::infinity();
    EXPECT_EQ(generator.getNextLevelPrice(), std::numeric_limits<int>::max());
}

TEST(IdleGenerator, RevenueIsPerLevel) {
    auto generator = Generator(10, 1.5, 1.2, 2);
    EXPECT_DOUBLE_EQ(generator.getRevenuePerClick(), 3.0);
    generator.increaseCount();
    EXPECT_DOUBLE_EQ(generator.getRevenuePerClick(), 4.5);
    // Computed for level 10 as 1.5 * 10, although the generator itself is at level 3.
    EXPECT_DOUBLE_EQ(IdleGenerator::GetRevenuePerClick(generator, 10), 15.0);
}

TEST(IdleGeneratorsData, ReadsDefinitionsAndFindsTheFirstOfAKind) {
    const auto data = JsonConverter::FromJson<IdleGeneratorsData>(R"({"listGenerators": [
        {"Id": 4, "revenueType": 1, "initialCost": 20, "initialRevenue": 2.5, "coefficient": 1.3},
        {"Id": 5, "revenueType": 1, "initialCost": 99, "initialRevenue": 1, "coefficient": 1, "maxLevel": 3}]})");
    const auto money = data.getGeneratorByRevenueType(1);
    ASSERT_TRUE(money);
    EXPECT_EQ(money->Id, 4);
    EXPECT_DOUBLE_EQ(money->initialRevenue, 2.5);
    // The first definition gives no maxLevel and gets the default, while the second sets its own.
    EXPECT_EQ(money->maxLevel, IdleGenerator::DEFAULT_MAX_LEVEL);
    EXPECT_EQ(data.listGenerators[1].maxLevel, 3);
    EXPECT_FALSE(data.getGeneratorByRevenueType(0));
}

} // namespace
} // namespace xb
