#pragma once
// What the match engine asks of the epic-skills mode: the bonus a player's
// skills give in one badge family. A game without a source plays with no bonus.

namespace xb {

class SportsPlayer;

enum class SkillBadgeType { Skill1 = 0, Skill2 = 1, Skill3 = 2, Skill4 = 3 };

class ISkillBonusSource {
public:
    virtual ~ISkillBonusSource() = default;
    // The sum of the bonuses of the player's skills of that family; 0 when he has none.
    virtual int GetBonusFromSkillsAndType(const SportsPlayer& player, SkillBadgeType type) const = 0;
};

// The bonus from `skills`, or none in a game without a source.
inline int SkillBonus(const ISkillBonusSource* skills, const SportsPlayer& player, SkillBadgeType type) {
    return skills ? skills->GetBonusFromSkillsAndType(player, type) : 0;
}

} // namespace xb
