#pragma once
// The packaged saga maps: each an ordered chain of levels, a level being a
// series against one packaged opponent. Map ids are their positions in the
// list, and level ids their positions in their map.

#include "model/JsonMembers.h"
#include "sports/baseball/BaseballGameConfig.h"

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace xb {

class BaseballTeam;
class GlobalPlayerProfile;

struct MpSagaMapLevel {
    std::int32_t Id = 0;
    BaseballGameConfig GameConfig;
    std::string TeamCity;
    std::string TeamName;
    std::string TeamLogo;
    std::string TeamColor;
    // 7 plays best of seven, any other value best of five.
    std::int32_t BestofSeries = 5;
    // A packaged resource path holding the opponent as a team's JSON.
    std::string TeamJsonFile;
    std::int32_t LegendsToGenerate = 0;
    bool CanDropReward = false;
    // In percent: a d100 roll strictly below it drops an item.
    float ProbabilityToDropReward = 0;
    std::vector<std::string> ListItemsIdToDrop;

    // A new team read from the packaged file; null without one.
    std::shared_ptr<BaseballTeam> GetTeam() const;
    std::string GetCompleteTeamName() const { return "The " + TeamCity + " " + TeamName; }
    bool IsBossLevel() const { return BestofSeries > 5; }
    bool IsBestofSeven() const { return BestofSeries == 7; }

    template <class Io, class Self> static void Members(Io& io, Self& self) {
        io("Id", self.Id);
        io("GameConfig", self.GameConfig);
        io("TeamCity", self.TeamCity);
        io("TeamName", self.TeamName);
        io("TeamLogo", self.TeamLogo);
        io("TeamColor", self.TeamColor);
        io("BestofSeries", self.BestofSeries);
        io("TeamJsonFile", self.TeamJsonFile);
        io("LegendsToGenerate", self.LegendsToGenerate);
        io("CanDropReward", self.CanDropReward);
        io("ProbabilityToDropReward", self.ProbabilityToDropReward);
        io("ListItemsIdToDrop", self.ListItemsIdToDrop);
    }
};

struct MpSagaMap {
    std::int32_t Id = 0;
    std::string Name;
    std::string Description;
    std::string Logo;
    std::string MainColor;
    std::string BackgroundColor;
    // Saga tokens for a won series that is not the map's last.
    std::int32_t LevelReward = 100;
    // Saga tokens for the last level's series, which completes the map.
    std::int32_t BossReward = 600;
    std::vector<MpSagaMapLevel> ListLevels;

    // Map 0 is open from the start; a later one once the map before it is completed.
    bool IsUnlocked(const GlobalPlayerProfile& profile) const;
    bool IsLastLevel(const MpSagaMapLevel& level) const {
        return !ListLevels.empty() && ListLevels.back().Id == level.Id;
    }

    template <class Io, class Self> static void Members(Io& io, Self& self) {
        io("Id", self.Id);
        io("Name", self.Name);
        io("Description", self.Description);
        io("Logo", self.Logo);
        io("MainColor", self.MainColor);
        io("BackgroundColor", self.BackgroundColor);
        io("LevelReward", self.LevelReward);
        io("BossReward", self.BossReward);
        io("ListLevels", self.ListLevels);
    }
};

struct MpSagaMaps {
    static constexpr const char* RESOURCE = "Data/Scriptables/MP/Saga/MpSagaMaps";

    std::vector<MpSagaMap> ListMaps;

    // Null when no map has the id.
    const MpSagaMap* GetMapById(std::int32_t id) const;

    template <class Io, class Self> static void Members(Io& io, Self& self) { io("ListMaps", self.ListMaps); }
};

// The settings a packaged level may give its games; the rest keep their defaults.
void from_json(const nlohmann::json& json, BaseballGameConfig& config);
void to_json(nlohmann::json& json, const BaseballGameConfig& config);

} // namespace xb
