/*
 * Fills places and their actions from the tuning's JSON. Reading a place's ListActions converts
 * each element through the action overload, and both overloads take their trait conditions through
 * the same helper, which reduces them to ids.
 */
#include "sports/baseball/WorldPlace.h"

#include "model/JsonConverter.h"

namespace xb {
namespace {

// Trait conditions name their traits as trait records; only the ids count.
std::vector<std::string> TraitIds(const nlohmann::json& json) {
    std::vector<std::string> ids;
    const auto traits = json.find("ListConditionTraits");
    // A missing or non-array list gives no ids, the same as an empty condition.
    if (traits == json.end() || !traits->is_array()) return ids;
    for (const auto& trait : *traits) {
        // Accepts both a bare id and a record with an "Id"; elements of another shape are skipped.
        // For example, ["a", {"Id": "b"}, 3] gives a and b.
        if (trait.is_string())
            ids.push_back(trait.get<std::string>());
        else if (trait.is_object() && trait.contains("Id"))
            ids.push_back(trait.at("Id").get<std::string>());
    }
    return ids;
}

} // namespace

void from_json(const nlohmann::json& json, WorldPlace::WorldPlaceAction& action) {
    JsonRead(json, "InternalLabel", action.InternalLabel);
    JsonRead(json, "HasTraitsCondition", action.HasTraitsCondition);
    action.ListConditionTraits = TraitIds(json);
    JsonRead(json, "ProbabilityThatItWorks", action.ProbabilityThatItWorks);
    // The rewards stay raw JSON, since their format belongs to whoever applies them.
    if (const auto rewards = json.find("ListRewards"); rewards != json.end() && rewards->is_array())
        action.ListRewards.assign(rewards->begin(), rewards->end());
    JsonRead(json, "IsOrganizationRelated", action.IsOrganizationRelated);
    // The enum is read through an int, starting from 0 for Company; a 2 in the tuning becomes
    // Newspaper.
    int organizationType = 0;
    JsonRead(json, "OrganizationType", organizationType);
    action.OrganizationType = static_cast<WorldData::WorldOrganization::OrganizationType>(organizationType);
    int actionType = 0;
    JsonRead(json, "OrganizationActionType", actionType);
    action.OrganizationActionType =
        static_cast<WorldPlace::WorldPlaceAction::OrganizationActionsType>(actionType);
}

void from_json(const nlohmann::json& json, WorldPlace& place) {
    JsonRead(json, "Id", place.Id);
    JsonRead(json, "Name", place.Name);
    JsonRead(json, "ProbabilityToDoNothing", place.ProbabilityToDoNothing);
    JsonRead(json, "HasTraitsCondition", place.HasTraitsCondition);
    place.ListConditionTraits = TraitIds(json);
    JsonRead(json, "ListActions", place.ListActions);
}

} // namespace xb
