#pragma once
// The favourite soccer player's goal templates: each counts one statistic of
// his games, and after every game of the user's club his line adds to it.

#include "franchise/PlayerGoalMetadata.h"

#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace xb {

class SoccerGameStats;

class SoccerPlayerGoalMetadata : public PlayerGoalMetadata {
public:
    enum class GoalType : int { GOALS = 0, ASSISTS = 1, INTERCEPTIONS = 2, PASSES = 3 };

    GoalType Type = GoalType::GOALS;

    // What one game's line adds to a goal of `type`; a goalkeeper's goals are
    // those he let in, so they add nothing.
    static int CountFromGame(const SoccerGameStats& line, GoalType type, bool isGoalkeeper);
};

class SoccerGoalMetadatas {
public:
    static constexpr const char* RESOURCE_PATH = "Data/Soccer/SoccerGoalMetadatas";

    std::vector<SoccerPlayerGoalMetadata> ListGoalMetadatas;

    static SoccerGoalMetadatas Load();
    // The templates as the goals engine draws them.
    SportGoalMetadatas ForGoalsEngine() const;
    // None for an id of no template.
    const SoccerPlayerGoalMetadata* FindById(const std::string& id) const;
};

void from_json(const nlohmann::json& json, SoccerPlayerGoalMetadata& metadata);
void from_json(const nlohmann::json& json, SoccerGoalMetadatas& metadatas);

} // namespace xb
