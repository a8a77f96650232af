#pragma once
// The epic-tiers mode and the epic skills of the user's players. The tiers
// side pays skill points for wins, season goals and every season end, and
// offers a champion's reward; the skills side sells the badges of the skill
// trees and the levels of the abilities, and answers the match engine's
// bonuses. The slot's progress is loaded on first use and stored after every
// change made here.

#include "franchise/EpicTiersMetadata.h"
#include "franchise/EpicTiersProgression.h"
#include "franchise/IFranchiseHost.h"
#include "franchise/ISkillBonusSource.h"
#include "franchise/ISkillPointsEvents.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class MinorCoachSkillMetadatas;
class Season;
class SportsPlayer;
class SportsTeam;

class EpicEngine : public ISkillPointsEvents, public ISkillBonusSource {
public:
    using Tree = EpicTiersMetadata::Tree;
    using BadgeType = EpicSportsSkill::BadgeType;

    static EpicEngine& GetInstance();
    // One made aside (a test) is handed its host; the kept one gets the game's when the hub is made.
    explicit EpicEngine(IFranchiseHost& handed);
    void SetHost(IFranchiseHost& handed) { host.Set(handed); }

    void Init(std::shared_ptr<const EpicTiersMetadata> epicTiersMetadata,
              std::shared_ptr<const MinorCoachSkillMetadatas> minorCoachSkillMetadatas);
    bool HasMetadata() const { return metadata != nullptr; }
    // The bound tuning, or an empty one before Init.
    const EpicTiersMetadata& Metadata() const;
    std::shared_ptr<const MinorCoachSkillMetadatas> GetMinorCoachSkillMetadatas() const {
        return coachSkills;
    }

    EpicTiersProgression& GetProgression() const;
    void SaveProgression() const;
    // Forgets the cached progress; the next use reloads the current slot.
    void RestartGame() { progression.reset(); }

    // ---- Tiers ----
    void OnGameEnd(bool isWinner, int winnerScore, int loserScore, SportsTeam& coachTeam, bool isPlayoffs,
                   float multiplier) override;
    // Best tier, goals met, the season's points and a new set of goals, stored at once.
    void OnSeasonEnd(Season& season, SportsTeam& coachTeam, int ddaLevel);
    // The current goals, drawn first when there are none; ids the catalogue lost are left out.
    std::vector<const EpicSeasonGoal*> GetSeasonGoals();
    void GenerateSeasonGoals();
    const EpicSeasonGoal* GetGoalById(const std::string& id) const;
    bool CanReceiveReward(bool isChampion, int ddaLevel) const;
    // 0 a star batter, 1 money, 2 training points, 3 skill points; anything else nothing.
    void ApplyEpicReward(SportsTeam& coachTeam, int choice);

    // ---- Skills ----
    std::vector<std::string> GetListPlayerSkills(const SportsPlayer& player) const;
    bool HasPlayerUnlockedSkill(const SportsPlayer& player, const EpicSportsSkill& skill) const;
    // One more than the skills he owns.
    int GetPlayerLevel(const SportsPlayer& player) const;
    static int GetLevelUpPrice(int level);
    int GetLevelUpPrice(const SportsPlayer& player) const;
    // A tree is climbed in order; of a pair the player takes one, and either opens the next skill.
    bool IsSkillUnlockable(const SportsPlayer& player, const Tree& skillsTree,
                           const EpicSportsSkill& skill) const;
    // False, and nothing changes, when the team lacks the points; the caller checks the tree's rule.
    bool UnlockSkill(SportsTeam& coachTeam, SportsPlayer& player, const EpicSportsSkill& skill);
    // His position tree, then his mastery tree, then the superhero tree.
    std::vector<const EpicSportsSkill*> GetListAllAvailableSkills(const SportsPlayer& player) const;
    std::vector<const EpicSportsSkill*> GetPlayerSkillsWithMetadata(const SportsPlayer& player) const;
    int GetBonusFromSkillsAndType(const SportsPlayer& player, BadgeType type) const;
    int GetBonusFromSkillsAndType(const SportsPlayer& player, SkillBadgeType type) const override;

    std::vector<EpicPlayerAbility> GetListPlayerAbilities(const SportsPlayer& player) const;
    bool HasPlayerUnlockedAbility(const SportsPlayer& player, const EpicAbility& ability) const;
    std::optional<EpicPlayerAbility> GetPlayerAbilityById(const SportsPlayer& player,
                                                          const EpicAbility& ability) const;
    int GetAbilityLevelUpPrice(const SportsPlayer& player, const EpicAbility& ability) const;
    // False, and nothing is charged, when the team lacks the points or the
    // player owns the ability at its top level already.
    bool UnlockAbility(SportsTeam& coachTeam, SportsPlayer& player, const EpicAbility& ability);

private:
    EpicEngine();

    FranchiseHostSlot host;
    std::shared_ptr<const EpicTiersMetadata> metadata;
    std::shared_ptr<const MinorCoachSkillMetadatas> coachSkills;
    // Loaded from the slot on first use, from the day's task or a screen.
    mutable std::shared_ptr<EpicTiersProgression> progression;
};

} // namespace xb
