/*
 * Reads the scenario catalogue from JSON and looks scenarios up by id. Reading is nested: the
 * catalogue reads each scenario, which in turn reads its league options and victory conditions, so
 * an exception from any entry aborts the whole load. Required keys are fetched with at(), which
 * throws when they are missing, while optional ones go through Read and keep their defaults.
 */
#include "franchise/Scenario.h"

#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

namespace xb {
namespace {

// A missing key leaves the field as it was. A key that is present must have the right type: a null
// given for a bool, number or string throws instead of counting as missing.
template <class T> void Read(const nlohmann::json& json, const char* key, T& field) {
    if (json.contains(key)) json.at(key).get_to(field);
}

// Only the options a scenario sets; every other one keeps its default.
SeasonConfig ReadSeasonConfig(const nlohmann::json& json) {
    SeasonConfig config;
    Read(json, "OriginYear", config.OriginYear);
    Read(json, "IsHardMode", config.IsHardMode);
    Read(json, "IsExtremeMode", config.IsExtremeMode);
    Read(json, "AreTradesOpen", config.AreTradesOpen);
    Read(json, "ArePayrollBonusEnabled", config.ArePayrollBonusEnabled);
    Read(json, "IsRivalryEnabled", config.IsRivalryEnabled);
    Read(json, "CanPlayMpMode", config.CanPlayMpMode);
    Read(json, "CanConfigureSave", config.CanConfigureSave);
    Read(json, "IsTimeLimited", config.IsTimeLimited);
    Read(json, "MaxSeasons", config.MaxSeasons);
    Read(json, "IsForcingTeam", config.IsForcingTeam);
    Read(json, "ForcedTeam", config.ForcedTeam);
    Read(json, "HasLimitedPayroll", config.HasLimitedPayroll);
    Read(json, "MaxPayroll", config.MaxPayroll);
    Read(json, "IsUsingRandomRosters", config.IsUsingRandomRosters);
    Read(json, "IsModdedConfig", config.IsModdedConfig);
    return config;
}

} // namespace

// The pointer leads into ListScenarios and is valid only while that list is unchanged.
const Scenario* ScenarioMetadatas::GetScenarioById(const std::string& id) const {
    if (id.empty()) return nullptr;
    for (const Scenario& scenario : ListScenarios)
        if (scenario.Id == id) return &scenario;
    return nullptr;
}

void from_json(const nlohmann::json& json, VictoryCondition& condition) {
    const int type = json.at("Type").get<int>();
    // Checked before the cast, so no value outside the enum is ever stored: 0 to 6 pass and 7
    // throws. A new condition type needs TYPES raised with it, or its entries are rejected here.
    if (type < 0 || type >= VictoryCondition::TYPES)
        throw std::invalid_argument("Unknown victory condition type " + std::to_string(type));
    condition.Type = static_cast<VictoryCondition::VictoryConditionType>(type);
    Read(json, "ConditionIntValue", condition.ConditionIntValue);
    Read(json, "ConditionStringValue", condition.ConditionStringValue);
}

void from_json(const nlohmann::json& json, Scenario& scenario) {
    json.at("Id").get_to(scenario.Id);
    json.at("Name").get_to(scenario.Name);
    // at() only proves that the keys exist; this also refuses empty strings. GetScenarioById
    // treats an empty id as no scenario, so such an entry could never be found.
    if (scenario.Id.empty() || scenario.Name.empty())
        throw std::invalid_argument("A scenario needs an id and a name");
    Read(json, "Description", scenario.Description);
    Read(json, "RosterToUse", scenario.RosterToUse);
    Read(json, "Background", scenario.Background);
    Read(json, "Foreground", scenario.Foreground);
    Read(json, "UseCityBackground", scenario.UseCityBackground);
    // A scenario without options gets an empty object, so the code below still builds a config,
    // with defaults throughout, and the pointer is never null.
    const nlohmann::json options =
        json.contains("SeasonConfig") ? json.at("SeasonConfig") : nlohmann::json::object();
    scenario.SeasonConfig = std::make_shared<const SeasonConfig>(ReadSeasonConfig(options));
    // Stored on the scenario itself, though it sits among the league options in the JSON.
    Read(options, "IsRetroMode", scenario.IsRetroMode);
    Read(json, "ListVictoryConditions", scenario.ListVictoryConditions);
    // Derived from the list and not read from the JSON, so it has to come after the list is
    // filled.
    scenario.HasVictoryConditions = !scenario.ListVictoryConditions.empty();
}

void from_json(const nlohmann::json& json, ScenarioMetadatas& metadatas) {
    json.at("ListScenarios").get_to(metadatas.ListScenarios);
    std::set<std::string> ids;
    for (const Scenario& scenario : metadatas.ListScenarios)
        if (!ids.insert(scenario.Id).second)
            throw std::invalid_argument("Two scenarios share the id " + scenario.Id);
}

} // namespace xb
