#pragma once
// A packaged basketball player read from the rosters document, checked so a
// damaged entry is refused rather than played.

#include "sports/basketball/BasketballPlayer.h"

#include <nlohmann/json_fwd.hpp>

namespace xb {

// std::invalid_argument names the value out of range.
void from_json(const nlohmann::json& json, BasketballPlayer& player);

} // namespace xb
