#pragma once
// One scouting destination of the scouting catalogue; the world cup also
// fields one team per continent.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace xb {

struct Continent {
    // Equal to the continent's index in the catalogue.
    std::int32_t Id = 0;
    std::string Name;
    std::string Image;
    // Home cities of the scouts found there.
    std::vector<std::string> ListCities;
    // Surnames of its scouts and coaches.
    std::vector<std::string> ListNames;
    std::string WorldCupTeamName;
    std::string WorldCupTeamLogo;
    std::string WorldCupTeamColor;
};

void from_json(const nlohmann::json& json, Continent& continent);

} // namespace xb
