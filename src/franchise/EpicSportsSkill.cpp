/*
 * Turns a badge's data into the bonus it gives and the text a player reads, and fills badges and
 * abilities from JSON. The bonus comes from the override or the rarity, and the described text
 * puts that same number into a line picked by the badge's type. An ability reuses all of this and
 * adds its per-level text and its top level.
 */
#include "franchise/EpicSportsSkill.h"

#include "model/DotNetFormat.h"
#include "model/IStringProvider.h"
#include "model/JsonConverter.h"

namespace xb {

int EpicSportsSkill::GetBonus() const {
    return OverrideBonus >= 1 ? OverrideBonus : static_cast<int>(Rarity) + 1;
}

std::string EpicSportsSkill::GetDescription(const IStringProvider&) const {
    return OverrideDescription;
}

std::string EpicSportsSkill::GetDescription(const IStringProvider& strings, bool isBatter) const {
    const auto lines = strings.GetStringArray(isBatter ? "epic_tiers_skills_batters_description"
                                                       : "epic_tiers_skills_pitchers_description");
    // The type's number is the line's position, so the string arrays must follow the enum's order:
    // Immortal reads entry 5, counted from 0. A type past the end, or a negative one, which turns
    // into a huge index, falls back to the override text.
    const auto index = static_cast<std::size_t>(Type);
    if (index >= lines.size()) return OverrideDescription;
    return DotNetFormat::Format(lines[index], {GetBonus()});
}

std::string EpicAbility::GetDescription(const IStringProvider& strings) const {
    // The class name before the call keeps it on the base version; without it the virtual call
    // would come back here without end. The two texts are joined with nothing between them.
    return EpicSportsSkill::GetDescription(strings) + strings.GetString("epic_tiers_ability_per_level");
}

std::string EpicAbility::GetDescription(const IStringProvider& strings, bool isBatter) const {
    return EpicSportsSkill::GetDescription(strings, isBatter) +
           strings.GetString("epic_tiers_ability_per_level");
}

void from_json(const nlohmann::json& json, EpicSportsSkill& skill) {
    JsonRead(json, "Name", skill.Name);
    JsonRead(json, "Id", skill.Id);
    JsonRead(json, "Type", skill.Type);
    JsonRead(json, "Rarity", skill.Rarity);
    JsonRead(json, "OverrideBonus", skill.OverrideBonus);
    JsonRead(json, "OverrideDescription", skill.OverrideDescription);
    JsonRead(json, "OverrideImage", skill.OverrideImage);
    JsonRead(json, "ExcludesAnotherBadge", skill.ExcludesAnotherBadge);
}

void from_json(const nlohmann::json& json, EpicAbility& ability) {
    // The cast selects the badge overload; passing the ability itself would call this same
    // function again.
    from_json(json, static_cast<EpicSportsSkill&>(ability));
    JsonRead(json, "MaxLevel", ability.MaxLevel);
}

} // namespace xb
