#pragma once
// One skill a coach has learnt, with its level; saved with the coach.

#include <cereal/types/string.hpp>
#include <cstdint>
#include <string>
#include <utility>

namespace xb {

class MinorCoachSkill {
public:
    MinorCoachSkill() = default;
    explicit MinorCoachSkill(std::string skillId) : SkillId(std::move(skillId)) {}

    void LevelUp() { ++Level; }

    // The id of its MinorCoachSkillMetadata.
    std::string SkillId;
    std::int32_t Level = 1;

    template <class Archive> void serialize(Archive& ar) { ar(SkillId, Level); }
};

} // namespace xb
