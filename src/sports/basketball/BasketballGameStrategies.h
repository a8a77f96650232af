#pragma once
// The packaged catalogue of basketball strategies of both sides. A team holds
// offensive ids 1..7 and defensive ids 1..4 and a game looks each up at every
// use, so a catalogue that lacks one of them is refused at loading.

#include "sports/basketball/BasketballGameStrategy.h"

#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

namespace xb {

class BasketballGameStrategies {
public:
    static constexpr const char* RESOURCE_PATH = "Data/basketball/strategies";
    static constexpr int OFFENSE_STRATEGIES = 7;
    static constexpr int DEFENSE_STRATEGIES = 4;

    // Reads and checks the packaged catalogue; std::runtime_error names the
    // missing id, std::invalid_argument a malformed entry.
    static BasketballGameStrategies Load(std::string_view path = RESOURCE_PATH);
    // Throws as Load does.
    void Validate() const;

    // The first entry of that side with that id; none when there is none.
    const BasketballGameStrategy* GetStrategyById(int id, bool isOffense) const;

    std::vector<BasketballGameStrategy> ListStrategies;
};

void from_json(const nlohmann::json& json, BasketballGameStrategies& catalogue);

} // namespace xb
