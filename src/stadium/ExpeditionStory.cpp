/*
 * Fills a story, with its nested choices and rewards, from JSON. Each from_json overload handles
 * one level, and the list fields lead down from story to choice to reward. The overloads are
 * matched by argument type, so they belong in the same namespace as the types they fill.
 */
#include "stadium/ExpeditionStory.h"

#include "model/JsonConverter.h"
#include "model/RandomExtension.h"

namespace xb {

// The id exists before any JSON is read; from_json then targets the same field.
ExpeditionStory::ExpeditionStory() : Id(RandomExtension::GenerateShortId()) {}

void from_json(const nlohmann::json& json, ExpeditionReward& reward) {
    JsonRead(json, "Type", reward.Type);
    JsonRead(json, "RewardNumberValue", reward.RewardNumberValue);
}

void from_json(const nlohmann::json& json, ExpeditionChoice& choice) {
    JsonRead(json, "Label", choice.Label);
    JsonRead(json, "BaseProbabilityOfSuccess", choice.BaseProbabilityOfSuccess);
    JsonRead(json, "TestType", choice.TestType);
    JsonRead(json, "SuccessText", choice.SuccessText);
    JsonRead(json, "ListSuccessRewards", choice.ListSuccessRewards);
    JsonRead(json, "FailureText", choice.FailureText);
    JsonRead(json, "ListFailureRewards", choice.ListFailureRewards);
}

void from_json(const nlohmann::json& json, ExpeditionStory& story) {
    JsonRead(json, "Id", story.Id);
    JsonRead(json, "Title", story.Title);
    JsonRead(json, "Type", story.Type);
    JsonRead(json, "Theme", story.Theme);
    JsonRead(json, "Text", story.Text);
    JsonRead(json, "ListChoices", story.ListChoices);
}

} // namespace xb
