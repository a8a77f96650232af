/*
 * Gives a new building a generated short id and fills a building from JSON through JsonRead, each
 * member under a key spelled exactly like it.
 */
#include "model/MyUniversityBuilding.h"

#include "model/JsonConverter.h"
#include "model/RandomExtension.h"

namespace xb {

// Runs for each default-constructed building, including one that from_json fills straight
// afterwards.
MyUniversityBuilding::MyUniversityBuilding() : Id(RandomExtension::GenerateShortId()) {}

void from_json(const nlohmann::json& json, MyUniversityBuilding& building) {
    JsonRead(json, "Id", building.Id);
    JsonRead(json, "Name", building.Name);
    JsonRead(json, "Description", building.Description);
    JsonRead(json, "Type", building.Type);
    JsonRead(json, "Price", building.Price);
    JsonRead(json, "ProbabilityToGenerateBonus", building.ProbabilityToGenerateBonus);
    JsonRead(json, "Bonus", building.Bonus);
    JsonRead(json, "HasConditions", building.HasConditions);
    JsonRead(json, "RequiredBuildingId", building.RequiredBuildingId);
    JsonRead(json, "MaxRanking", building.MaxRanking);
}

} // namespace xb
