#pragma once
// The packaged tuning of the favourite player's goals: the shared prices and
// maximum level, and the goal templates of each sport a goal is drawn from.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace xb {

class PlayerGoalGenericMetadatas {
public:
    static constexpr const char* RESOURCE_PATH = "Data/Scriptables/PlayerGoalGenericMetadatas";

    // Entry L is the price of going from level L to L + 1.
    std::vector<int> TrainingPointsRequiredForLevelUp;
    int MaxLevel = 0;
    int ResetGoalPrice = 0;
};

class PlayerGoalMetadata {
public:
    virtual ~PlayerGoalMetadata() = default;

    std::string Id;
    std::string Name;
    std::string Description;
    std::string SuccessText;
    int MinRange = 0;
    int MaxRange = 0;
    // The drawn target is multiplied by the player's level + 1.
    bool CanRangeBeMultipliedByLevel = true;
    bool IsEnabled = true;
};

// The templates of a sport whose goals suit every one of its players, each
// entry of the sport's own class.
using SportGoalMetadatas = std::vector<std::shared_ptr<const PlayerGoalMetadata>>;

class BaseballPlayerGoalMetadata : public PlayerGoalMetadata {
public:
    enum class GoalType : int { HR = 0, HITS = 1, MVP = 2, STEALS = 3, K = 4, INNINGS = 5, WINS = 6 };

    GoalType Type = GoalType::HR;
    // False for a pitcher's template.
    bool IsForBatters = true;
};

class BaseballGoalMetadatas {
public:
    static constexpr const char* RESOURCE_PATH = "Data/Scriptables/BaseballGoalMetadatas";

    std::vector<BaseballPlayerGoalMetadata> ListGoalMetadatas;
};

void from_json(const nlohmann::json& json, PlayerGoalGenericMetadatas& metadatas);
// The fields every sport's template shares.
void from_json(const nlohmann::json& json, PlayerGoalMetadata& metadata);
void from_json(const nlohmann::json& json, BaseballPlayerGoalMetadata& metadata);
void from_json(const nlohmann::json& json, BaseballGoalMetadatas& metadatas);

} // namespace xb
