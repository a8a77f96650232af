#pragma once
// The JSON form of the soccer player, as the packaged rosters and the deep
// copies of their players use it. A document always yields a SoccerPlayer,
// whatever type it names, and one whose values lie outside what a soccer
// player can hold is refused.

#include "sports/soccer/SoccerPlayer.h"

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace xb {

void to_json(nlohmann::json& json, const SoccerPlayer& player);
void from_json(const nlohmann::json& json, SoccerPlayer& player);

class SoccerPlayerJson {
public:
    // Throws std::invalid_argument naming the first value out of range.
    static void Validate(const SoccerPlayer& player);
    // Read and validated; malformed text throws nlohmann::json::exception.
    static std::shared_ptr<SoccerPlayer> FromJson(std::string_view json);
    // A deep copy through the JSON form, validated as a document is.
    static std::shared_ptr<SoccerPlayer> Copy(const SoccerPlayer& player);
    // A packaged roster document: city to its players, each validated.
    static std::map<std::string, std::vector<std::shared_ptr<SoccerPlayer>>> RostersFromJson(std::string_view json);
};

} // namespace xb
