/*
 * Answers lookups over the team catalogue and maps it to and from JSON. The lookups are linear
 * scans that return copies, so callers can't change the catalogue through a result. Colour lookups
 * first merge in the user's custom colours, which are passed in on each call and not kept here.
 */
#include "model/TeamData.h"

#include "model/JsonConverter.h"
#include "model/StringExtensions.h"

#include <algorithm>

namespace xb {

std::vector<std::string> TeamData::getListTeamNames() const {
    std::vector<std::string> names;
    for (const auto& teamName : listTeamNames)
        if (!teamName.isLocked && !teamName.isVip) names.push_back(teamName.name);
    return names;
}

std::string TeamData::getLogoFromTeamName(std::string_view teamName) const {
    // Only ASCII letters match without regard to case: "bears" finds "Bears", but an accented
    // letter must be the same bytes.
    for (const auto& entry : listTeamNames)
        if (StringExtensions::EqualsIgnoringCase(entry.name, teamName)) return entry.logo;
    return "";
}

std::vector<TeamColor> TeamData::GetSortedListColors(const std::vector<CustomColor>& customColors) const {
    // Works on a copy, so custom colours never enter listColors and are not written out with the
    // catalogue.
    std::vector<TeamColor> colors = listColors;
    for (const auto& custom : customColors)
        colors.push_back(TeamColor{custom.Name, custom.ColorCode});
    // The sort must be stable: custom colours were appended last, and GetColorByName relies on the
    // catalogue colour staying ahead of a custom one with the same name.
    std::stable_sort(colors.begin(), colors.end(), [](const TeamColor& a, const TeamColor& b) {
        return StringExtensions::CompareCulture(a.name, b.name) < 0;
    });
    return colors;
}

std::optional<TeamColor> TeamData::GetColorByName(std::string_view name,
                                                  const std::vector<CustomColor>& customColors) const {
    // The comparison is exact, unlike the logo lookup. If the catalogue and the user both have a
    // "Red", the catalogue's code is returned. Each call merges and sorts the whole list again, so
    // keep it out of tight loops.
    for (auto& color : GetSortedListColors(customColors))
        if (color.name == name) return color;
    return std::nullopt;
}

std::optional<UniversityTeamData> TeamData::GetUniversityOverrideByCity(std::string_view city) const {
    // The city must match exactly, including case; the first entry wins if a city is listed twice.
    for (const auto& university : ListUniversityTeamData)
        if (university.City == city) return university;
    return std::nullopt;
}

void to_json(nlohmann::json& json, const TeamName& teamName) {
    // The keys mix lower and upper case initials and must stay spelled as from_json reads them.
    json = {{"name", teamName.name},
            {"logo", teamName.logo},
            {"isLocked", teamName.isLocked},
            {"isVip", teamName.isVip},
            {"LogoPrice", teamName.LogoPrice}};
}

void from_json(const nlohmann::json& json, TeamName& teamName) {
    JsonRead(json, "name", teamName.name);
    JsonRead(json, "logo", teamName.logo);
    JsonRead(json, "isLocked", teamName.isLocked);
    JsonRead(json, "isVip", teamName.isVip);
    JsonRead(json, "LogoPrice", teamName.LogoPrice);
}

void to_json(nlohmann::json& json, const UniversityTeamData& university) {
    json = {{"City", university.City},
            {"OverrideCity", university.OverrideCity},
            {"OverrideName", university.OverrideName}};
}

void from_json(const nlohmann::json& json, UniversityTeamData& university) {
    JsonRead(json, "City", university.City);
    JsonRead(json, "OverrideCity", university.OverrideCity);
    JsonRead(json, "OverrideName", university.OverrideName);
}

void to_json(nlohmann::json& json, const TeamData& teamData) {
    // The lists convert element by element through the to_json of their own type, found by
    // namespace lookup, so those functions must stay in the namespace of their types.
    json = {{"listCities", teamData.listCities},
            {"ListAlternateCities", teamData.ListAlternateCities},
            {"listTeamNames", teamData.listTeamNames},
            {"listColors", teamData.listColors},
            {"ListUniversityTeamData", teamData.ListUniversityTeamData},
            {"ListUniversityNames", teamData.ListUniversityNames}};
}

void from_json(const nlohmann::json& json, TeamData& teamData) {
    JsonRead(json, "listCities", teamData.listCities);
    JsonRead(json, "ListAlternateCities", teamData.ListAlternateCities);
    JsonRead(json, "listTeamNames", teamData.listTeamNames);
    JsonRead(json, "listColors", teamData.listColors);
    JsonRead(json, "ListUniversityTeamData", teamData.ListUniversityTeamData);
    JsonRead(json, "ListUniversityNames", teamData.ListUniversityNames);
}

} // namespace xb
