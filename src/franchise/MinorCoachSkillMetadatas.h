#pragma once
// The packaged catalogue of coach skills, in the order the skills screen
// shows them, and what a coach's learnt skills are worth.

#include "model/MinorCoachSkillMetadata.h"

#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace xb {

class MinorCoach;

class MinorCoachSkillMetadatas {
public:
    static constexpr const char* RESOURCE_PATH = "Data/Scriptables/MinorCoachSkillMetadatas";

    // The first skill with that id, or null.
    const MinorCoachSkillMetadata* GetSkillById(const std::string& id) const;
    // The learnt level times the effect of the catalogue's first skill of that
    // type; 0 when he has not learnt that one, even if he learnt a later one.
    int GetSkillLevelByType(MinorCoach& minorCoach, MinorCoachSkillMetadata::MinorSkillType skillType) const;
    // The learnt level (not the effect) of the skill that stands for the position; 0 without one.
    int GetSkillLevelByTypeAndPosition(MinorCoach& minorCoach, int position) const;

    std::vector<MinorCoachSkillMetadata> ListSkills;
};

void from_json(const nlohmann::json& json, MinorCoachSkillMetadatas& metadatas);

} // namespace xb
