/*
 * Maps an import document onto its structs: the ImportData reader fills both lists, which run the
 * player or team reader on each item.
 */
#include "model/ImportData.h"

#include "model/JsonConverter.h"

namespace xb {

void from_json(const nlohmann::json& json, ImportData::ImportPlayer& player) {
    JsonRead(json, "Id", player.Id);
    JsonRead(json, "Name", player.Name);
    JsonRead(json, "Avatar", player.Avatar);
    // A missing or null number leaves -1.
    JsonRead(json, "Jersey", player.Jersey);
}

void from_json(const nlohmann::json& json, ImportData::ImportTeam& team) {
    JsonRead(json, "City", team.City);
    JsonRead(json, "Name", team.Name);
    JsonRead(json, "Logo", team.Logo);
    JsonRead(json, "Color", team.Color);
    JsonRead(json, "CustomLogo", team.CustomLogo);
}

void from_json(const nlohmann::json& json, ImportData& data) {
    JsonRead(json, "Version", data.Version);
    // Items are appended, so reading into a used object adds to its players.
    JsonRead(json, "ListPlayers", data.ListPlayers);
    JsonRead(json, "ListTeams", data.ListTeams);
}

} // namespace xb
