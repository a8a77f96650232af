/*
 * Fills a scouting destination from a JSON object, one key at a time, lists included; the key
 * strings must stay as the catalogue spells them.
 */
#include "model/Continent.h"

#include "model/JsonConverter.h"

namespace xb {

void from_json(const nlohmann::json& json, Continent& continent) {
    JsonRead(json, "Id", continent.Id);
    JsonRead(json, "Name", continent.Name);
    JsonRead(json, "Image", continent.Image);
    JsonRead(json, "ListCities", continent.ListCities);
    JsonRead(json, "ListNames", continent.ListNames);
    JsonRead(json, "WorldCupTeamName", continent.WorldCupTeamName);
    JsonRead(json, "WorldCupTeamLogo", continent.WorldCupTeamLogo);
    JsonRead(json, "WorldCupTeamColor", continent.WorldCupTeamColor);
}

} // namespace xb
