#pragma once
// A food of the stadium catalogue that a menu can hold, with its appeal to the
// fans, the families and the tourists, and the ingredients the cooking contest
// speaks of.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace xb {

class StadiumFood {
public:
    static constexpr int MAX_FOOD_ON_MENU = 5;

    enum class FoodSuperCategory : std::int32_t { Starter = 0, MainDish = 1, Dessert = 2 };
    enum class FoodCategory : std::int32_t {
        Burger = 0,
        HotDogs = 1,
        Candies = 2,
        IceCreams = 3,
        Tacos = 4,
        Sushis = 5,
        Cookies = 6,
        Sandwiches = 7,
        Pizzas = 8,
        Healthy = 9,
        Fancy = 10,
        Pastas = 11,
        Misc = 12
    };
    // The categories a season's trends are drawn from: Burger to Fancy.
    static constexpr int LAST_TREND_CATEGORY = static_cast<int>(FoodCategory::Fancy);

    enum class FoodIngredient : std::int32_t {
        Meat = 0,
        Tofu = 1,
        Salmon = 2,
        Fish = 3,
        Lemon = 4,
        Fruit = 5,
        Salad = 6,
        Vegetables = 7,
        Tomato = 8,
        Bread = 9,
        Chocolate = 10,
        Rice = 11,
        Pastas = 12,
        Pastry = 13,
        Corn = 14,
        Turkey = 15,
        Ham = 16,
        Sausage = 17,
        Beef = 18,
        Egg = 19,
        Pretzel = 20,
        Pork = 21,
        Beans = 22,
        Pancakes = 23,
        Crab = 24,
        Caramel = 25,
        Quiche = 26,
        Bacon = 27,
        Potatoes = 28,
        Broccoli = 29,
        Cheese = 30,
        Chicken = 31,
        Dough = 32,
        Marshmallow = 33
    };
    static constexpr int LAST_INGREDIENT = static_cast<int>(FoodIngredient::Marshmallow);
    // The value's own name, "Meat" for Meat; empty outside the enumeration.
    static std::string GetIngredientName(FoodIngredient ingredient);

    // The 1 to 3 stars the menu screens show.
    int GetStars(bool areTouristsEnabled) const;

    std::int32_t Id = 0;
    std::string Name;
    FoodSuperCategory SuperCategory = FoodSuperCategory::MainDish;
    FoodCategory Category = FoodCategory::Burger;
    std::string Icon;
    std::int32_t FansValue = 0;
    std::int32_t FamilyValue = 0;
    std::int32_t TouristValue = 0;
};

void from_json(const nlohmann::json& json, StadiumFood& food);

} // namespace xb
