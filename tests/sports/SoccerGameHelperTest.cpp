// The soccer skill test and its uses, the tactics' scaling, the game modes
// and the projected season points.

#include "sports/soccer/SoccerGameHelper.h"

#include "SoccerTestPlayers.h"
#include "support/TestEnvironment.h"
#include "model/JsonMembers.h"
#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "model/SeasonConfig.h"
#include "sports/soccer/SoccerGameConfig.h"
#include "sports/soccer/SoccerGameMetadata.h"
#include "sports/soccer/SoccerGameStrategies.h"
#include "sports/soccer/SoccerTeam.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <set>

namespace xb {
namespace {

using Position = SoccerPlayer::PositionType;

// Seeds the generator so that its next two d60 rolls are `attack` then `defense`.
void SeedForRolls(int attack, int defense) {
    // Tries seeds in turn until one gives the wanted pair, about one in 3600 for a fair die. There
    // is no upper limit, so a roll the die can't give would keep the loop running forever.
    for (std::uint64_t seed = 0;; ++seed) {
        RandomExtension::Seed(seed);
        const int first = RandomExtension::RollD60();
        if (first == attack && RandomExtension::RollD60() == defense) {
            // The check has used up the rolls, so the generator is set back for the caller to draw
            // the same two.
            RandomExtension::Seed(seed);
            return;
        }
    }
}

TEST(SoccerGameHelperTest, TheSkillTestRollsAttackThenDefenceAndItsCriticalsOverrule) {
    struct Case {
        int skill1, skill2, attackRoll, defenseRoll;
        bool success, criticalAttack, criticalDefense;
        int difference;
        double xg;
    };
    // Skill and roll are added on both sides. In the first case 80 against 80 gives 0, and a tie
    // succeeds; in the last 80 against 81 gives -1 and fails. The middle two show the criticals:
    // 100 against 70 still fails, and 70 against 100 still succeeds.
    for (const Case c : {
             Case{50, 50, 30, 30, true, false, false, 0, 40.0 / 60},
             Case{90, 20, 10, 50, false, true, false, 10, 1.0},
             Case{20, 90, 50, 10, true, false, true, 0, 0.0},
             Case{60, 50, 20, 31, false, false, false, -1, 49.0 / 60},
         }) {
        // This has to come directly before the skill test, as any other draw in between would
        // shift the two rolls.
        SeedForRolls(c.attackRoll, c.defenseRoll);
        const auto result = SoccerGameHelper::DoSkillTest(c.skill1, c.skill2);
        SCOPED_TRACE(std::to_string(c.attackRoll) + " against " + std::to_string(c.defenseRoll));
        EXPECT_EQ(result.IsSuccess, c.success);
        EXPECT_EQ(result.IsCriticalFailForAttack, c.criticalAttack);
        EXPECT_EQ(result.IsCriticalFailForDefense, c.criticalDefense);
        EXPECT_EQ(result.Difference, c.difference);
        EXPECT_DOUBLE_EQ(result.XG, c.xg);
    }
}

TEST(SoccerGameHelperTest, PassesDribblesAndShotsAddTheirBonusesAndBadges) {
    auto passer = test::SoccerRatedAt(Position::Middle, 60, "passer");
    auto defender = test::SoccerRatedAt(Position::Defense, 60, "defender");
    auto keeper = test::SoccerRatedAt(Position::Goalkeeper, 60, "keeper");
    // With rolls of 30 each, the difference is the gap of the totals.
    SeedForRolls(30, 30);
    // The equal ratings cancel out, which leaves 5 for the pass and 20 against it, so -15. The
    // LONG_PASSER badge below lifts the same pass to -5.
    EXPECT_EQ(SoccerGameHelper::TryToPass(*passer, *defender, 2, 5, 0).Difference, 5 - 20);
    passer->ListBadges = {SoccerPlayer::BadgeType::LONG_PASSER};
    SeedForRolls(30, 30);
    EXPECT_EQ(SoccerGameHelper::TryToPass(*passer, *defender, 2, 5, 0).Difference, 5 - 20 + 10);
    passer->InjuryDays = 3;
    SeedForRolls(30, 30);
    // The injury costs the passer 10 and the last argument another 4, so -14. The badge he still
    // holds adds nothing to a dribble.
    EXPECT_EQ(SoccerGameHelper::TryToDodgeDefender(*passer, *defender, 0, 4).Difference, -10 - 4);
    SeedForRolls(30, 30);
    // 60 + 25 - 50 against 60 + 30.
    EXPECT_EQ(SoccerGameHelper::TryToKickToGoal(*defender, *keeper, 0, 0, 2).Difference, 35 - 90);
    keeper->ListBadges = {SoccerPlayer::BadgeType::LONG_RANGE_STOP};
    SeedForRolls(30, 30);
    EXPECT_EQ(SoccerGameHelper::TryToKickToGoal(*defender, *keeper, 0, 0, 2).Difference, 35 - 100);
    SeedForRolls(30, 30);
    // The same player shoots and defends: 60 less 100 is -40 against 60 + 30, so -130.
    // LONG_RANGE_STOP is still set but gives no 10 here, where the last argument is 1 and not 2.
    EXPECT_EQ(SoccerGameHelper::TryToKickToGoal(*keeper, *keeper, 0, 0, 1).Difference, 60 - 100 - 90)
        << "a goalkeeper shoots with 100 less";
}

TEST(SoccerGameHelperTest, TacticsScaleTheirChances) {
    using S = SoccerGameStrategies;
    S strategies;
    EXPECT_EQ(strategies.GetFinalProbabilityToTackle(15), 15);
    strategies.TackleStrategy = S::TackleStrategies::Soft;
    // Scaled chances lose their fraction: half of 15 is 7.5 and becomes 7, and further down 25
    // raised by half is 37.5 and becomes 37.
    EXPECT_EQ(strategies.GetFinalProbabilityToTackle(15), 7);
    strategies.TackleStrategy = S::TackleStrategies::Aggressive;
    EXPECT_EQ(strategies.GetFinalProbabilityToTackle(15), 30);
    strategies.OffensePacingStrategy = S::OffensePacingStrategies::Patient;
    EXPECT_EQ(strategies.GetFinalProbabilityToUsePassingPatience(30), 39);
    strategies.OffensePacingStrategy = S::OffensePacingStrategies::NotPatient;
    EXPECT_EQ(strategies.GetFinalProbabilityToUsePassingPatience(30), 15);
    strategies.MidFieldMovingFrequency = S::MidFieldMovingFrequencies::Often;
    EXPECT_EQ(strategies.GetFinalProbabilityForToMoveMidfielder(25), 37);
    strategies.GoaliePassingStrategy = S::GoaliePassingStrategies::Long;
    EXPECT_EQ(strategies.GetFinalProbabilityForLongGoaliePass(40), 80);

    // The fixed seed makes the fifty draws repeatable. Both pressing values have to turn up among
    // them and no third one may.
    RandomExtension::Seed(31);
    std::set<int> pressing;
    for (int draw = 0; draw < 50; ++draw) {
        strategies.SetStrategiesFromTeam(SoccerTeam());
        pressing.insert(static_cast<int>(strategies.PressingStrategy));
        EXPECT_LE(static_cast<int>(strategies.PassingStrategy), 2);
    }
    EXPECT_EQ(pressing, (std::set<int>{0, 1}));
}

TEST(SoccerGameHelperTest, TheModesComeFromTheSeasonAndTheModifiersOnlySetFlags) {
    SeasonConfig season;
    season.IsHardMode = true;
    // The last argument marks an elimination game, while hard mode is taken over from the season.
    SoccerGameConfig config(season, "user", true);
    EXPECT_EQ(config.UserTeamId, "user");
    EXPECT_TRUE(config.IsHardMode);
    EXPECT_FALSE(config.IsExtremeMode);
    EXPECT_TRUE(config.IsEliminationGame);
    EXPECT_EQ(config.EasyModeMalus, 5);
    // The import may switch flags on but leaves the others as they were: super attack turns on,
    // hard mode from the season survives, and the five flags checked last stay off.
    config.ImportFromModifiers({3, 9});
    EXPECT_TRUE(config.IsSuperAttack);
    EXPECT_TRUE(config.IsHardMode) << "never cleared";
    EXPECT_FALSE(config.IsSuperDefense || config.IsSuperGks || config.IsSuperTech || config.IsRookieFriday);
}

TEST(SoccerGameHelperTest, ThePackagedMatchTuningHoldsChancesAndALength) {
    // The root has to be set before Load, which reads the tuning from the packaged resources.
    Resources::SetRoot(test::AssetsDir());
    const auto tuning = SoccerGameMetadata::Load();
    EXPECT_GT(tuning.ActionsPerGame, 0);
    EXPECT_GT(tuning.ProbabilityToFoul, 0);
    // A tuning without a length keeps the default.
    EXPECT_EQ(JsonConverter::FromJson<SoccerGameMetadata>("{}").ActionsPerGame, 100);
}

TEST(SoccerGameHelperTest, TheProjectionSetsTheOutfieldGoalsAgainstTheKeepersConceded) {
    SoccerTeam team;
    auto striker = test::SoccerRatedAt(Position::Attack, 60, "striker");
    auto keeper = test::SoccerRatedAt(Position::Goalkeeper, 60, "keeper");
    team.ListPlayers = {striker, keeper};
    // With no goals on either side a share of goals would be 0/0, so the result must be a plain 0
    // and not an undefined number.
    EXPECT_EQ(SoccerGameHelper::GetPythagoreanProjection(team), 0) << "no goal either way";
    striker->SeasonGoals = 30;
    // The same field means goals scored for the striker and goals conceded for the keeper, so the
    // player's position decides on which side it counts.
    keeper->SeasonGoals = 10;
    EXPECT_DOUBLE_EQ(SoccerGameHelper::GetPythagoreanProjection(team), 60);
    striker->SeasonGoals = 0;
    EXPECT_DOUBLE_EQ(SoccerGameHelper::GetPythagoreanProjection(team), 0);
}

} // namespace
} // namespace xb
