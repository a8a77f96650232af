/*
 * Words and prices a coach skill for the level the coach has, and reads its description from JSON.
 */
#include "model/MinorCoachSkillMetadata.h"

#include "model/JsonConverter.h"
#include "model/MinorCoachSkill.h"

#include <algorithm>

namespace xb {

std::string MinorCoachSkillMetadata::GetDescription(const MinorCoachSkill* skill) const {
    const int level = skill ? skill->Level : 1;
    // A level past MaxLevel is described as MaxLevel: level 7 of 5 with an effect of 2 reads 10.
    const std::string effect = std::to_string(std::min(level, MaxLevel) * EffectPerLevel);
    std::string text = Description;
    // The search resumes behind the inserted number; every capital X in the text is replaced.
    for (auto at = text.find('X'); at != std::string::npos; at = text.find('X', at + effect.size()))
        text.replace(at, 1, effect);
    return text;
}

int MinorCoachSkillMetadata::GetPrice(const MinorCoachSkill* skill) const {
    // At 100 per level, learning costs 100 and going from level 1 to 2 costs 200.
    return skill ? PricePerLevel * (skill->Level + 1) : PricePerLevel;
}

void from_json(const nlohmann::json& json, MinorCoachSkillMetadata& skill) {
    JsonRead(json, "Id", skill.Id);
    JsonRead(json, "Name", skill.Name);
    JsonRead(json, "Type", skill.Type);
    JsonRead(json, "Description", skill.Description);
    JsonRead(json, "Icon", skill.Icon);
    JsonRead(json, "MinCoachLevel", skill.MinCoachLevel);
    JsonRead(json, "PricePerLevel", skill.PricePerLevel);
    JsonRead(json, "Position", skill.Position);
    JsonRead(json, "MaxLevel", skill.MaxLevel);
    JsonRead(json, "EffectPerLevel", skill.EffectPerLevel);
}

} // namespace xb
