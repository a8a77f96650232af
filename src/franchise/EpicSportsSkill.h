#pragma once
// One badge of an epic skill tree, and an ability: a badge with levels. Their
// bonus is what the match engine adds for the badge's type.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace xb {

class IStringProvider;

class EpicSportsSkill {
public:
    enum class BadgeType : std::int32_t {
        Skill1 = 0,
        Skill2 = 1,
        Skill3 = 2,
        Skill4 = 3,
        Skill5 = 4,
        Immortal = 5,
        LosingSkill1 = 6,
        LosingSkill2 = 7,
        LosingSkill3 = 8,
        LosingSkill4 = 9,
        LateGameSkill1 = 10,
        LateGameSkill2 = 11,
        LateGameSkill3 = 12,
        LateGameSkill4 = 13,
        WinningGameSkill1 = 14,
        WinningGameSkill2 = 15,
        WinningGameSkill3 = 16,
        WinningGameSkill4 = 17
    };
    enum class BadgeRarity : std::int32_t { Common = 0, Uncommon = 1, Rare = 2, Epic = 3, Brilmont = 4 };

    virtual ~EpicSportsSkill() = default;

    // The override when it is at least 1, else one per rarity step from 1 (Common) to 5.
    virtual int GetBonus() const;
    virtual std::string GetDescription(const IStringProvider& strings) const;
    // The type's line of the batters' or pitchers' description array, with the bonus.
    virtual std::string GetDescription(const IStringProvider& strings, bool isBatter) const;

    std::string Name;
    std::string Id;
    BadgeType Type = BadgeType::Skill1;
    BadgeRarity Rarity = BadgeRarity::Common;
    std::int32_t OverrideBonus = 0;
    std::string OverrideDescription;
    // A picture path that replaces the type's icon when not empty.
    std::string OverrideImage;
    // The id of the other half of a pair: a player owns one of the two at most.
    std::string ExcludesAnotherBadge;
};

class EpicAbility : public EpicSportsSkill {
public:
    std::string GetDescription(const IStringProvider& strings) const override;
    std::string GetDescription(const IStringProvider& strings, bool isBatter) const override;

    std::int32_t MaxLevel = 4;
};

void from_json(const nlohmann::json& json, EpicSportsSkill& skill);
void from_json(const nlohmann::json& json, EpicAbility& ability);

} // namespace xb
