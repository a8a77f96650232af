/*
 * Maps a skill index to one of an item's four bonuses and fills an item from its JSON record.
 */
#include "careers/ProdigyEquipment.h"

#include "model/JsonConverter.h"

namespace xb {

// Indices start at 0 while the field names start at 1, so index 0 reads Skill1Bonus and index 3
// reads Skill4Bonus. ProdigyEngine::GetItemsBonus adds these results over the worn items.
int ProdigyEquipment::GetSkillBonus(int skillIndex) const {
    switch (skillIndex) {
    case 0: return Skill1Bonus;
    case 1: return Skill2Bonus;
    case 2: return Skill3Bonus;
    case 3: return Skill4Bonus;
    default: return 0;
    }
}

// The JSON library finds this overload by argument type, which lets a whole list of items be read
// as one value.
void from_json(const nlohmann::json& json, ProdigyEquipment& item) {
    JsonRead(json, "Id", item.Id);
    JsonRead(json, "Name", item.Name);
    JsonRead(json, "IsEnabled", item.IsEnabled);
    JsonRead(json, "IsForPitchers", item.IsForPitchers);
    JsonRead(json, "IsForBatters", item.IsForBatters);
    JsonRead(json, "Type", item.Type);
    JsonRead(json, "Rarity", item.Rarity);
    JsonRead(json, "Skill1Bonus", item.Skill1Bonus);
    JsonRead(json, "Skill2Bonus", item.Skill2Bonus);
    JsonRead(json, "Skill3Bonus", item.Skill3Bonus);
    JsonRead(json, "Skill4Bonus", item.Skill4Bonus);
    JsonRead(json, "Decoration", item.Decoration);
    JsonRead(json, "ItemColor", item.ItemColor);
    JsonRead(json, "DecorationColor", item.DecorationColor);
}

} // namespace xb
