#pragma once
// One entry of the packaged basketball strategy catalogue: an offensive or a
// defensive strategy whose type says what its bonuses act on in a game. A
// bonus is in percentage points.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace xb {

class BasketballGameStrategy {
public:
    enum class StrategyType : std::int32_t {
        BALANCED = 0,
        THREE = 1,
        PAINT = 2,
        ASSISTS = 3,
        BIG_MEN = 4,
        REBOUNDS = 5,
        GUARDS = 6,
        SF = 7,
        FORWARDS = 8,
        SG_SF = 9,
    };
    static constexpr StrategyType LAST_TYPE = StrategyType::SG_SF;

    // Unique within its side only.
    int Id = 0;
    std::string Name;
    std::string Description;
    bool IsOffense = true;
    // Given when the strategy is a team's main one and of the type asked for.
    double MainBonus = 0;
    // Given when it is the secondary one.
    double SecondaryBonus = 0;
    // Carried with the data; no rule reads it.
    int Position = 0;
    StrategyType Type = StrategyType::BALANCED;
};

void from_json(const nlohmann::json& json, BasketballGameStrategy& strategy);

} // namespace xb
