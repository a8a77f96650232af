#pragma once
// The JSON form of the hockey player, as the packaged rosters and the deep
// copies of their players use it. A document always yields a HockeyPlayer,
// whatever type it names, and one whose values lie outside what a hockey
// player can hold is refused.

#include "sports/hockey/HockeyPlayer.h"

#include <map>
#include <memory>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>
#include <string_view>

namespace xb {

void to_json(nlohmann::json& json, const HockeyPlayer& player);
void from_json(const nlohmann::json& json, HockeyPlayer& player);

class HockeyPlayerJson {
public:
    // Throws std::invalid_argument naming the first value out of range.
    static void Validate(const HockeyPlayer& player);
    // Read and validated; malformed text throws nlohmann::json::exception.
    static std::shared_ptr<HockeyPlayer> FromJson(std::string_view json);
    // A packaged roster document: lists of players by team city, each player
    // read and validated as FromJson does.
    static std::map<std::string, std::vector<std::shared_ptr<HockeyPlayer>>> RostersFromJson(std::string_view json);
    // A deep copy through the JSON form, validated as a document is.
    static std::shared_ptr<HockeyPlayer> Copy(const HockeyPlayer& player);
};

} // namespace xb
