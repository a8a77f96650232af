/*
 * Fills soccer's countries and team catalogue from JSON, inherited catalogue fields first.
 */
#include "sports/soccer/SoccerTeamData.h"

#include "model/JsonConverter.h"

namespace xb {

void from_json(const nlohmann::json& json, SoccerCountry& country) {
    JsonRead(json, "Id", country.Id);
    JsonRead(json, "Name", country.Name);
    JsonRead(json, "ListCities", country.ListCities);
}

void from_json(const nlohmann::json& json, SoccerTeamData& teamData) {
    // Without the cast this overload would call itself forever.
    from_json(json, static_cast<TeamData&>(teamData));
    JsonRead(json, "ListCountries", teamData.ListCountries);
}

} // namespace xb
