#pragma once
// The tower's small rules the screen shows: which help line a floor gets,
// the text of a bonus taken, and a bonus choice's price in tower money.

#include "online/MpTower.h"

#include <optional>
#include <string>
#include <utility>

namespace xb::TowerRules {

// The help line's key for the account's 0-based level and its energy.
std::string HelpKey(int towerLevel, int towerEnergy);

// The bonus panel's key and its figure; none when the bonus gave nothing.
std::optional<std::pair<std::string, int>> BonusText(const MpTowerBonusResponse& reply);

// A price as the title data writes it: none when missing, empty or no whole number.
std::optional<int> ParsePrice(const std::optional<std::string>& text);

} // namespace xb::TowerRules
