#pragma once
// The packaged goal templates of a baseball favourite: a batter's home runs,
// hits, steals and awards, a pitcher's strikeouts, innings and wins.

#include "franchise/PlayerGoalMetadata.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace xb {

class PlayerGoalsEngine;
struct PlayerGoal;

class BaseballPlayerGoalMetadata : public PlayerGoalMetadata {
public:
    enum class GoalType : int { HR = 0, HITS = 1, MVP = 2, STEALS = 3, K = 4, INNINGS = 5, WINS = 6 };

    GoalType Type = GoalType::HR;
    // False for a pitcher's template.
    bool IsForBatters = true;

    // A batter's templates suit the field players, a pitcher's the pitchers.
    bool SuitsPlayer(const SportsPlayer& player) const override;
};

class BaseballGoalMetadatas {
public:
    static constexpr const char* RESOURCE_PATH = "Data/Scriptables/BaseballGoalMetadatas";

    std::vector<BaseballPlayerGoalMetadata> ListGoalMetadatas;
};

// The baseball template the goal was drawn from; none for an unknown one.
const BaseballPlayerGoalMetadata* BaseballGoalMetadataOf(const PlayerGoalsEngine& goals, const PlayerGoal& goal);

void from_json(const nlohmann::json& json, BaseballPlayerGoalMetadata& metadata);
void from_json(const nlohmann::json& json, BaseballGoalMetadatas& metadatas);

} // namespace xb
