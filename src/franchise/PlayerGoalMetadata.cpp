/*
 * Fills the goal tuning and the goal templates from packaged JSON, each reader copying the keys it
 * names into the object handed to it. A sport's own template class can reuse the second reader for
 * the shared fields.
 */
#include "franchise/PlayerGoalMetadata.h"

#include "model/JsonConverter.h"
#include "model/RandomExtension.h"

namespace xb {

void from_json(const nlohmann::json& json, PlayerGoalGenericMetadatas& metadatas) {
    JsonRead(json, "TrainingPointsRequiredForLevelUp", metadatas.TrainingPointsRequiredForLevelUp);
    JsonRead(json, "MaxLevel", metadatas.MaxLevel);
    JsonRead(json, "ResetGoalPrice", metadatas.ResetGoalPrice);
}

void from_json(const nlohmann::json& json, PlayerGoalMetadata& metadata) {
    // Goals are saved with this id, so renaming it in the data makes GetPlayerGoalMetadata return
    // null for goals already drawn.
    JsonRead(json, "Id", metadata.Id);
    // A template written without an id still needs one its goals can name.
    if (metadata.Id.empty()) metadata.Id = RandomExtension::GenerateShortId();
    JsonRead(json, "Name", metadata.Name);
    JsonRead(json, "Description", metadata.Description);
    JsonRead(json, "SuccessText", metadata.SuccessText);
    JsonRead(json, "MinRange", metadata.MinRange);
    JsonRead(json, "MaxRange", metadata.MaxRange);
    JsonRead(json, "CanRangeBeMultipliedByLevel", metadata.CanRangeBeMultipliedByLevel);
    JsonRead(json, "IsEnabled", metadata.IsEnabled);
}

} // namespace xb
