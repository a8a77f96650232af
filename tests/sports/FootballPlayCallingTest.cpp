// A football team's play calls and the play memory it learns into.

#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "sports/football/FootballGameStrategies.h"
#include "sports/football/FootballTeam.h"
#include "support/SeededRolls.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <set>

namespace xb {
namespace {

using Play = FootballGameStrategy;
using Context = FootballStrategyContext;
using Node = FootballStrategyNode;

// Each test gets its own catalogue read from the test assets. The resource root is set before Load
// so that the plays are looked for there.
class FootballPlayCallingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(test::AssetsDir());
        catalogue = FootballGameStrategies::Load();
    }
    FootballGameStrategies catalogue;
};

// Downs count from 0, so 3 is the fourth down. The cases sit on the edges: 34 yards still brings a
// field goal and 35 a punt, while at 6 yards overtime turns the field goal into a punt.
TEST_F(FootballPlayCallingTest, FourthDownKicksByTheDistanceToTheGoal) {
    struct Case {
        int distanceToGoal;
        bool overtime;
        int type;
    };
    const FootballTeam team;
    for (const Case c :
         {Case{6, false, Play::TYPE_FG}, Case{34, false, Play::TYPE_FG}, Case{35, false, Play::TYPE_PUNT},
          Case{80, false, Play::TYPE_PUNT}, Case{6, true, Play::TYPE_PUNT}}) {
        SCOPED_TRACE(std::to_string(c.distanceToGoal) + (c.overtime ? " in overtime" : ""));
        const Play* play =
            team.GetOffensiveStrategy(3, 4, c.distanceToGoal, catalogue.listOffenseStrategies, c.overtime);
        ASSERT_TRUE(play);
        // The expected play is the first of its type in the catalogue, so a kick does not depend
        // on a random roll.
        EXPECT_EQ(play->id, catalogue.FirstOffenseOfType(c.type)->id);
    }
    RandomExtension::Seed(2);
    // At 5 yards the team plays on, with or without overtime. The choice among runs and passes is
    // random, so it is repeated 50 times, alternating the overtime flag.
    for (int i = 0; i < 50; ++i) {
        const Play* play = team.GetOffensiveStrategy(3, 4, 5, catalogue.listOffenseStrategies, i % 2 == 0);
        ASSERT_TRUE(play);
        EXPECT_FALSE(play->IsKick());
    }
}

TEST_F(FootballPlayCallingTest, CallsFollowTheMemoryOrTheCoach) {
    FootballTeam team;
    team.CoachingOffenseStrategy = FootballTeam::COACHING_OFFENSE_PASSING_MEDIUM;
    team.CoachingDefenseStrategy = FootballTeam::COACHING_DEFENSE_PASSING_SHORT;
    // Without a memory: a roll below 60 follows the coach.
    test::SeedForRolls({59});
    EXPECT_EQ(team.GetOffensiveStrategy(0, 10, 60, catalogue.listOffenseStrategies, false)->type,
              Play::TYPE_PASSING_MEDIUM_PLAY);
    // Rolls are set again before each call because every decision uses some up. A roll of 69 still
    // follows the coach on defence, and counter 1 is the answer to his short passing setting.
    test::SeedForRolls({69});
    EXPECT_EQ(team.GetDefensiveStrategy(0, 10, 60, catalogue.listDefenseStrategies)->counter, 1);

    // A result lists the play, its success, the distance to the goal, the down, the yards to go
    // and whether it was an offensive play. The strategy calls take the same situation in another
    // order: 0, 10, 60 there is 60, 0, 10 here.
    team.UpdateTeamStrategy(
        {{"off_long_bomb", true, 60, 0, 10, true}, {"def_run_goal", true, 60, 0, 10, false}});
    // With a memory in place, this roll brings the remembered long bomb although the coach still
    // asks for medium passes.
    test::SeedForRolls({70});
    EXPECT_EQ(team.GetOffensiveStrategy(0, 10, 60, catalogue.listOffenseStrategies, false)->id,
              "off_long_bomb");
    test::SeedForRolls({50});
    EXPECT_EQ(team.GetDefensiveStrategy(0, 10, 60, catalogue.listDefenseStrategies)->id, "def_run_goal");
    // A remembered play the list lacks gives way to any run or pass.
    test::SeedForRolls({70});
    // The list holds one run and one punt. As the fallback must leave kicks out, the run is the
    // only possible answer and the check needs no luck.
    const std::vector<Play> runsOnly = {catalogue.listOffenseStrategies[0],
                                        *catalogue.FirstOffenseOfType(Play::TYPE_PUNT)};
    EXPECT_EQ(team.GetOffensiveStrategy(0, 10, 60, runsOnly, false)->id, runsOnly[0].id);
}

TEST_F(FootballPlayCallingTest, ACoachingTypeWithoutAPlayCallsAnyRunOrPass) {
    FootballTeam team;
    team.CoachingOffenseStrategy = FootballTeam::COACHING_OFFENSE_PASSING_SHORT;
    // A catalogue from which exactly the type wanted by the coach has been removed.
    std::vector<Play> noShortPass;
    for (const auto& play : catalogue.listOffenseStrategies)
        if (play.type != Play::TYPE_PASSING_SHORT_PLAY) noShortPass.push_back(play);
    RandomExtension::Seed(6);
    for (int i = 0; i < 100; ++i) {
        // i % 3 keeps to the first three downs. On the fourth a kick would be a proper call and
        // the check below would not hold.
        const Play* play = team.GetOffensiveStrategy(i % 3, 10, 60, noShortPass, false);
        ASSERT_TRUE(play);
        EXPECT_FALSE(play->IsKick());
    }
    // No play answers to this coaching value, yet a defence must still be called. Null is left for
    // the case where the list itself is empty.
    team.CoachingDefenseStrategy = 7;
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(team.GetDefensiveStrategy(0, 10, 60, catalogue.listDefenseStrategies));
    EXPECT_FALSE(team.GetDefensiveStrategy(0, 10, 60, {}));
}

TEST(FootballStrategyNodeTest, LeverageGrowsNearTheGoalAndOnPressingDowns) {
    struct Case {
        int distanceToGoal;
        int down;
        int toGo;
        int leverage;
    };
    // The values are distance to the goal, down counted from 0, and yards to go. The cases pin
    // where the levels change: 14 yards on down 1 with 9 to go is high, while 15 yards on down 2
    // with 4 to go is low.
    for (const Case c : {Case{20, 1, 10, Node::MEDIUM_LEVERAGE}, Case{50, 0, 10, Node::LOW_LEVERAGE},
                         Case{10, 2, 3, Node::HIGH_LEVERAGE}, Case{14, 1, 9, Node::HIGH_LEVERAGE},
                         Case{15, 2, 4, Node::LOW_LEVERAGE}, Case{10, 3, 1, Node::MEDIUM_LEVERAGE},
                         Case{40, 2, 1, Node::MEDIUM_LEVERAGE}}) {
        EXPECT_EQ(Node::getLeverageType({c.distanceToGoal, c.down, c.toGo, true}), c.leverage)
            << c.distanceToGoal << " yards, down " << c.down << ", " << c.toGo << " to go";
    }
}

TEST(FootballStrategyNodeTest, ResultsFillTheirBucketsUntilTenThousand) {
    Node node("off_run_inside");
    // 20 yards on down 1 counts as medium leverage and 50 yards on down 0 as low, so the success
    // and the failure land in different buckets.
    node.OnPlay({"off_run_inside", true, 20, 1, 10, true});
    node.OnPlay({"off_run_inside", false, 50, 0, 10, true});
    EXPECT_EQ(node.mediumLeveragesSuccess, 1);
    EXPECT_EQ(node.lowLeveragesFailures, 1);
    // 0.75 is the mean of the medium bucket's 1 of 1 and the overall 1 of 2. A situation whose
    // bucket holds no success gets 0.25, the mean of 0 and 0.5.
    EXPECT_DOUBLE_EQ(node.GetNodeRating({20, 1, 10, true}), 0.75);
    EXPECT_DOUBLE_EQ(node.GetNodeRating({10, 2, 1, true}), 0.25);
    EXPECT_DOUBLE_EQ(node.GetSuccessRate(), 0.5);

    // The limit is set by hand instead of playing thousands of results. From there on OnPlay
    // changes nothing, neither the counters nor the rating.
    node.count = Node::MAX_RESULTS;
    // Taken after the count was changed, so the comparison below shows the effect of OnPlay alone.
    const double rating = node.GetNodeRating({20, 1, 10, true});
    node.OnPlay({"off_run_inside", true, 20, 1, 10, true});
    EXPECT_EQ(node.count, Node::MAX_RESULTS);
    EXPECT_EQ(node.successesCount, 1);
    EXPECT_DOUBLE_EQ(node.GetNodeRating({20, 1, 10, true}), rating);

    // Whether a node belongs to a custom play is read from its strategy id.
    EXPECT_TRUE(Node("Custom_ABC1234").IsCustom());
    EXPECT_FALSE(node.IsCustom());
    EXPECT_EQ(Node().GetDebugKnowledge(), "High leverage: 0\nMedium leverage: 0\nLow leverage: 0\n");
}

TEST(FootballStrategyLearnerTest, TheBestNodeWinsAndTiesGoToTheFirstInserted) {
    FootballStrategyLearner learner;
    EXPECT_FALSE(learner.GetBestStrategy({50, 0, 10, true}, true));
    // All three plays failed in the same situation, so "a" and "b" tie and the earlier "b" wins,
    // not the alphabetically first. "d" carries the defensive flag and is found only when a
    // defence is asked for.
    learner.OnGameFinished(
        {{"b", false, 50, 0, 10, true}, {"a", false, 50, 0, 10, true}, {"d", false, 50, 0, 10, false}});
    EXPECT_EQ(learner.GetBestStrategy({50, 0, 10, true}, true), "b");
    EXPECT_EQ(learner.GetBestStrategy({50, 0, 10, false}, false), "d");
    // One success in two tries lifts "a" above "b", which has none.
    learner.OnGameFinished({{"a", true, 50, 0, 10, true}});
    EXPECT_EQ(learner.GetBestStrategy({50, 0, 10, true}, true), "a");

    learner.DeleteStrategyNodeById("a", true);
    // The flag true means the offensive nodes. "d" is a defensive one, so this call finds nothing
    // and both maps keep one node.
    learner.DeleteStrategyNodeById("d", true);
    EXPECT_EQ(learner.GetListOffenseNodes().size(), 1u);
    EXPECT_EQ(learner.GetListDefenseNodes().size(), 1u);
    // rfind with position 0 tests for a prefix: the text opens with the offence and its remaining
    // node, and may go on after that.
    EXPECT_EQ(learner.GetDebugKnowledge().rfind("Offense\nNode for b: High leverage: ", 0), 0u);
    learner.Reset();
    EXPECT_TRUE(learner.GetListDefenseNodes().empty());
}

// The learner remembers where each play's node is from game to game; removing
// or clearing nodes moves the others, and later results must still find their own.
TEST(FootballStrategyLearnerTest, ResultsFindTheirOwnNodesAfterNodesAreRemovedOrCleared) {
    FootballStrategyLearner learner;
    learner.OnGameFinished({{"a", true, 50, 0, 10, true},
                            {"b", true, 50, 0, 10, true},
                            {"c", true, 50, 0, 10, true},
                            {"d", true, 50, 0, 10, false}});
    // Removing the first node moves "b" and "c" one place forward. A position remembered for "c"
    // from the first game would now be wrong.
    learner.DeleteStrategyNodeById("a", true);
    // "c" must add to its own node, "a" starts again at the end of the list, and "d" must be
    // untouched by the removal on the offensive side.
    learner.OnGameFinished(
        {{"c", false, 50, 0, 10, true}, {"a", true, 50, 0, 10, true}, {"d", false, 50, 0, 10, false}});
    // Lists ids and counts in the map's own order, so the comparisons check the order of insertion
    // as well as the numbers.
    const auto counts = [](const FootballStrategyLearner::NodeMap& nodes) {
        std::vector<std::pair<std::string, int>> seen;
        for (const auto& node : nodes)
            seen.emplace_back(node.StrategyId, node.count);
        return seen;
    };
    using Counts = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(counts(learner.GetListOffenseNodes()), (Counts{{"b", 1}, {"c", 2}, {"a", 1}}));
    EXPECT_EQ(counts(learner.GetListDefenseNodes()), (Counts{{"d", 2}}));

    // Before the reset "c" stood second. It must now open a new first node with a count of 1
    // rather than use its old place.
    learner.Reset();
    learner.OnGameFinished({{"c", true, 50, 0, 10, true}, {"d", true, 50, 0, 10, false}});
    EXPECT_EQ(counts(learner.GetListOffenseNodes()), (Counts{{"c", 1}}));
    EXPECT_EQ(counts(learner.GetListDefenseNodes()), (Counts{{"d", 1}}));
}

TEST(FootballCustomPlaysTest, RemovingAPlayForgetsOnlyAnOffensiveOne) {
    using Risk = Play::RiskLevel;
    using Balance = Play::PassingPlayBalance;
    FootballTeam team;
    const Play offence("Our Sweep", 0, true, Risk::Regular, {1}, Balance::Balanced);
    const Play defence("Our Wall", 0, false, Risk::Regular, {}, Balance::Balanced);
    team.AddNewCustomStrategy(offence);
    team.AddNewCustomStrategy(defence);
    // Results under both ids give each custom play a node in the learner, so that its removal can
    // be observed.
    team.UpdateTeamStrategy({{offence.id, true, 40, 0, 10, true}, {defence.id, true, 40, 0, 10, false}});

    // An unknown id is ignored and leaves both plays in place.
    team.RemoveCustomStrategyById("missing");
    EXPECT_EQ(team.GetListCustomStrategies().size(), 2u);
    // The defensive play leaves the team's list, but its node stays in the learner. Removing the
    // offensive play below takes its node along.
    team.RemoveCustomStrategyById(defence.id);
    EXPECT_EQ(team.StrategyLearner.GetListDefenseNodes().size(), 1u);
    team.RemoveCustomStrategyById(offence.id);
    EXPECT_TRUE(team.StrategyLearner.GetListOffenseNodes().empty());
    EXPECT_TRUE(team.GetListCustomStrategies().empty());
}

} // namespace
} // namespace xb
