/*
 * Stateless helpers that turn tower figures and price text into what the screen shows, with an
 * empty optional where there is no bonus or price to show.
 */
#include "ui/online/TowerRules.h"

#include <charconv>

namespace xb::TowerRules {

std::string HelpKey(int towerLevel, int towerEnergy) {
    // Lack of energy outranks the bonus hint: level 8, shown as floor 9, still gets the no-energy
    // line at 0 energy.
    if (towerEnergy == 0) return "tower_help_no_energy";
    // A 9 anywhere in the floor shown (9th, 19th, 90th to 99th...) means a bonus choice is near.
    if (std::to_string(towerLevel + 1).find('9') != std::string::npos) return "tower_help_next_step";
    return "tower_help";
}

std::optional<std::pair<std::string, int>> BonusText(const MpTowerBonusResponse& reply) {
    // Energy is looked at first, so a reply carrying both bonuses names only the energy.
    if (reply.EnergyBonus >= 1)
        return std::make_pair(std::string("tower_trip_bonus_energy"), reply.EnergyBonus);
    if (reply.Multiplier >= 1)
        return std::make_pair(std::string("tower_trip_bonus_multiplier"), reply.Multiplier);
    return std::nullopt;
}

std::optional<int> ParsePrice(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    int price = 0;
    const char* end = text->data() + text->size();
    const auto [next, error] = std::from_chars(text->data(), end, price);
    // The whole text must be one number: "12a" stops before the end, " 12" does not start with a
    // digit, and a figure too large for an int sets the error.
    if (error != std::errc() || next != end) return std::nullopt;
    return price;
}

} // namespace xb::TowerRules
