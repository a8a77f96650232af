#pragma once
// The packaged catalogue of football plays of both sides, in document order.
// A game needs a punt, a field goal and plays for every coaching type, so a
// catalogue without them is refused at loading rather than failing mid-game.

#include "sports/football/FootballGameStrategy.h"

#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

namespace xb {

class FootballGameStrategies {
public:
    static constexpr const char* RESOURCE_PATH = "Data/football/strategies";
    // The coaching play types a team can hold (see FootballTeam).
    static constexpr int COACHING_TYPES = 3;

    // Reads and checks the packaged catalogue; std::runtime_error names what
    // it lacks, std::invalid_argument a malformed play.
    static FootballGameStrategies Load(std::string_view path = RESOURCE_PATH);
    // Throws as Load does.
    void Validate() const;

    // The first play of the type in the list; none when it has none.
    static const FootballGameStrategy* FirstOfType(const std::vector<FootballGameStrategy>& plays, int type);
    const FootballGameStrategy* FirstOffenseOfType(int type) const {
        return FirstOfType(listOffenseStrategies, type);
    }

    std::vector<FootballGameStrategy> listOffenseStrategies;
    std::vector<FootballGameStrategy> listDefenseStrategies;
};

void from_json(const nlohmann::json& json, FootballGameStrategies& catalogue);

} // namespace xb
