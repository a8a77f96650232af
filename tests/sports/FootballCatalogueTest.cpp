// The packaged play catalogue and rushing curve, the custom plays and the
// snap results.

#include "model/Resources.h"
#include "sports/football/FootballDataContainer.h"
#include "sports/football/FootballGameStrategies.h"
#include "sports/football/FootballRushingCurve.h"
#include "sports/football/GameDriveResult.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>

namespace xb {
namespace {

using Play = FootballGameStrategy;

// Checks that the shipped plays and rushing curve meet what a game relies on, then breaks copies
// of them one rule at a time to see each refused. The fixture only sets the resource root, so the
// tests that load assets use it and the others build their plays, curves and drive results by
// hand. One play type serves both sides: positions, risk and bonuses matter for an offense, the
// counter and the maluses for a defense.
class FootballCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override { Resources::SetRoot(test::AssetsDir()); }
};

TEST_F(FootballCatalogueTest, ThePackagedCatalogueHoldsEveryPlayAGameNeeds) {
    const auto catalogue = FootballGameStrategies::Load();
    std::set<std::string> offenseIds;
    int punts = 0;
    int fieldGoals = 0;
    int byCoachingType[3] = {0, 0, 0};
    bool hasLongPass = false;
    for (const auto& play : catalogue.listOffenseStrategies) {
        SCOPED_TRACE(play.id);
        // insert reports false for an id already in the set, so this fails on the first duplicate.
        EXPECT_TRUE(offenseIds.insert(play.id).second);
        EXPECT_FALSE(play.name.empty());
        EXPECT_GE(play.RiskProbability, 0);
        EXPECT_LE(play.RiskProbability, 100);
        // Only position codes below 10 may take part in an offensive play.
        for (const int position : play.listPlayerPositions)
            EXPECT_LT(position, 10);
        punts += play.type == Play::TYPE_PUNT;
        fieldGoals += play.type == Play::TYPE_FG;
        // Types 0 to 2 are tallied one by one; the check keeps the higher types from indexing past
        // the array.
        if (play.type < 3) ++byCoachingType[play.type];
        hasLongPass = hasLongPass || play.type == Play::TYPE_PASSING_LONG_PLAY;
    }
    EXPECT_GE(punts, 1);
    EXPECT_GE(fieldGoals, 1);
    EXPECT_TRUE(hasLongPass);
    // Each of the three types needs two plays or more, so that there is a choice within it.
    for (const int count : byCoachingType)
        EXPECT_GE(count, 2);

    std::set<std::string> defenseIds;
    std::set<int> counters;
    std::set<std::tuple<int, int, int>> maluses;
    for (const auto& play : catalogue.listDefenseStrategies) {
        SCOPED_TRACE(play.id);
        EXPECT_TRUE(defenseIds.insert(play.id).second);
        counters.insert(play.counter);
        maluses.insert({play.malusRun, play.malusShortPass, play.malusMediumPass});
        EXPECT_GE(play.malusRun, 0);
    }
    // Set equality works both ways: each of the three counter values has a defense, and no other
    // value occurs.
    EXPECT_EQ(counters, (std::set<int>{0, 1, 2}));
    // Equal sizes mean that no two defenses share the same three maluses; a repeated triple would
    // shrink the set.
    EXPECT_EQ(maluses.size(), catalogue.listDefenseStrategies.size());
}

TEST_F(FootballCatalogueTest, TheKeeperReadsTheCatalogueAndTheCurveOnce) {
    auto& keeper = *FootballDataContainer::Instance();
    const FootballGameStrategies& catalogue = keeper.getGameStrategies();
    // The same address twice shows that the keeper hands out one stored catalogue instead of
    // loading a new one per call.
    EXPECT_EQ(&keeper.getGameStrategies(), &catalogue);
    EXPECT_FALSE(catalogue.listOffenseStrategies.empty());
    EXPECT_EQ(&keeper.getRushingCurve(), &keeper.getRushingCurve());
}

TEST_F(FootballCatalogueTest, ACatalogueWithoutTheRequiredPlaysIsRefused) {
    const auto complete = FootballGameStrategies::Load();
    // Works on a copy of the complete catalogue, so each case differs from a valid one only by the
    // plays the predicate drops.
    const auto without = [&complete](auto drop) {
        FootballGameStrategies catalogue = complete;
        std::erase_if(catalogue.listOffenseStrategies, drop);
        return catalogue;
    };
    EXPECT_THROW(without([](const Play& p) { return p.type == Play::TYPE_PUNT; }).Validate(),
                 std::runtime_error);
    EXPECT_THROW(without([](const Play& p) { return p.type == Play::TYPE_FG; }).Validate(),
                 std::runtime_error);
    EXPECT_THROW(without([](const Play& p) { return p.type == Play::TYPE_PASSING_MEDIUM_PLAY; }).Validate(),
                 std::runtime_error);

    FootballGameStrategies noDefense = complete;
    noDefense.listDefenseStrategies.clear();
    // A missing kind of play is a runtime_error, whereas a play that is present but malformed, as
    // in the cases below, is an invalid_argument.
    EXPECT_THROW(noDefense.Validate(), std::runtime_error);

    FootballGameStrategies twice = complete;
    // The copy has the id of the first play, which makes the id a duplicate. Appending a vector's
    // own element is well defined even when the vector has to grow.
    twice.listDefenseStrategies.push_back(twice.listDefenseStrategies.front());
    EXPECT_THROW(twice.Validate(), std::invalid_argument);

    FootballGameStrategies defenderCarries = complete;
    // Position 12 lies beyond the codes below 10 that an offensive play may name.
    defenderCarries.listOffenseStrategies.front().listPlayerPositions = {12};
    EXPECT_THROW(defenderCarries.Validate(), std::invalid_argument);

    FootballGameStrategies reckless = complete;
    reckless.listOffenseStrategies.front().RiskProbability = 101;
    EXPECT_THROW(reckless.Validate(), std::invalid_argument);
}

TEST_F(FootballCatalogueTest, TheRushingCurveRisesExponentiallyToTwo) {
    const auto curve = FootballRushingCurve::Load();
    EXPECT_DOUBLE_EQ(curve.Evaluate(1), 2);
    // Past the last key the curve holds its end value, so an input of 7 gives the same 2 as an
    // input of 1.
    EXPECT_DOUBLE_EQ(curve.Evaluate(7), 2);
    EXPECT_GT(curve.Evaluate(0), 0);
    const auto& keys = curve.Keys();
    // Starts at 2 because comparing two rises takes three keys. The rise is measured from key to
    // key, not per unit of time.
    for (std::size_t i = 2; i < keys.size(); ++i) {
        const double previousRise = keys[i - 1].value - keys[i - 2].value;
        const double rise = keys[i].value - keys[i - 1].value;
        EXPECT_GT(rise, previousRise) << "at " << keys[i].time;
    }
    // Between two keys the curve runs straight.
    const double middle = curve.Evaluate((keys[0].time + keys[1].time) / 2);
    // Halfway in time between the first two keys the value is the mean of their values.
    EXPECT_DOUBLE_EQ(middle, (keys[0].value + keys[1].value) / 2);
}

// A whole percent reads the curve's table, which must give exactly what the
// curve computes, for the packaged curve, a copy of it and one of its own.
TEST_F(FootballCatalogueTest, AWholePercentOfTheRushingCurveReadsWhatItComputes) {
    using Key = FootballRushingCurve::Keyframe;
    const auto packaged = FootballRushingCurve::Load();
    // A copy is tested too, since its table has to hold the same values as the curve it came from.
    const FootballRushingCurve copied = packaged;
    // Uneven keys, one of them exactly on a whole percent at 0.33, try the table at a bend. The
    // loop runs from -3 to 103, so inputs beyond both ends are compared as well.
    const FootballRushingCurve own({Key{0, 0.25}, Key{0.33, 1}, Key{0.5, 1.5}, Key{1, 3}});
    for (const auto* curve : {&packaged, &copied, &own})
        for (int percent = -3; percent <= 103; ++percent)
            EXPECT_EQ(curve->EvaluatePercent(percent), curve->Evaluate(percent / 100.0)) << percent;
}

TEST(FootballRushingCurveTest, MalformedKeysAreRefused) {
    using Key = FootballRushingCurve::Keyframe;
    // A curve needs more than one key, because a single one leaves nothing to interpolate.
    EXPECT_THROW(FootballRushingCurve({Key{0, 1}}), std::invalid_argument);
    // The first key has to be at time 0; starting at 0.1 would leave the beginning undefined.
    EXPECT_THROW(FootballRushingCurve({Key{0.1, 1}, Key{1, 2}}), std::invalid_argument);
    // Two keys at 0.5 would make a segment of zero length, and interpolating across it would
    // divide by zero.
    EXPECT_THROW(FootballRushingCurve({Key{0, 1}, Key{0.5, 1}, Key{0.5, 2}, Key{1, 2}}),
                 std::invalid_argument);
    EXPECT_THROW(FootballRushingCurve({Key{0, std::numeric_limits<double>::quiet_NaN()}, Key{1, 2}}),
                 std::invalid_argument);
}

TEST(FootballCustomPlayTest, BonusesFollowTheBuild) {
    using Risk = Play::RiskLevel;
    using Balance = Play::PassingPlayBalance;
    struct Case {
        int type;
        int positions;
        Risk risk;
        Balance balance;
        int run;
        int passing;
    };
    // The type decides how a build turns into bonuses. Four positions at extreme risk with the
    // strongest passing balance give -8 run and 8 passing for type 1, but 8 and 0 for type 2.
    for (const Case c : {Case{1, 4, Risk::Extreme, Balance::PassingMax, -8, 8},
                         Case{0, 3, Risk::Intermediate, Balance::Balanced, 7, 0},
                         Case{1, 2, Risk::Regular, Balance::RunMax, 2, -6},
                         Case{1, 3, Risk::Intermediate, Balance::RunHigh, 0, -3},
                         Case{1, 3, Risk::Regular, Balance::Balanced, 0, 1},
                         Case{1, 2, Risk::Extreme, Balance::PassingHigh, -2, 4},
                         Case{2, 4, Risk::Extreme, Balance::PassingMax, 8, 0}}) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " with " + std::to_string(c.positions) +
                     " positions");
        // The same position is repeated because the expected bonuses depend on how many there are;
        // repeats are accepted and kept.
        const std::vector<int> positions(static_cast<std::size_t>(c.positions), 6);
        const Play play("Our Play", c.type, true, c.risk, positions, c.balance);
        EXPECT_EQ(play.runBonus, c.run);
        EXPECT_EQ(play.passBonus, c.passing);
        // Each risk level is worth 20 percent, so the probability follows from the level alone and
        // not from the balance.
        EXPECT_EQ(play.RiskProbability, static_cast<int>(c.risk) * 20);
        EXPECT_TRUE(play.IsCustom);
        EXPECT_TRUE(play.IsOffense);
        // Finding the prefix at index 0 means the id starts with it. The prefix has 7 characters,
        // so a length of 14 leaves 7 for the part that follows.
        EXPECT_EQ(play.id.rfind("custom_", 0), 0u);
        EXPECT_EQ(play.id.size(), 14u);
        EXPECT_EQ(play.listPlayerPositions, positions);
    }
}

TEST(FootballPlayTest, ADefenceChargesTwentyForWhatItHasNoMalusFor) {
    Play defence;
    defence.malusShortPass = 4;
    defence.malusMediumPass = 11;
    EXPECT_EQ(defence.getPassingMalus(Play::TYPE_PASSING_SHORT_PLAY), 4);
    EXPECT_EQ(defence.getPassingMalus(Play::TYPE_PASSING_MEDIUM_PLAY), 11);
    // Only short and medium passes have a malus of their own. Every other type, runs and kicks
    // included, falls back to 20.
    for (const int type :
         {Play::TYPE_RUNNING_PLAY, Play::TYPE_PASSING_LONG_PLAY, Play::TYPE_PUNT, Play::TYPE_FG})
        EXPECT_EQ(defence.getPassingMalus(type), 20);
    EXPECT_EQ(defence.GetFormattedPassingMalus(), "4/11yds");

    const Play empty;
    // A play built without arguments has the id "0" and does not count as a pass.
    EXPECT_EQ(empty.id, "0");
    EXPECT_FALSE(empty.IsPassingStrategy());
}

TEST(GameDriveResultTest, SuccessIsAGainOrAFieldGoalMade) {
    // Runs through the result types with the last argument false, so a field goal counts as missed
    // here and is not among the successes.
    for (int type = GameDriveResult::TYPE_PASS_FAILED; type <= GameDriveResult::TYPE_FG; ++type) {
        const bool gain = type == 1 || type == 3 || type == 6 || type == 7;
        EXPECT_EQ(GameDriveResult(type, "", "", false, false).IsSuccess(), gain) << "type " << type;
    }
    // For a field goal the last argument alone decides: the same result succeeds with true and
    // fails with false.
    EXPECT_TRUE(GameDriveResult(GameDriveResult::TYPE_FG, "FG", "FG", false, true).IsSuccess());
    EXPECT_FALSE(GameDriveResult(GameDriveResult::TYPE_FG, "FG", "FG", false, false).IsSuccess());
}

} // namespace
} // namespace xb
