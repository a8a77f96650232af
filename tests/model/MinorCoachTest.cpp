/*
 * Checks the farm coach's own arithmetic and rules: price, level thresholds, level-ups, skills,
 * rating, names and retirement. Most tests set public fields directly and compare one computed
 * result with a table of boundary cases. Level-ups depend on chance, so those tests call
 * SeedForRolls right before the call to fix the coming roll. Generated coaches are checked for
 * ranges over many seeds instead.
 */
#include "model/MinorCoach.h"

#include "model/MinorCoachSkillMetadata.h"
#include "support/SeededRolls.h"
#include "text/ProceduralTextMetadata.h"

#include <gtest/gtest.h>
#include <limits>

namespace xb {
namespace {

// Sets just the four bonuses; level, wins and the rest keep the values of a new coach.
MinorCoach CoachWith(int coaching, int pitching, int batting, int defense = 0) {
    MinorCoach coach;
    coach.CoachingBonus = coaching;
    coach.PitchingBonus = pitching;
    coach.BatterBonus = batting;
    coach.DefenseBonus = defense;
    return coach;
}

TEST(MinorCoach, HiringPrice) {
    // The third row has a defense of 100 and still costs 185, so defense does not enter the price.
    // A legendary coach costs a flat 5000 whatever his bonuses, and huge bonuses stop at the
    // largest int instead of overflowing.
    const struct {
        int coaching, pitching, batting, defense;
        bool legendary;
        int price;
    } cases[] = {{5, 50, 50, 0, false, 809},
                 {0, 0, 0, 0, false, 185},
                 {0, 0, 0, 100, false, 185},
                 {1, 1, 1, 1, true, 5000},
                 {0, 1'000'000, 1'000'000, 0, false, std::numeric_limits<int>::max()}};
    for (const auto& c : cases) {
        auto coach = CoachWith(c.coaching, c.pitching, c.batting, c.defense);
        coach.IsLegendary = c.legendary;
        EXPECT_EQ(coach.GetPrice(), c.price) << c.coaching << " " << c.pitching;
    }
}

TEST(MinorCoach, RequiredWinsByLevel) {
    // The array index is the level. Levels 0 and 1 need no wins, and a negative level is treated
    // the same way.
    const int expected[] = {0, 0, 100, 200, 400, 600, 900, 1200};
    for (int level = 0; level <= 7; ++level)
        EXPECT_EQ(MinorCoach::GetRequiredWinsForLevel(level), expected[level]) << level;
    EXPECT_EQ(MinorCoach::GetRequiredWinsForLevel(-3), 0);
}

TEST(MinorCoach, CanLevelUpByWins) {
    const struct {
        int level, wins;
        bool canLevelUp;
    } cases[] = {{1, 99, false}, {1, 100, true}, {4, 599, false}, {4, 600, true}, {5, 100000, false}};
    for (const auto& c : cases) {
        MinorCoach coach;
        coach.Level = c.level;
        coach.Wins = c.wins;
        EXPECT_EQ(coach.CanLevelUp(), c.canLevelUp) << c.level << " " << c.wins;
    }
    // A level of 0 is raised to 1 by the question itself, so CanLevelUp may change the coach it is
    // called on.
    MinorCoach unset;
    unset.Level = 0;
    unset.Wins = 100;
    EXPECT_TRUE(unset.CanLevelUp());
    EXPECT_EQ(unset.Level, 1);
}

TEST(MinorCoach, LevelUpCapsTheBonuses) {
    // With either roll pitching gains 5, from 20 to 25, while batting stops at 100 instead of
    // reaching 103. Coaching at 10 and defense at 100 are already at their caps.
    for (const int roll : {1, 50}) {
        auto coach = CoachWith(10, 20, 98, 100);
        test::SeedForRolls({roll});
        coach.LevelUp();
        EXPECT_EQ(coach.CoachingBonus, 10);
        EXPECT_EQ(coach.PitchingBonus, 25);
        EXPECT_EQ(coach.BatterBonus, 100);
        EXPECT_EQ(coach.DefenseBonus, 100);
        EXPECT_EQ(coach.Level, 2);
    }
    // Below the cap, a roll of 19 gives the coach one point of coaching, from 4 to 5.
    auto lucky = CoachWith(4, 0, 0);
    test::SeedForRolls({19});
    lucky.LevelUp();
    EXPECT_EQ(lucky.CoachingBonus, 5);
    EXPECT_EQ(lucky.GetNextTrainingLevelPrice(), 900);
}

TEST(MinorCoach, SkillsRaiseTheirBonusWithoutCap) {
    auto coach = CoachWith(10, 0, 0);
    MinorCoachSkillMetadata leadership;
    leadership.Id = "skill_leadership";
    leadership.Type = MinorCoachSkillMetadata::MinorSkillType::Leadership;
    leadership.EffectPerLevel = 2;
    // Takes coaching from 10 to 12, beyond the 10 at which a level-up stops.
    coach.UpgradeSkill(leadership);
    EXPECT_EQ(coach.CoachingBonus, 12);
    coach.UpgradeSkill(leadership);
    // The second upgrade raises the level of the stored skill and adds no second entry under the
    // same id.
    ASSERT_EQ(coach.GetSkills().size(), 1u);
    EXPECT_EQ(coach.GetSkill("skill_leadership")->Level, 2);

    MinorCoachSkillMetadata position;
    position.Id = "skill_catchers";
    position.Type = MinorCoachSkillMetadata::MinorSkillType::Position;
    position.EffectPerLevel = 9;
    coach.UpgradeSkill(position);
    // 10 plus two leadership steps of 2. The position skill is recorded at level 1 but leaves this
    // bonus alone, in spite of its effect of 9.
    EXPECT_EQ(coach.CoachingBonus, 14);
    EXPECT_EQ(coach.GetSkill("skill_catchers")->Level, 1);
    EXPECT_EQ(coach.GetSkill("unknown"), nullptr);
}

TEST(MinorCoach, OverallRating) {
    EXPECT_EQ(CoachWith(10, 100, 100, 100).GetOverallRating(), 100);
    EXPECT_EQ(CoachWith(0, 0, 0, 0).GetOverallRating(), 1);
    // The figures agree with an average in which coaching counts tenfold: (30 + 21 + 22 + 23) / 4
    // = 24. The other cases show the lower limit of 1 and the upper limit of 120.
    EXPECT_EQ(CoachWith(3, 21, 22, 23).GetOverallRating(), 24);
    EXPECT_EQ(CoachWith(40, 100, 100, 100).GetOverallRating(), 120);
}

TEST(MinorCoach, IdentityAndTags) {
    MinorCoach coach;
    coach.Name = "Gilchrist";
    // Without a first name there must be no leading space.
    EXPECT_EQ(coach.GetCompleteName(), "Gilchrist");
    coach.FirstName = "Rowan";
    EXPECT_EQ(coach.GetCompleteName(), "Rowan Gilchrist");
    EXPECT_EQ(coach.GetNpcType(), Npc::NpcType::Coach);
    EXPECT_EQ(coach.Id.size(), 7u);
    coach.Avatar = "npc_portrait_male_3";
    EXPECT_EQ(coach.GetAvatar(), "npc_portrait_male_3");
    coach.CustomAvatarUrl = "https://example.org/coach.png";
    EXPECT_EQ(coach.GetAvatar(), "https://example.org/coach.png");
    coach.AddTag(Npc::NpcTag::LearningToPaint);
    // Tags are compared without regard to case but as whole names, so "Learning" does not match.
    EXPECT_TRUE(coach.HasTag("learningtopaint"));
    EXPECT_FALSE(coach.HasTag("None"));
    EXPECT_FALSE(coach.HasTag("Learning"));
}

TEST(MinorCoach, RecordAndRetirement) {
    MinorCoach coach;
    // Before the first game there is nothing to divide by, and the result is 0.
    EXPECT_EQ(coach.GetWinningPercentage(), 0);
    coach.OnGameEnd(true);
    coach.OnGameEnd(true);
    coach.OnGameEnd(false);
    EXPECT_DOUBLE_EQ(coach.GetWinningPercentage(), 2.0 / 3);
    coach.Age = 64;
    coach.RetirementAge = 65;
    EXPECT_FALSE(coach.IsRetiring());
    // One season is all that separates 64 from the retirement age of 65. Being immortal then
    // overrides the age.
    coach.OnSeasonFinished();
    EXPECT_TRUE(coach.IsRetiring());
    coach.IsImmortal = true;
    EXPECT_FALSE(coach.IsRetiring());
}

TEST(MinorCoach, GeneratedCoachFillsHisAgeIntoTheBio) {
    ProceduralTextMetadata names;
    // With one word in each list, the first name tells which list the generator used, and so
    // whether it matches the coach's sex and portrait.
    names.ListFirstNamesMale.ListWords = {"Tobin"};
    names.ListFirstNamesFemale.ListWords = {"Maren"};
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        RandomExtension::Seed(seed);
        const auto coach = MinorCoach::GenerateMinorCoach(
            "Fairbairn", "AGE years old, and AGE is just a number.", 20, &names);
        // The text holds the token twice, and both places must show the same age.
        EXPECT_EQ(coach->Bio, std::to_string(coach->Age) + " years old, and " + std::to_string(coach->Age) +
                                  " is just a number.");
        EXPECT_GE(coach->Age, 24);
        EXPECT_LE(coach->Age, 72);
        // Three seasons at least before retirement.
        EXPECT_GE(coach->RetirementAge, coach->Age + 3);
        EXPECT_GE(coach->RetirementAge, 64);
        EXPECT_LE(coach->CoachingBonus, 10);
        EXPECT_GE(coach->UniversityId, 0);
        EXPECT_LE(coach->UniversityId, 19);
        EXPECT_EQ(coach->FirstName, coach->IsFemale() ? "Maren" : "Tobin");
        const std::string portrait = coach->IsFemale() ? "npc_portrait_female_" : "npc_portrait_male_";
        // A result of 0 from rfind with start 0 means that the string begins with the prefix.
        EXPECT_EQ(coach->Avatar.rfind(portrait, 0), 0u) << coach->Avatar;
    }
}

TEST(MinorCoach, BiosWithoutTheAgeTokenOrWithoutTextAreKept) {
    // Without a name list the first name stays empty, and with no universities the id falls back
    // to 0.
    const auto plain = MinorCoach::GenerateMinorCoach("Tennant", "A patient teacher.", 0, nullptr);
    EXPECT_EQ(plain->Bio, "A patient teacher.");
    EXPECT_TRUE(plain->FirstName.empty());
    EXPECT_EQ(plain->UniversityId, 0);
    const auto empty = MinorCoach::GenerateMinorCoach("Tennant", "", 0, nullptr);
    EXPECT_EQ(empty->Bio, "");
}

} // namespace
} // namespace xb
