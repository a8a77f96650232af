/*
 * Tells what a chef is good at and fills one from JSON. Specialties, ingredients and learned meals
 * are plain lists searched by one helper, while the food bonus comes from one of three skills. The
 * constructor draws those skills at random, and from_json runs on a chef already built, so skills
 * read from the data replace the drawn ones.
 */
#include "stadium/StadiumChef.h"

#include "model/JsonConverter.h"
#include "model/RandomExtension.h"
#include "stadium/StadiumGuest.h"
#include "stadium/StadiumMeal.h"
#include "store/RecordRegistration.h"

#include <algorithm>

namespace xb {
namespace {

// A linear search; an empty list simply holds nothing, so a chef without entries has no bonus and
// no malus.
template <class T> bool Holds(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

StadiumChef::StadiumChef()
    : StarterSkill(RandomExtension::RollGaussianD100()), MainDishSkill(RandomExtension::RollGaussianD100()),
      DessertSkill(RandomExtension::RollGaussianD100()) {}

bool StadiumChef::HasSpecialty(StadiumFood::FoodCategory category) const {
    return Holds(ListSpecialties, category);
}

bool StadiumChef::HasBonusWithIngredient(StadiumFood::FoodIngredient ingredient) const {
    return Holds(ListSpecialtyIngredients, ingredient);
}

bool StadiumChef::HasMalusWithIngredient(StadiumFood::FoodIngredient ingredient) const {
    return Holds(ListUnskilledIngredients, ingredient);
}

void StadiumChef::OnMealSelected(const StadiumMeal& meal) {
    // The test keeps each meal id in the list once, however often the meal is chosen.
    if (!KnowsMeal(meal)) ListLearnedMeals.push_back(meal.Id);
}

bool StadiumChef::KnowsMeal(const StadiumMeal& meal) const {
    return Holds(ListLearnedMeals, meal.Id);
}

float StadiumChef::GetFoodBonus(const StadiumFood& food) const {
    switch (food.SuperCategory) {
    case StadiumFood::FoodSuperCategory::Starter:
        return static_cast<float>(StarterSkill);
    case StadiumFood::FoodSuperCategory::Dessert:
        return static_cast<float>(DessertSkill);
    // Any course other than starter or dessert is judged by the main dish skill.
    default:
        return static_cast<float>(MainDishSkill);
    }
}

void from_json(const nlohmann::json& json, StadiumChef& chef) {
    // Fills the part shared with other Npc kinds; the keys below are the chef's own. Titles,
    // stars, the last grade and learned meals are not read here and keep the values the chef
    // already has.
    ReadNpcFields(json, chef);
    JsonRead(json, "RetirementAge", chef.RetirementAge);
    JsonRead(json, "RestaurantName", chef.RestaurantName);
    JsonRead(json, "ListSpecialties", chef.ListSpecialties);
    JsonRead(json, "ListSpecialtyIngredients", chef.ListSpecialtyIngredients);
    JsonRead(json, "ListUnskilledIngredients", chef.ListUnskilledIngredients);
    JsonRead(json, "SkinColor", chef.SkinColor);
    JsonRead(json, "HairColor", chef.HairColor);
    JsonRead(json, "JudgeGradeFactor", chef.JudgeGradeFactor);
    JsonRead(json, "ShowPositivePunchLine", chef.ShowPositivePunchLine);
    JsonRead(json, "ShowNegativePunchLine", chef.ShowNegativePunchLine);
    JsonRead(json, "StarterSkill", chef.StarterSkill);
    JsonRead(json, "MainDishSkill", chef.MainDishSkill);
    JsonRead(json, "DessertSkill", chef.DessertSkill);
}

} // namespace xb

XB_REGISTER_RECORD(xb::StadiumChef)
