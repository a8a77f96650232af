/*
 * Gives a new achievement a generated id and fills its fields from JSON by key.
 */
#include "model/Achievement.h"

#include "model/JsonConverter.h"
#include "model/RandomExtension.h"

namespace xb {

// Runs before from_json, which needs an object to fill, so an id is generated even for definitions
// that bring their own.
Achievement::Achievement() : Id(RandomExtension::GenerateId()) {}

void from_json(const nlohmann::json& json, Achievement& achievement) {
    JsonRead(json, "Icon", achievement.Icon);
    JsonRead(json, "Id", achievement.Id);
    JsonRead(json, "Name", achievement.Name);
    JsonRead(json, "Description", achievement.Description);
    JsonRead(json, "Category", achievement.Category);
    JsonRead(json, "Xp", achievement.Xp);
    JsonRead(json, "IsImplemented", achievement.IsImplemented);
}

} // namespace xb
