/*
 * Fills one university record from a JSON object through the JsonRead helper, where the key of
 * each value is spelled exactly like its field.
 */
#include "model/UniversityMetadata.h"

#include "model/JsonConverter.h"

namespace xb {

void from_json(const nlohmann::json& json, UniversityMetadata& metadata) {
    JsonRead(json, "Id", metadata.Id);
    JsonRead(json, "Name", metadata.Name);
    JsonRead(json, "City", metadata.City);
    JsonRead(json, "Description", metadata.Description);
    JsonRead(json, "Motto", metadata.Motto);
    JsonRead(json, "Color", metadata.Color);
    JsonRead(json, "PlayerTitleId", metadata.PlayerTitleId);
}

} // namespace xb
