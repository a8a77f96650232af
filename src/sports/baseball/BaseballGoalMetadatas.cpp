/*
 * Reads goal templates from JSON, tells which player group a template suits and finds the baseball
 * template behind a goal.
 */
#include "sports/baseball/BaseballGoalMetadatas.h"

#include "franchise/PlayerGoalsEngine.h"
#include "model/JsonConverter.h"
#include "model/SportsPlayer.h"

namespace xb {

bool BaseballPlayerGoalMetadata::SuitsPlayer(const SportsPlayer& player) const {
    return IsForBatters == (player.GetPlayerGroup() == SportsPlayer::PlayerGroup::Field);
}

const BaseballPlayerGoalMetadata* BaseballGoalMetadataOf(const PlayerGoalsEngine& goals, const PlayerGoal& goal) {
    // The cast turns both a missing template and one of another type into null, so callers must
    // test the result.
    return dynamic_cast<const BaseballPlayerGoalMetadata*>(goals.GetPlayerGoalMetadata(GameType::Baseball, goal));
}

void from_json(const nlohmann::json& json, BaseballPlayerGoalMetadata& metadata) {
    // The cast selects the base class overload; without it this function would call itself without
    // end.
    from_json(json, static_cast<PlayerGoalMetadata&>(metadata));
    JsonRead(json, "Type", metadata.Type);
    JsonRead(json, "IsForBatters", metadata.IsForBatters);
}

void from_json(const nlohmann::json& json, BaseballGoalMetadatas& metadatas) {
    JsonRead(json, "ListGoalMetadatas", metadatas.ListGoalMetadatas);
}

} // namespace xb
