#pragma once
// A chef: the cook of a stadium's kitchen, a judge of the cooking contest or
// its host. Saved whole with the stadium that employs it.

#include "model/Npc.h"
#include "stadium/StadiumFood.h"

#include <cereal/types/base_class.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace xb {

class StadiumMeal;

class StadiumChef : public Npc {
public:
    // Empty lists and three skills drawn around 50.
    StadiumChef();

    bool HasSpecialty(StadiumFood::FoodCategory category) const;
    bool HasBonusWithIngredient(StadiumFood::FoodIngredient ingredient) const;
    bool HasMalusWithIngredient(StadiumFood::FoodIngredient ingredient) const;
    bool ShouldRetire() const { return Age >= RetirementAge; }
    void OnBestFoodStadiumAwardWon() { ++ChefStars; }
    void HasWonChefChallenge() { ++BrilmontChefTitles; }
    void OnMealSelected(const StadiumMeal& meal);
    bool KnowsMeal(const StadiumMeal& meal) const;
    // The skill of the food's course.
    float GetFoodBonus(const StadiumFood& food) const;
    // The hiring price in training points.
    int GetPrice(int basePrice) const {
        return basePrice + 2 * (StarterSkill + MainDishSkill + DessertSkill);
    }

    std::int32_t RetirementAge = 0;
    std::string RestaurantName;
    std::vector<StadiumFood::FoodCategory> ListSpecialties;
    std::vector<StadiumFood::FoodIngredient> ListSpecialtyIngredients;
    std::vector<StadiumFood::FoodIngredient> ListUnskilledIngredients;
    // Six hexadecimal digits RRGGBB without "#".
    std::string SkinColor;
    std::string HairColor;
    // Judges only: added to the grade they are shown to give, and their own lines.
    std::int32_t JudgeGradeFactor = 0;
    std::string ShowPositivePunchLine;
    std::string ShowNegativePunchLine;
    // Contests won, and best-food awards won while cooking here.
    std::int32_t BrilmontChefTitles = 0;
    std::int32_t ChefStars = 0;
    std::int32_t LastChallengeGrade = 0;
    // Ids of the contest meals the chef has cooked.
    std::vector<std::string> ListLearnedMeals;
    std::int32_t StarterSkill = 0;
    std::int32_t MainDishSkill = 0;
    std::int32_t DessertSkill = 0;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<Npc>(this), RetirementAge, RestaurantName, ListSpecialties,
           ListSpecialtyIngredients, ListUnskilledIngredients, SkinColor, HairColor, JudgeGradeFactor,
           ShowPositivePunchLine, ShowNegativePunchLine, BrilmontChefTitles, ChefStars, LastChallengeGrade,
           ListLearnedMeals, StarterSkill, MainDishSkill, DessertSkill);
    }
};

void from_json(const nlohmann::json& json, StadiumChef& chef);

} // namespace xb
