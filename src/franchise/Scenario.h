#pragma once
// The packaged starting situations of a new career: a name and a description,
// the league options the career starts with (a forced team, a season limit,
// payroll rules, historical or modded rosters) and the victory conditions its
// last season is judged by. The catalogue is shared by every career of the
// run, so a career copies a scenario's options and never writes into them.

#include "model/SeasonConfig.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace xb {

class Season;
class SportsTeam;

struct VictoryCondition {
    enum class VictoryConditionType : int {
        CUPS_WON = 0,
        COACH_TEAM_PLAYOFFS = 1,
        OTHER_TEAM_PLAYOFFS = 2,
        KEEP_PLAYER = 3,
        MVP = 4,
        ALL_STAR = 5,
        STADIUM_MONEY = 6,
    };
    static constexpr int TYPES = 7;

    VictoryConditionType Type = VictoryConditionType::CUPS_WON;
    int ConditionIntValue = 0;
    // A city name for OTHER_TEAM_PLAYOFFS, the player's name for KEEP_PLAYER.
    std::string ConditionStringValue;

    // Judged on the season that ends the scenario; false without the coach's team.
    bool IsConditionSatisfied(Season& season, const std::string& coachTeamId) const;
    // The stored titles plus the one this season's playoffs just gave.
    static int GetWonCups(const Season& season, const SportsTeam& coachTeam);
    static bool HasTeamMvpPlayer(const SportsTeam& team);
    static int GetAllStarsCount(const SportsTeam& team);
    // 0 without a stadium.
    static int GetStadiumMoney(const SportsTeam& coachTeam);
    // Still on the coach's roster, by full name or by surname alone.
    static bool HasKeptPlayer(const SportsTeam& coachTeam, const std::string& playerName);
};

struct Scenario {
    std::string Id;
    std::string Name;
    std::string Description;
    // The year of packaged historical rosters; empty for the generated ones.
    std::string RosterToUse;
    std::string Background;
    // May be empty.
    std::string Foreground;
    bool UseCityBackground = false;
    // Shared by the whole run: a career reads it, or starts from a copy its sport makes.
    std::shared_ptr<const ::xb::SeasonConfig> SeasonConfig = std::make_shared<::xb::SeasonConfig>();
    // The league's games play by the old rules (read with its options).
    bool IsRetroMode = false;
    bool HasVictoryConditions = false;
    std::vector<VictoryCondition> ListVictoryConditions;

    // Every victory condition holds for the coach's team at the end of the season.
    bool IsWon(Season& season, const std::string& coachTeamId) const;
};

class ScenarioMetadatas {
public:
    static constexpr const char* RESOURCE_PATH = "Data/Scriptables/ScenarioMetadatas";

    // In display order.
    std::vector<Scenario> ListScenarios;

    // The first scenario with that id; null for an unknown or empty id.
    const Scenario* GetScenarioById(const std::string& id) const;
};

// A condition type outside the known ones, a scenario without an id or name,
// or two scenarios with one id throw std::invalid_argument.
void from_json(const nlohmann::json& json, VictoryCondition& condition);
void from_json(const nlohmann::json& json, Scenario& scenario);
void from_json(const nlohmann::json& json, ScenarioMetadatas& metadatas);

} // namespace xb
