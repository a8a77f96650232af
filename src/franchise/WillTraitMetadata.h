#pragma once
// A packaged trait template: the label a player gets, with "{0}" filled by the
// other person the template names (a teammate, a batter or pitcher of the
// team, or the coach), and the line a story event shows when it gives or
// takes the trait.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace xb {

class WillTraitMetadata {
public:
    enum class OtherPlayerCondition : std::int32_t {
        NONE = 0,
        PLAYER = 1,
        BATTER = 2,
        PITCHER = 3,
        COACH = 4
    };

    std::string Id;
    std::string Name;
    std::string RewardLabel;
    bool NeedsOtherPlayer = false;
    OtherPlayerCondition Condition = OtherPlayerCondition::NONE;
    std::string Description;
    bool IsHidden = false;
};

void from_json(const nlohmann::json& json, WillTraitMetadata& metadata);

} // namespace xb
