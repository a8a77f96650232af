// The shipped epic tuning and coach-skill catalogue: every tree climbable,
// every pair adjacent and mutual, an ability price for every level, a goal
// of every kind, and skill descriptions with their effect slot.

#include "franchise/EpicTiersMetadata.h"
#include "franchise/MinorCoachSkillMetadatas.h"
#include "model/JsonConverter.h"
#include "model/Resources.h"
#include "support/ShippedStrings.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <regex>
#include <set>

namespace xb {
namespace {

// The constructor points Resources at the shipped assets before a test body runs, so each
// FromResFile call below reads the real tuning and not a hand-made fixture.
class EpicContentTest : public ::testing::Test {
protected:
    EpicContentTest() { Resources::SetRoot(test::AssetsDir()); }
};

// Walks one tree and checks each skill, and each pair from both of its halves. The caller passes
// the same id set for every tree, so an id repeated in another tree fails just like one repeated
// here. The return type has to stay void because the ASSERT macros leave with a plain return.
void ExpectClimbable(const EpicTiersMetadata::Tree& tree, const char* name, std::set<std::string>& ids) {
    SCOPED_TRACE(name);
    // A failed ASSERT leaves only this helper, so the caller still goes on to its next tree.
    ASSERT_GE(tree.size(), 4u);
    for (std::size_t i = 0; i < tree.size(); ++i) {
        const auto& skill = tree[i];
        EXPECT_TRUE(ids.insert(skill.Id).second) << "duplicate id " << skill.Id;
        EXPECT_FALSE(skill.Name.empty());
        EXPECT_LE(static_cast<int>(skill.Rarity), 4);
        // The types 0 to 17 are the same eighteen that the description arrays are checked for
        // further down, so a new badge type needs both bounds raised.
        EXPECT_LE(static_cast<int>(skill.Type), 17);
        if (skill.ExcludesAnotherBadge.empty()) continue;
        // A pair stands after a single skill, its halves side by side, each naming the other.
        const bool first = i + 1 < tree.size() && tree[i + 1].Id == skill.ExcludesAnotherBadge;
        // The index is unsigned, so i >= 1 has to be tested before i - 1 is used.
        const bool second = i >= 1 && tree[i - 1].Id == skill.ExcludesAnotherBadge;
        EXPECT_TRUE(first || second) << skill.Id;
        const auto& partner = first ? tree[i + 1] : tree[i - 1];
        EXPECT_EQ(partner.ExcludesAnotherBadge, skill.Id);
        // Only the first half looks further back, so the check runs once per pair. In X, A, B, C
        // it runs at A (i = 1) and finds X, a single skill; a pair that opened the tree would have
        // nothing to stand on.
        if (first) {
            ASSERT_GE(i, 1u);
            EXPECT_TRUE(tree[i - 1].ExcludesAnotherBadge.empty()) << "two pairs in a row at " << skill.Id;
        }
    }
}

TEST_F(EpicContentTest, TheEpicTuningHasClimbableTreesPricedAbilitiesAndEveryKindOfGoal) {
    const auto tuning = JsonConverter::FromResFile<EpicTiersMetadata>(EpicTiersMetadata::RESOURCE_PATH);
    EXPECT_GT(tuning.SkillPointsPerPointsDiff, 0);
    EXPECT_GT(tuning.EndSeasonSkillPointsReward, 0);
    EXPECT_GT(tuning.RewardSkillPoints, 0);
    EXPECT_GT(tuning.RewardTrainingPoints, 0);
    EXPECT_LT(tuning.UncommonTiersMinLevel, tuning.RareMinLevel);
    EXPECT_LT(tuning.RareMinLevel, tuning.EpicMinLevel);
    EXPECT_LT(tuning.EpicMinLevel, tuning.MaxLevel);
    // regex_match has to match the whole string, so a missing digit or an added alpha part fails.
    const std::regex colour("#[0-9a-fA-F]{6}");
    for (int level = 0; level <= tuning.MaxLevel; ++level)
        EXPECT_TRUE(std::regex_match(tuning.GetColorForLevel(level), colour)) << level;

    // Shared by the five trees and the abilities below, so no id may stand for two things.
    std::set<std::string> ids;
    ExpectClimbable(tuning.BatterSkillsTree, "batters", ids);
    ExpectClimbable(tuning.PitcherSkillsTree, "pitchers", ids);
    ExpectClimbable(tuning.MasterySkillsTree, "mastery", ids);
    ExpectClimbable(tuning.SecondMasterySkillstree, "pitchers' mastery", ids);
    ExpectClimbable(tuning.SuperheroSkillsTree, "legends", ids);

    ASSERT_FALSE(tuning.ListAbilities.empty());
    for (const auto& ability : tuning.ListAbilities) {
        EXPECT_TRUE(ids.insert(ability.Id).second) << ability.Id;
        // Ability levels count from 0, so a MaxLevel of 4 needs five prices, at indexes 0 to 4.
        EXPECT_GE(tuning.AbilityUnlockPrices.size(), static_cast<std::size_t>(ability.MaxLevel) + 1)
            << ability.Id;
    }
    // Prices must rise strictly; two equal neighbours fail.
    for (std::size_t i = 1; i < tuning.AbilityUnlockPrices.size(); ++i)
        EXPECT_GT(tuning.AbilityUnlockPrices[i], tuning.AbilityUnlockPrices[i - 1]);

    // Goals of the same type fall together in this set, so its size is the number of different
    // types and not of goals.
    std::set<int> kinds;
    std::set<std::string> goalIds;
    for (const auto& goal : tuning.ListSeasonGoals) {
        kinds.insert(static_cast<int>(goal.Type));
        EXPECT_TRUE(goalIds.insert(goal.Id).second);
        EXPECT_FALSE(goal.Name.empty());
        EXPECT_FALSE(goal.Description.empty());
        EXPECT_GT(goal.RewardSkillPoints, 0);
    }
    EXPECT_EQ(kinds.size(), 6u);
    // The goals of a season are distinct, so the catalogue must hold at least as many as one
    // season asks for.
    EXPECT_LE(tuning.SeasonGoalsPerSeason, static_cast<int>(tuning.ListSeasonGoals.size()));
}

TEST_F(EpicContentTest, EveryBadgeTypeHasADescriptionLineForBattersAndPitchers) {
    const test::ShippedStrings strings;
    for (const char* key :
         {"epic_tiers_skills_batters_description", "epic_tiers_skills_pitchers_description"}) {
        const auto lines = strings.GetStringArray(key);
        // One line for each badge type from 0 to 17. The ASSERT ends the test, so a wrong count
        // for the batters hides the result for the pitchers.
        ASSERT_EQ(lines.size(), 18u) << key;
        for (const auto& line : lines)
            EXPECT_FALSE(line.empty()) << key;
    }
}

TEST_F(EpicContentTest, TheCoachSkillCatalogueDescribesItsEffectsAndPricesEveryLevel) {
    const auto catalogue =
        JsonConverter::FromResFile<MinorCoachSkillMetadatas>(MinorCoachSkillMetadatas::RESOURCE_PATH);
    ASSERT_GE(catalogue.ListSkills.size(), 5u);
    std::set<std::string> ids;
    std::set<int> positions;
    for (const auto& skill : catalogue.ListSkills) {
        SCOPED_TRACE(skill.Id);
        EXPECT_TRUE(ids.insert(skill.Id).second);
        EXPECT_FALSE(skill.Name.empty());
        EXPECT_NE(skill.Description.find('X'), std::string::npos) << "the effect has its slot";
        // A null learnt skill stands for one not yet learnt. Every X has to be replaced, so a
        // description can't use a capital X for anything but the effect.
        EXPECT_EQ(skill.GetDescription(nullptr).find('X'), std::string::npos);
        EXPECT_GT(skill.PricePerLevel, 0);
        EXPECT_GE(skill.MaxLevel, 1);
        EXPECT_GE(skill.EffectPerLevel, 1);
        EXPECT_GE(skill.MinCoachLevel, 1);
        EXPECT_LE(skill.MinCoachLevel, 5);
        // Position only counts for skills of this type, so other skills may share its value
        // without failing here.
        if (skill.Type == MinorCoachSkillMetadata::MinorSkillType::Position) {
            EXPECT_TRUE(positions.insert(skill.Position).second) << "one skill per position";
        }
    }
}

} // namespace
} // namespace xb
