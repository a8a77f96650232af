#pragma once
// The soccer form of the packaged team catalogue: its countries, each with
// the cities a league of that country is played in.

#include "model/City.h"
#include "model/TeamData.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace xb {

struct SoccerCountry {
    std::int32_t Id = 0;
    std::string Name;
    std::vector<City> ListCities;
};

class SoccerTeamData : public TeamData {
public:
    std::vector<SoccerCountry> ListCountries;
};

void from_json(const nlohmann::json& json, SoccerCountry& country);
void from_json(const nlohmann::json& json, SoccerTeamData& teamData);

} // namespace xb
