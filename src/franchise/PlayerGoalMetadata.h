#pragma once
// The packaged tuning of the favourite player's goals: the shared prices and
// maximum level, and the goal template every sport's templates build on.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace xb {

class SportsPlayer;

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

    // Whether a goal of this template may be drawn for the player.
    virtual bool SuitsPlayer(const SportsPlayer& /*player*/) const { return true; }
};

// A sport's goal templates, each entry of the sport's own class.
using SportGoalMetadatas = std::vector<std::shared_ptr<const PlayerGoalMetadata>>;

// A catalogue's templates as the favourite-goal engine keeps them; they share
// the catalogue's life.
template <class Catalogue>
SportGoalMetadatas ShareGoalMetadatas(const std::shared_ptr<const Catalogue>& catalogue) {
    SportGoalMetadatas shared;
    if (!catalogue) return shared;
    for (const auto& metadata : catalogue->ListGoalMetadatas)
        shared.emplace_back(catalogue, &metadata);
    return shared;
}

void from_json(const nlohmann::json& json, PlayerGoalGenericMetadatas& metadatas);
// The fields every sport's template shares.
void from_json(const nlohmann::json& json, PlayerGoalMetadata& metadata);

} // namespace xb
