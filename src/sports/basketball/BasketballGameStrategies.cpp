/*
 * Reads the strategy catalogue from JSON and refuses it unless a game can rely on it. Load parses
 * the resource through the from_json overloads, then runs Validate before handing the catalogue
 * out. Lookups afterwards are linear searches by side and id.
 */
#include "sports/basketball/BasketballGameStrategies.h"

#include "model/JsonConverter.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

namespace xb {
namespace {

const char* SideOf(bool isOffense) {
    return isOffense ? "offensive" : "defensive";
}

// Builds the wording shared by the error messages, for example "offensive strategy 3".
std::string NameOf(bool isOffense, int id) {
    std::string name = SideOf(isOffense);
    name.append(" strategy ").append(std::to_string(id));
    return name;
}

} // namespace

void from_json(const nlohmann::json& json, BasketballGameStrategy& strategy) {
    JsonRead(json, "Id", strategy.Id);
    JsonRead(json, "Name", strategy.Name);
    JsonRead(json, "Description", strategy.Description);
    JsonRead(json, "IsOffense", strategy.IsOffense);
    JsonRead(json, "MainBonus", strategy.MainBonus);
    JsonRead(json, "SecondaryBonus", strategy.SecondaryBonus);
    JsonRead(json, "Position", strategy.Position);
    JsonRead(json, "Type", strategy.Type);
}

void from_json(const nlohmann::json& json, BasketballGameStrategies& catalogue) {
    JsonRead(json, "ListStrategies", catalogue.ListStrategies);
}

BasketballGameStrategies BasketballGameStrategies::Load(std::string_view path) {
    auto catalogue = JsonConverter::FromResFile<BasketballGameStrategies>(path);
    catalogue.Validate();
    return catalogue;
}

// Malformed entries are reported before missing ones, so a catalogue with both problems throws
// std::invalid_argument.
void BasketballGameStrategies::Validate() const {
    // The side is part of the key because ids repeat across sides: offensive 2 and defensive 2 may
    // coexist, two offensive 2s may not.
    std::set<std::pair<bool, int>> ids;
    for (const auto& strategy : ListStrategies) {
        const std::string name = NameOf(strategy.IsOffense, strategy.Id);
        if (!ids.emplace(strategy.IsOffense, strategy.Id).second)
            throw std::invalid_argument("Two entries are the " + name);
        // An enum read from data can hold a number that names no enumerator, so both ends of the
        // range are checked.
        if (strategy.Type < BasketballGameStrategy::StrategyType::BALANCED ||
            strategy.Type > BasketballGameStrategy::LAST_TYPE)
            throw std::invalid_argument("The " + name + " has no strategy type " +
                                        std::to_string(static_cast<int>(strategy.Type)));
    }
    // Checks offensive ids 1 to 7 and defensive ids 1 to 4. Ids beyond these ranges are not
    // refused.
    for (const auto& [isOffense, count] :
         {std::pair{true, OFFENSE_STRATEGIES}, std::pair{false, DEFENSE_STRATEGIES}})
        for (int id = 1; id <= count; ++id)
            if (!GetStrategyById(id, isOffense))
                throw std::runtime_error("The strategy catalogue has no " + NameOf(isOffense, id));
}

// The pointer leads into ListStrategies, so it is valid only while the catalogue lives and that
// vector is not changed.
const BasketballGameStrategy* BasketballGameStrategies::GetStrategyById(int id, bool isOffense) const {
    const auto found = std::find_if(ListStrategies.begin(), ListStrategies.end(), [&](const auto& strategy) {
        return strategy.IsOffense == isOffense && strategy.Id == id;
    });
    return found == ListStrategies.end() ? nullptr : &*found;
}

} // namespace xb
