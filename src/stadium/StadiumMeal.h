#pragma once
// A dish of the cooking contest: its category, difficulty and ingredients.

#include "stadium/StadiumFood.h"

#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace xb {

class StadiumMeal {
public:
    enum class MealDifficulty : std::int32_t { Easy = 0, Regular = 1, Hard = 2 };

    // A new short id.
    StadiumMeal();

    std::string Id;
    std::string Name;
    StadiumFood::FoodCategory Category = StadiumFood::FoodCategory::Burger;
    MealDifficulty Difficulty = MealDifficulty::Regular;
    std::vector<StadiumFood::FoodIngredient> ListIngredients;

    template <class Archive> void serialize(Archive& ar) {
        ar(Id, Name, Category, Difficulty, ListIngredients);
    }
};

void from_json(const nlohmann::json& json, StadiumMeal& meal);

} // namespace xb
