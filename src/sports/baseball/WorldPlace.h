#pragma once
// A place of the off-field world that a player may visit, and what he may do
// there: the chance that nothing happens, the traits it asks of a visitor, and
// each action's chance, traits and rewards. Packaged tuning, read-only.

#include "model/RandomExtension.h"
#include "sports/baseball/WorldData.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace xb {

class WorldPlace {
public:
    class WorldPlaceAction {
    public:
        enum class OrganizationActionsType { None = 0, Creation = 1 };

        // Names the action in the log line.
        std::string InternalLabel;
        bool HasTraitsCondition = false;
        // The ids of the traits a player needs, every one of them.
        std::vector<std::string> ListConditionTraits;
        // Out of 100; the action works on a d100 roll at or below it, so 100 never fails.
        int ProbabilityThatItWorks = 100;
        // The random events' rewards, kept as written for whoever applies them.
        std::vector<nlohmann::json> ListRewards;
        // Carried by the tuning for organisations; the loop does not read them.
        bool IsOrganizationRelated = false;
        WorldData::WorldOrganization::OrganizationType OrganizationType = WorldData::WorldOrganization::Company;
        OrganizationActionsType OrganizationActionType = OrganizationActionsType::None;
    };

    std::string Id = RandomExtension::GenerateShortId();
    std::string Name;
    // Out of 100; a d100 roll at or below it means nothing happens today.
    int ProbabilityToDoNothing = 70;
    bool HasTraitsCondition = false;
    std::vector<std::string> ListConditionTraits;
    std::vector<WorldPlaceAction> ListActions;
};

void from_json(const nlohmann::json& json, WorldPlace::WorldPlaceAction& action);
void from_json(const nlohmann::json& json, WorldPlace& place);

} // namespace xb
