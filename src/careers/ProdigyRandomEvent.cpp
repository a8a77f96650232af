/*
 * Reads the story event records from JSON, from single rewards and conditions up to whole events,
 * each level relying on the overloads for the records it contains.
 */
#include "careers/ProdigyRandomEvent.h"

#include "model/JsonConverter.h"

namespace xb {

// Type decides which field counts: NewTrait for a Trait reward, Value for the others.
void from_json(const nlohmann::json& json, ProdigyEventReward& reward) {
    JsonRead(json, "Type", reward.Type);
    JsonRead(json, "Value", reward.Value);
    JsonRead(json, "NewTrait", reward.NewTrait);
}

// PreviousEventId and RequiredTrait serve PREVIOUS_EVENT and TRAIT, and the level and popularity
// checks use Value.
void from_json(const nlohmann::json& json, ProdigyRandomEventCondition& condition) {
    JsonRead(json, "Type", condition.Type);
    JsonRead(json, "Value", condition.Value);
    JsonRead(json, "PreviousEventId", condition.PreviousEventId);
    JsonRead(json, "RequiredTrait", condition.RequiredTrait);
}

void from_json(const nlohmann::json& json, ProdigyRandomEventChoice& choice) {
    JsonRead(json, "Text", choice.Text);
    JsonRead(json, "Consequence", choice.Consequence);
    JsonRead(json, "ListRewards", choice.ListRewards);
    JsonRead(json, "IsSummerChoice", choice.IsSummerChoice);
    JsonRead(json, "ListSummerConditions", choice.ListSummerConditions);
}

// State is not read, because its names are drawn by GenerateState once the event has been picked.
void from_json(const nlohmann::json& json, ProdigyRandomEvent& randomEvent) {
    JsonRead(json, "Id", randomEvent.Id);
    JsonRead(json, "Title", randomEvent.Title);
    JsonRead(json, "IsUnique", randomEvent.IsUnique);
    JsonRead(json, "Weight", randomEvent.Weight);
    JsonRead(json, "ForPitchersOnly", randomEvent.ForPitchersOnly);
    JsonRead(json, "ForBattersOnly", randomEvent.ForBattersOnly);
    JsonRead(json, "ListConditions", randomEvent.ListConditions);
    JsonRead(json, "Text", randomEvent.Text);
    JsonRead(json, "ListChoices", randomEvent.ListChoices);
    JsonRead(json, "Portrait", randomEvent.Portrait);
}

} // namespace xb
