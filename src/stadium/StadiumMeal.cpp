/*
 * Creates contest dishes with an id of their own and reads them from JSON.
 */
#include "stadium/StadiumMeal.h"

#include "model/JsonConverter.h"
#include "model/RandomExtension.h"

namespace xb {

// Loading a dish, from JSON or an archive, can replace this generated id with the stored one.
StadiumMeal::StadiumMeal() : Id(RandomExtension::GenerateShortId()) {}

void from_json(const nlohmann::json& json, StadiumMeal& meal) {
    JsonRead(json, "Id", meal.Id);
    JsonRead(json, "Name", meal.Name);
    JsonRead(json, "Category", meal.Category);
    JsonRead(json, "Difficulty", meal.Difficulty);
    JsonRead(json, "ListIngredients", meal.ListIngredients);
}

} // namespace xb
