/*
 * Loads the basketball goal templates from their resource and validates them before anyone
 * receives the catalogue. Each template reads its shared base fields first and its basketball type
 * second, and the checked catalogue is then shared as const.
 */
#include "sports/basketball/BasketGoalMetadatas.h"

#include "model/JsonConverter.h"

#include <set>
#include <stdexcept>
#include <string>

namespace xb {

void from_json(const nlohmann::json& json, BasketPlayerGoalMetadata& metadata) {
    // The cast selects the base class's overload; without it this function would call itself
    // endlessly.
    from_json(json, static_cast<PlayerGoalMetadata&>(metadata));
    JsonRead(json, "Type", metadata.Type);
}

void from_json(const nlohmann::json& json, BasketGoalMetadatas& metadatas) {
    JsonRead(json, "ListGoalMetadatas", metadatas.ListGoalMetadatas);
}

std::shared_ptr<const BasketGoalMetadatas> BasketGoalMetadatas::Load(std::string_view path) {
    auto catalogue =
        std::make_shared<BasketGoalMetadatas>(JsonConverter::FromResFile<BasketGoalMetadatas>(path));
    catalogue->Validate();
    return catalogue;
}

void BasketGoalMetadatas::Validate() const {
    if (ListGoalMetadatas.empty()) throw std::runtime_error("The basketball goal catalogue is empty");
    std::set<std::string> ids;
    for (const auto& metadata : ListGoalMetadatas) {
        // insert reports false in second when the id was already there, which catches duplicates
        // in one pass.
        if (!ids.insert(metadata.Id).second)
            throw std::invalid_argument("Two basketball goals share the id " + metadata.Id);
        // The type comes from data, so a number outside the enum is possible: 5 would lie past
        // STEALS and is refused.
        if (metadata.Type < BasketPlayerGoalMetadata::GoalType::POINTS ||
            metadata.Type > BasketPlayerGoalMetadata::LAST_TYPE)
            throw std::invalid_argument("The basketball goal " + metadata.Id + " has no goal type");
        // A range of 1 to 1 passes; 0 to 5 and 4 to 3 do not.
        if (metadata.MinRange < 1 || metadata.MaxRange < metadata.MinRange)
            throw std::invalid_argument("The basketball goal " + metadata.Id + " has no range to reach");
    }
}

SportGoalMetadatas BasketGoalMetadatas::Share(const std::shared_ptr<const BasketGoalMetadatas>& catalogue) {
    return ShareGoalMetadatas(catalogue);
}

} // namespace xb
