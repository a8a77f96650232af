#pragma once
// An item of the prodigy's equipment catalogue: worn, it adds its bonuses to
// the four skills.

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace xb {

enum class EquipmentType { GLOVE = 0, BAT = 1, HAT = 2 };
enum class EquipmentRarity { COMMON = 0, UNCOMMON = 1, RARE = 2, EPIC = 3, LEGENDARY = 4 };

class ProdigyEquipment {
public:
    std::string Id;
    std::string Name;
    bool IsEnabled = true;
    bool IsForPitchers = true;
    bool IsForBatters = true;
    EquipmentType Type = EquipmentType::GLOVE;
    EquipmentRarity Rarity = EquipmentRarity::COMMON;
    int Skill1Bonus = 0;
    int Skill2Bonus = 0;
    int Skill3Bonus = 0;
    int Skill4Bonus = 0;
    // Picture resource of the cell's decoration, and the cell's colours ("#RRGGBB").
    std::string Decoration;
    std::string ItemColor;
    std::string DecorationColor;

    // Bonus to skill index 0..3; 0 for any other index.
    int GetSkillBonus(int skillIndex) const;
};

void from_json(const nlohmann::json& json, ProdigyEquipment& item);

} // namespace xb
