/*
 * Looks up coach skills in the packaged catalogue and turns what a coach has learnt into numbers.
 * The lookups scan ListSkills from the front and stop at the first match, so catalogue order
 * decides between duplicates. The two level queries then ask the coach for his level under the id
 * of the skill found.
 */
#include "franchise/MinorCoachSkillMetadatas.h"

#include "model/JsonConverter.h"
#include "model/MinorCoach.h"

#include <algorithm>

namespace xb {
namespace {

// A skill missing from the catalogue (null) and one the coach has not learnt both count as level
// 0.
int LearntLevel(MinorCoach& coach, const MinorCoachSkillMetadata* skill) {
    if (!skill) return 0;
    const auto* learnt = coach.GetSkill(skill->Id);
    return learnt ? learnt->Level : 0;
}

} // namespace

// The pointer leads into ListSkills itself, so it holds only until that list is changed or read
// again.
const MinorCoachSkillMetadata* MinorCoachSkillMetadatas::GetSkillById(const std::string& id) const {
    const auto found = std::find_if(ListSkills.begin(), ListSkills.end(),
                                    [&id](const MinorCoachSkillMetadata& skill) { return skill.Id == id; });
    return found == ListSkills.end() ? nullptr : &*found;
}

int MinorCoachSkillMetadatas::GetSkillLevelByType(MinorCoach& minorCoach,
                                                  MinorCoachSkillMetadata::MinorSkillType skillType) const {
    const auto found =
        std::find_if(ListSkills.begin(), ListSkills.end(),
                     [skillType](const MinorCoachSkillMetadata& skill) { return skill.Type == skillType; });
    if (found == ListSkills.end()) return 0;
    // Level 3 of a skill with an effect of 4 per level gives 12.
    return LearntLevel(minorCoach, &*found) * found->EffectPerLevel;
}

int MinorCoachSkillMetadatas::GetSkillLevelByTypeAndPosition(MinorCoach& minorCoach, int position) const {
    const auto found = std::find_if(ListSkills.begin(), ListSkills.end(), [position](const auto& skill) {
        return skill.Type == MinorCoachSkillMetadata::MinorSkillType::Position && skill.Position == position;
    });
    return LearntLevel(minorCoach, found == ListSkills.end() ? nullptr : &*found);
}

void from_json(const nlohmann::json& json, MinorCoachSkillMetadatas& metadatas) {
    JsonRead(json, "ListSkills", metadatas.ListSkills);
}

} // namespace xb
