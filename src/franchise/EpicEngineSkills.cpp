// The skills half of the epic engine: prices, the tree's purchase rule,
// purchases and the bonuses the match engine reads.

#include "franchise/EpicEngine.h"
#include "model/SportsPlayer.h"
#include "model/SportsTeam.h"

#include <algorithm>

namespace xb {
namespace {

bool Owns(const std::vector<std::string>& owned, const std::string& id) {
    return std::find(owned.begin(), owned.end(), id) != owned.end();
}

// Where the sport names a remote factor, the prices follow it when it is a sane one.
int WithRemoteFactor(int price, IFranchiseHost& host) {
    // A rule set without a setting name leaves the price alone. Both bounds are exclusive, so a
    // factor of 0.1, 2 or beyond (or NaN, which fails both tests) gives the plain price. The
    // product is cut to a whole number: 220 at 0.75 becomes 165.
    const char* setting = host.GetSportRules().skillsPriceFactorSetting;
    if (!setting) return price;
    const double factor = host.RemoteSetting(setting, 1);
    return factor > 0.1 && factor < 2 ? static_cast<int>(price * factor) : price;
}

} // namespace

std::vector<std::string> EpicEngine::GetListPlayerSkills(const SportsPlayer& player) const {
    return GetProgression().GetListSkillsByPlayerId(player.Id);
}

bool EpicEngine::HasPlayerUnlockedSkill(const SportsPlayer& player, const EpicSportsSkill& skill) const {
    return Owns(GetListPlayerSkills(player), skill.Id);
}

// The level is not stored but counted from the owned ids: none is level 1, two are level 3. Each
// id in the list counts, even one that no tree holds any more.
int EpicEngine::GetPlayerLevel(const SportsPlayer& player) const {
    return static_cast<int>(GetListPlayerSkills(player).size()) + 1;
}

// Up to level 10 the price starts at 100 and grows by 60 times each level from 2 on, so level 3
// costs 100 + 120 + 180 = 400. From 11 and from 20 it is flat, and a level below 1 costs nothing.
int EpicEngine::GetLevelUpPrice(int level) {
    if (level < 1) return 0;
    if (level >= 20) return 7000;
    if (level >= 11) return 3000;
    int price = 100;
    for (int step = 2; step <= level; ++step)
        price += step * 60;
    return price;
}

// Priced by the level the player has now, before the purchase. It dereferences the host, so
// SetHost must have run first.
int EpicEngine::GetLevelUpPrice(const SportsPlayer& player) const {
    return WithRemoteFactor(GetLevelUpPrice(GetPlayerLevel(player)), *host);
}

// The tree is a plain list whose order is the rule: each skill needs the one before it, and the
// two halves of a pair stand side by side. In A, B, C, D with B and C excluding each other, B and
// C both need A, and D needs B or C.
bool EpicEngine::IsSkillUnlockable(const SportsPlayer& player, const Tree& skillsTree,
                                   const EpicSportsSkill& skill) const {
    const auto at = std::find_if(skillsTree.begin(), skillsTree.end(),
                                 [&skill](const EpicSportsSkill& s) { return s.Id == skill.Id; });
    const auto owned = GetListPlayerSkills(player);
    if (at == skillsTree.end() || Owns(owned, skill.Id)) return false;
    const auto position = at - skillsTree.begin();
    if (position == 0) return true;
    const EpicSportsSkill& previous = skillsTree[position - 1];
    const EpicSportsSkill* predecessor = &previous;
    // Here the skill is the pair's second half, so the entry before it is its rival and not its
    // requirement. A pair that opens the tree has nothing before it, which leaves the predecessor
    // null and the requirement met.
    if (previous.ExcludesAnotherBadge == skill.Id) {
        // The second of a pair needs what the first needs.
        predecessor = position >= 2 ? &skillsTree[position - 2] : nullptr;
    } else if (!previous.ExcludesAnotherBadge.empty()) {
        // After a pair, either half opens the way.
        return Owns(owned, previous.Id) || Owns(owned, previous.ExcludesAnotherBadge);
    }
    if (!skill.ExcludesAnotherBadge.empty() && Owns(owned, skill.ExcludesAnotherBadge)) return false;
    return !predecessor || Owns(owned, predecessor->Id);
}

// Only the points are checked here, so the caller asks IsSkillUnlockable beforehand.
// AddSkillToPlayer appends without looking for the id, and a repeated purchase would count as
// another level.
bool EpicEngine::UnlockSkill(SportsTeam& coachTeam, SportsPlayer& player, const EpicSportsSkill& skill) {
    // Read before the skill is added, because the addition raises the level and with it the price:
    // a player with two skills pays 400, while the same call afterwards would answer 640.
    const int price = GetLevelUpPrice(player);
    if (coachTeam.SkillPoints() < price) return false;
    GetProgression().AddSkillToPlayer(player.Id, skill);
    if (skill.Type == BadgeType::Immortal) player.Age = 18;
    coachTeam.AddSkillPoints(-price);
    SaveProgression();
    return true;
}

// The pointers lead into the tuning's own trees and hold only as long as that tuning does. A
// player without position trees still gets the mastery and superhero skills.
std::vector<const EpicSportsSkill*> EpicEngine::GetListAllAvailableSkills(const SportsPlayer& player) const {
    const auto& tuning = Metadata();
    std::vector<const EpicSportsSkill*> all;
    for (const auto* tree : {&tuning.GetPositionSkillsTree(&player), &tuning.GetPositionMasteryTree(&player),
                             &tuning.SuperheroSkillsTree})
        for (const auto& skill : *tree)
            all.push_back(&skill);
    return all;
}

std::vector<const EpicSportsSkill*>
EpicEngine::GetPlayerSkillsWithMetadata(const SportsPlayer& player) const {
    const auto available = GetListAllAvailableSkills(player);
    std::vector<const EpicSportsSkill*> owned;
    for (const auto& id : GetListPlayerSkills(player)) {
        const auto found = std::find_if(available.begin(), available.end(),
                                        [&id](const EpicSportsSkill* skill) { return skill->Id == id; });
        // An owned id that none of the player's trees holds is left out, so this list can be
        // shorter than the one GetPlayerLevel counts.
        if (found != available.end()) owned.push_back(*found);
    }
    return owned;
}

int EpicEngine::GetBonusFromSkillsAndType(const SportsPlayer& player, BadgeType type) const {
    const auto& skills = GetProgression().MapPlayerIdAndUnlockedSkills;
    // Most of the work is building the list of available skills, so a player with no entry leaves
    // before it.
    if (skills.find(player.Id) == skills.end()) return 0;
    int bonus = 0;
    for (const auto* skill : GetPlayerSkillsWithMetadata(player))
        if (skill->Type == type) bonus += skill->GetBonus();
    return bonus;
}

// The cast goes by number, so both enums must keep equal values for the same badge.
int EpicEngine::GetBonusFromSkillsAndType(const SportsPlayer& player, SkillBadgeType type) const {
    return GetBonusFromSkillsAndType(player, static_cast<BadgeType>(type));
}

std::vector<EpicPlayerAbility> EpicEngine::GetListPlayerAbilities(const SportsPlayer& player) const {
    return GetProgression().GetListAbilitiesByPlayerId(player.Id);
}

bool EpicEngine::HasPlayerUnlockedAbility(const SportsPlayer& player, const EpicAbility& ability) const {
    return GetPlayerAbilityById(player, ability).has_value();
}

// The result is a copy. Changing its level does not reach the progression; AddAbilityToPlayer does
// that.
std::optional<EpicPlayerAbility> EpicEngine::GetPlayerAbilityById(const SportsPlayer& player,
                                                                  const EpicAbility& ability) const {
    for (const auto& owned : GetListPlayerAbilities(player))
        if (owned.AbilityId == ability.Id) return owned;
    return std::nullopt;
}

int EpicEngine::GetAbilityLevelUpPrice(const SportsPlayer& player, const EpicAbility& ability) const {
    const auto& prices = Metadata().AbilityUnlockPrices;
    // Besides making abilities free, this keeps size() - 1 below from wrapping round on an empty
    // table.
    if (prices.empty()) return 0;
    const auto owned = GetPlayerAbilityById(player, ability);
    // The first purchase takes entry 0, and an ability owned at level 0 takes entry 1. With three
    // prices, one owned at level 3 asks for entry 4 and gets entry 2.
    const auto index = static_cast<std::size_t>(owned ? owned->Level + 1 : 0);
    // A table shorter than the ability's levels prices the missing steps as its last.
    return prices[std::min(index, prices.size() - 1)];
}

bool EpicEngine::UnlockAbility(SportsTeam& coachTeam, SportsPlayer& player, const EpicAbility& ability) {
    const auto owned = GetPlayerAbilityById(player, ability);
    // At the top level AddAbilityToPlayer would change nothing while the points were still taken,
    // so the refusal comes first. Levels start at 0, so a MaxLevel of 4 allows five purchases.
    if (owned && owned->Level >= ability.MaxLevel) return false;
    const int price = GetAbilityLevelUpPrice(player, ability);
    if (coachTeam.SkillPoints() < price) return false;
    GetProgression().AddAbilityToPlayer(player.Id, ability);
    coachTeam.AddSkillPoints(-price);
    SaveProgression();
    return true;
}

} // namespace xb
