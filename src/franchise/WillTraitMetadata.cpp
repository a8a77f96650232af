/*
 * Fills a trait template from a JSON object, one key at a time; the key strings must match the
 * packaged files, whatever the members are called.
 */
#include "franchise/WillTraitMetadata.h"

#include "model/JsonConverter.h"

namespace xb {

void from_json(const nlohmann::json& json, WillTraitMetadata& metadata) {
    JsonRead(json, "Id", metadata.Id);
    JsonRead(json, "Name", metadata.Name);
    JsonRead(json, "RewardLabel", metadata.RewardLabel);
    JsonRead(json, "NeedsOtherPlayer", metadata.NeedsOtherPlayer);
    JsonRead(json, "Condition", metadata.Condition);
    JsonRead(json, "Description", metadata.Description);
    JsonRead(json, "IsHidden", metadata.IsHidden);
}

} // namespace xb
