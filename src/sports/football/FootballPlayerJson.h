#pragma once
// The JSON form of the football player, as the packaged rosters use it. A
// record whose values lie outside what a football player can hold is refused.

#include "sports/football/FootballPlayer.h"

#include <nlohmann/json_fwd.hpp>

namespace xb {

void from_json(const nlohmann::json& json, FootballPlayer& player);

class FootballPlayerJson {
public:
    // Throws std::invalid_argument naming the first value out of range.
    static void Validate(const FootballPlayer& player);
};

} // namespace xb
