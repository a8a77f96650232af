#pragma once
// The packaged tuning of the epic-tiers mode: skill points per win margin and
// per season, the champion's rewards, the tier colours, the season-goal
// catalogue, the skill trees and the abilities with their prices.

#include "franchise/EpicSportsSkill.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace xb {

class SportsPlayer;

// One goal a season may set the user's team.
class EpicSeasonGoal {
public:
    enum class GoalType : std::int32_t {
        Mvp = 0,
        Roy = 1,
        Coty = 2,
        FiveAllStars = 3,
        FiftyWins = 4,
        SixtyWins = 5
    };

    std::string Id;
    GoalType Type = GoalType::Mvp;
    std::string Name;
    std::string Description;
    std::int32_t RewardSkillPoints = 1000;
};

class EpicTiersMetadata {
public:
    static constexpr const char* RESOURCE_PATH = "Data/Scriptables/EpicTiersMetadata";
    using Tree = std::vector<EpicSportsSkill>;

    // "#rrggbb" of the tier band the level falls in; the top tier has its own.
    const std::string& GetColorForLevel(int level) const;
    // The pitchers' tree for a pitcher, the batters' for anyone else of a game that has skills.
    const Tree& GetPositionSkillsTree(const SportsPlayer* player) const;
    const Tree& GetPositionMasteryTree(const SportsPlayer* player) const;

    std::int32_t MaxLevel = 0;
    float SkillPointsPerPointsDiff = 0;
    std::int32_t EndSeasonSkillPointsReward = 0;
    std::int32_t EndSeasonSkillPointsRewardPerLevel = 0;
    float RewardPayrollBonus = 0;
    std::int32_t RewardTrainingPoints = 0;
    std::int32_t RewardSkillPoints = 0;
    std::string CommonTiersColor;
    std::string UncommonTiersColor;
    std::int32_t UncommonTiersMinLevel = 0;
    std::string RareTiersColor;
    std::int32_t RareMinLevel = 0;
    std::string EpicTiersColor;
    std::int32_t EpicMinLevel = 0;
    std::string BrilmontTiersColor;
    std::int32_t SeasonGoalsPerSeason = 0;
    std::vector<EpicSeasonGoal> ListSeasonGoals;
    Tree BatterSkillsTree;
    Tree PitcherSkillsTree;
    Tree MasterySkillsTree;
    Tree SecondMasterySkillstree;
    Tree SuperheroSkillsTree;
    std::vector<EpicAbility> ListAbilities;
    std::vector<std::int32_t> AbilityUnlockPrices;
};

void from_json(const nlohmann::json& json, EpicSeasonGoal& goal);
void from_json(const nlohmann::json& json, EpicTiersMetadata& metadata);

} // namespace xb
