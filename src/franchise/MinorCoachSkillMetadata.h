#pragma once
// The packaged description of one coach skill: what it raises and by how much
// per level, and what learning it costs.

#include <cstdint>
#include <string>

namespace xb {

class MinorCoachSkillMetadata {
public:
    enum class MinorSkillType : std::int32_t {
        Leadership = 0,
        Position = 1,
        BatterTraining = 2,
        PitcherTraining = 3
    };

    std::string Id;
    std::string Name;
    MinorSkillType Type = MinorSkillType::Leadership;
    std::string Description;
    std::string Icon;
    std::int32_t MinCoachLevel = 0;
    std::int32_t PricePerLevel = 0;
    std::string Position;
    std::int32_t MaxLevel = 0;
    // Added to the matching coach bonus per level.
    std::int32_t EffectPerLevel = 0;
};

} // namespace xb
