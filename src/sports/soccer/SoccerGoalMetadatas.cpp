/*
 * Loads the goal templates from the packaged resource, hands them to the goals engine as shared
 * copies, finds one by id, and counts what one game's line adds to a goal.
 */
#include "sports/soccer/SoccerGoalMetadatas.h"

#include "model/JsonConverter.h"
#include "sports/soccer/SoccerGameStats.h"

#include <memory>

namespace xb {

int SoccerPlayerGoalMetadata::CountFromGame(const SoccerGameStats& line, GoalType type, bool isGoalkeeper) {
    switch (type) {
    case GoalType::GOALS:
        // A goalkeeper's Goals are the ones he conceded, so a keeper who let in 3 adds 0 here, not
        // 3.
        return isGoalkeeper ? 0 : line.Goals;
    case GoalType::ASSISTS:
        return line.Assists;
    case GoalType::INTERCEPTIONS:
        return line.Interceptions;
    case GoalType::PASSES:
        return line.PassesCompleted;
    }
    return 0;
}

SoccerGoalMetadatas SoccerGoalMetadatas::Load() {
    return JsonConverter::FromResFile<SoccerGoalMetadatas>(RESOURCE_PATH);
}

SportGoalMetadatas SoccerGoalMetadatas::ForGoalsEngine() const {
    SportGoalMetadatas templates;
    // Each template is copied, so the result stays valid after this object is gone.
    for (const auto& metadata : ListGoalMetadatas)
        templates.push_back(std::make_shared<const SoccerPlayerGoalMetadata>(metadata));
    return templates;
}

const SoccerPlayerGoalMetadata* SoccerGoalMetadatas::FindById(const std::string& id) const {
    // The pointer returned points into ListGoalMetadatas and dies with it.
    for (const auto& metadata : ListGoalMetadatas)
        if (metadata.Id == id) return &metadata;
    return nullptr;
}

void from_json(const nlohmann::json& json, SoccerPlayerGoalMetadata& metadata) {
    // The cast selects the base overload; without it this function would call itself endlessly.
    from_json(json, static_cast<PlayerGoalMetadata&>(metadata));
    JsonRead(json, "Type", metadata.Type);
}

void from_json(const nlohmann::json& json, SoccerGoalMetadatas& metadatas) {
    JsonRead(json, "ListGoalMetadatas", metadatas.ListGoalMetadatas);
}

} // namespace xb
