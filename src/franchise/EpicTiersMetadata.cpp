/*
 * Answers which tier colour and which skill trees apply to a level or a player, and loads the
 * whole tuning from JSON. The lookups return references into the loaded metadata, which must
 * therefore outlive their use. EpicEngine joins the position, mastery and superhero trees into the
 * list of skills open to a player.
 */
#include "franchise/EpicTiersMetadata.h"

#include "model/JsonConverter.h"
#include "model/SportsPlayer.h"

namespace xb {

// The bands are tried from the highest down, so their minimum levels must ascend for each to be
// reachable. With minimums of 3, 6 and 9 and a MaxLevel of 12, level 7 is rare and level 12 takes
// the top colour; that test comes first because 12 also passes the epic one.
const std::string& EpicTiersMetadata::GetColorForLevel(int level) const {
    if (level == MaxLevel) return BrilmontTiersColor;
    if (level >= EpicMinLevel) return EpicTiersColor;
    if (level >= RareMinLevel) return RareTiersColor;
    if (level >= UncommonTiersMinLevel) return UncommonTiersColor;
    return CommonTiersColor;
}

const EpicTiersMetadata::Tree& EpicTiersMetadata::GetPositionSkillsTree(const SportsPlayer* player) const {
    // Static because the function returns a reference, which must stay valid after the call. A
    // null player does not end up here but gets the batters' tree.
    static const Tree none;
    if (player && !player->HasSkillTrees()) return none;
    return player && player->IsPitcher() ? PitcherSkillsTree : BatterSkillsTree;
}

// Unlike the position tree, this one does not ask whether the player has skill trees. A null
// player counts as a batter.
const EpicTiersMetadata::Tree& EpicTiersMetadata::GetPositionMasteryTree(const SportsPlayer* player) const {
    return player && player->IsPitcher() ? SecondMasterySkillstree : MasterySkillsTree;
}

void from_json(const nlohmann::json& json, EpicSeasonGoal& goal) {
    JsonRead(json, "Id", goal.Id);
    JsonRead(json, "Type", goal.Type);
    JsonRead(json, "Name", goal.Name);
    JsonRead(json, "Description", goal.Description);
    JsonRead(json, "RewardSkillPoints", goal.RewardSkillPoints);
}

// The JSON library finds these overloads through the namespace of their argument, so they must
// stay in the same one as their types. The keys are matched as spelled, including the small "t" in
// "SecondMasterySkillstree".
void from_json(const nlohmann::json& json, EpicTiersMetadata& metadata) {
    JsonRead(json, "MaxLevel", metadata.MaxLevel);
    JsonRead(json, "SkillPointsPerPointsDiff", metadata.SkillPointsPerPointsDiff);
    JsonRead(json, "EndSeasonSkillPointsReward", metadata.EndSeasonSkillPointsReward);
    JsonRead(json, "EndSeasonSkillPointsRewardPerLevel", metadata.EndSeasonSkillPointsRewardPerLevel);
    JsonRead(json, "RewardPayrollBonus", metadata.RewardPayrollBonus);
    JsonRead(json, "RewardTrainingPoints", metadata.RewardTrainingPoints);
    JsonRead(json, "RewardSkillPoints", metadata.RewardSkillPoints);
    JsonRead(json, "CommonTiersColor", metadata.CommonTiersColor);
    JsonRead(json, "UncommonTiersColor", metadata.UncommonTiersColor);
    JsonRead(json, "UncommonTiersMinLevel", metadata.UncommonTiersMinLevel);
    JsonRead(json, "RareTiersColor", metadata.RareTiersColor);
    JsonRead(json, "RareMinLevel", metadata.RareMinLevel);
    JsonRead(json, "EpicTiersColor", metadata.EpicTiersColor);
    JsonRead(json, "EpicMinLevel", metadata.EpicMinLevel);
    JsonRead(json, "BrilmontTiersColor", metadata.BrilmontTiersColor);
    JsonRead(json, "SeasonGoalsPerSeason", metadata.SeasonGoalsPerSeason);
    JsonRead(json, "ListSeasonGoals", metadata.ListSeasonGoals);
    JsonRead(json, "BatterSkillsTree", metadata.BatterSkillsTree);
    JsonRead(json, "PitcherSkillsTree", metadata.PitcherSkillsTree);
    JsonRead(json, "MasterySkillsTree", metadata.MasterySkillsTree);
    JsonRead(json, "SecondMasterySkillstree", metadata.SecondMasterySkillstree);
    JsonRead(json, "SuperheroSkillsTree", metadata.SuperheroSkillsTree);
    JsonRead(json, "ListAbilities", metadata.ListAbilities);
    JsonRead(json, "AbilityUnlockPrices", metadata.AbilityUnlockPrices);
}

} // namespace xb
