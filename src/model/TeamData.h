#pragma once
// The packaged team catalogue "Data/teams": the cities, team names, logos and
// colours a new league may use, and the college-mode names.

#include "model/City.h"
#include "model/CustomColor.h"
#include "model/TeamColor.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace xb {

struct TeamName {
    std::string name;
    std::string logo;
    // Must be unlocked first, for LogoPrice training points.
    bool isLocked = false;
    // Reserved; never offered to computer teams.
    bool isVip = false;
    std::int32_t LogoPrice = 0;
};

// The college-mode team of one city.
struct UniversityTeamData {
    std::string City;
    // Replaces the city name; empty keeps it.
    std::string OverrideCity;
    std::string OverrideName;
};

class TeamData {
public:
    virtual ~TeamData() = default;

    std::vector<City> listCities;
    // Used when a league needs more cities than listCities gives.
    std::vector<City> ListAlternateCities;
    std::vector<TeamName> listTeamNames;
    std::vector<TeamColor> listColors;
    std::vector<UniversityTeamData> ListUniversityTeamData;
    // Drawn for college teams without an override.
    std::vector<std::string> ListUniversityNames;

    // The names neither locked nor reserved, in catalogue order.
    std::vector<std::string> getListTeamNames() const;
    // The logo of the first team name equal to `teamName` ignoring case; "" when none.
    std::string getLogoFromTeamName(std::string_view teamName) const;
    // The catalogue colours, then the user's custom colours, sorted by name; on
    // equal names the catalogue colour comes first.
    std::vector<TeamColor> GetSortedListColors(const std::vector<CustomColor>& customColors) const;
    std::optional<TeamColor> GetColorByName(std::string_view name,
                                            const std::vector<CustomColor>& customColors) const;
    std::optional<UniversityTeamData> GetUniversityOverrideByCity(std::string_view city) const;
};

void to_json(nlohmann::json& json, const TeamName& teamName);
void from_json(const nlohmann::json& json, TeamName& teamName);
void to_json(nlohmann::json& json, const UniversityTeamData& university);
void from_json(const nlohmann::json& json, UniversityTeamData& university);
void to_json(nlohmann::json& json, const TeamData& teamData);
void from_json(const nlohmann::json& json, TeamData& teamData);

} // namespace xb
