#pragma once
// The packaged description of one coach skill: what it raises and by how much
// per level, and what learning it costs.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace xb {

class MinorCoachSkill;

class MinorCoachSkillMetadata {
public:
    enum class MinorSkillType : std::int32_t {
        Leadership = 0,
        Position = 1,
        BatterTraining = 2,
        PitcherTraining = 3
    };

    // The description with its "X" replaced by the effect of the learnt level,
    // or of the first level for a skill the coach has not learnt (null).
    std::string GetDescription(const MinorCoachSkill* skill) const;
    // The training points the next level costs.
    int GetPrice(const MinorCoachSkill* skill) const;

    std::string Id;
    std::string Name;
    MinorSkillType Type = MinorSkillType::Leadership;
    std::string Description;
    std::string Icon;
    std::int32_t MinCoachLevel = 0;
    std::int32_t PricePerLevel = 0;
    // The fielding position a Position skill stands for.
    std::int32_t Position = 0;
    std::int32_t MaxLevel = 5;
    // Added to the matching coach bonus per level.
    std::int32_t EffectPerLevel = 1;
};

void from_json(const nlohmann::json& json, MinorCoachSkillMetadata& skill);

} // namespace xb
