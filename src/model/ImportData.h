#pragma once
// The document of a names-import mod: player names, avatars and jersey numbers,
// and team identities, matched against the league by the controller.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace xb {

struct ImportData {
    struct ImportPlayer {
        std::string Id;
        std::string Name;
        std::string Avatar;
        // -1 = no number given.
        std::int32_t Jersey = -1;
    };

    struct ImportTeam {
        std::string City;
        std::string Name;
        std::string Logo;
        std::string Color;
        std::string CustomLogo;
    };

    double Version = 0;
    std::vector<ImportPlayer> ListPlayers;
    std::vector<ImportTeam> ListTeams;
};

void from_json(const nlohmann::json& json, ImportData::ImportPlayer& player);
void from_json(const nlohmann::json& json, ImportData::ImportTeam& team);
void from_json(const nlohmann::json& json, ImportData& data);

} // namespace xb
