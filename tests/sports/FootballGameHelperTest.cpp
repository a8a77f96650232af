// The duels of a football snap, each decided with seeded rolls.

#include "sports/football/FootballGameHelper.h"

#include "model/RandomExtension.h"
#include "sports/FootballTestPlayers.h"
#include "sports/football/FootballLineup.h"
#include "sports/football/FootballRushingCurve.h"
#include "sports/football/FootballTeam.h"
#include "support/SeededRolls.h"

#include <cmath>
#include <gtest/gtest.h>

namespace xb {
namespace {

using Helper = FootballGameHelper;
using P = FootballPlayer;
using Play = FootballGameStrategy;
using test::SeedForRolls;

// The curve runs from a factor of 1 to a factor of 2, so a rusher with an average of 10 yards
// gains 10 to 20 before the plays add or take anything.
const FootballRushingCurve kCurve({{0, 1}, {1, 2}});

// Only the ratios of the career numbers matter to the tests: 40 kicks, 40 made and 1200 yards is a
// kicker who never misses, at 30 yards a kick.
P Kicker(int attempts, int made, int yards) {
    P kicker;
    kicker.playerPosition = P::POSITION_KICKER;
    kicker.careerFgAttempts = attempts;
    kicker.careerFgMade = made;
    kicker.careerFgYards = yards;
    return kicker;
}

P Rusher(int attempts, int yards) {
    P rusher;
    rusher.playerPosition = P::POSITION_HALFBACK;
    rusher.careerRushingAttempts = attempts;
    rusher.careerRushingYards = yards;
    return rusher;
}

// Both line ratings get the same value, so a test need not care which of them a duel reads.
P Defender(int runningRating) {
    P defender;
    defender.playerPosition = P::POSITION_LINEBACKER;
    defender.defensiveLineRunningRating = runningRating;
    defender.defensiveLinePassingRating = runningRating;
    return defender;
}

Play OfType(int type) {
    Play play;
    play.type = type;
    return play;
}

TEST(FootballGameHelperTest, FieldGoalsByTheLengthOfTheKick) {
    // 30 yards a kick, every kick good: 66 from 54 yards to the goal.
    const P kicker = Kicker(40, 40, 1200);
    // The roll has to stay below the chance: with 66 a roll of 65 is good and 66 itself already
    // misses.
    SeedForRolls({65});
    EXPECT_TRUE(Helper::TryToKickForFieldGoal(kicker, 54));
    SeedForRolls({66});
    EXPECT_FALSE(Helper::TryToKickForFieldGoal(kicker, 54));
    // From 55 yards even the lowest roll fails, although 54 yards gave this kicker a chance of 66.
    // The distance has a hard limit that no career can pass.
    SeedForRolls({1});
    EXPECT_FALSE(Helper::TryToKickForFieldGoal(kicker, 55));

    // He has never made a kick, yet from 20 yards his chance is 95, so 94 is good and 95 is not.
    // On short kicks the length alone carries the chance.
    const P hopeless = Kicker(40, 0, 0);
    SeedForRolls({94});
    EXPECT_TRUE(Helper::TryToKickForFieldGoal(hopeless, 20));
    SeedForRolls({95});
    EXPECT_FALSE(Helper::TryToKickForFieldGoal(hopeless, 20));

    P injured = Kicker(40, 40, 1200);
    injured.InjuryDays = 2; // 33 from 54 yards
    // The injury halves the 66 to 33, and a roll equal to the chance is a miss.
    SeedForRolls({33});
    EXPECT_FALSE(Helper::TryToKickForFieldGoal(injured, 54));
    // No kicks behind him: the chance is only what the length leaves.
    SeedForRolls({1});
    EXPECT_FALSE(Helper::TryToKickForFieldGoal(P(), 40));
}

TEST(FootballGameHelperTest, AStoppedRushGainsAtMostThreeYards) {
    // At 20 yards a carry an unstopped run would give at least 20 by the curve, so any result
    // above 3 would show that a stop failed.
    P rusher = Rusher(100, 2000);
    rusher.InjuryDays = 3; // the stop chance doubles past any roll
    const P defender = Defender(95);
    const Play defence;
    RandomExtension::Seed(4);
    for (int i = 0; i < 200; ++i) {
        const int yards =
            Helper::TryToRush(rusher, defender, true, OfType(0), defence, true, 1, 0, false, 0, kCurve);
        EXPECT_GE(yards, 0);
        EXPECT_LE(yards, 3);
    }
    Play wall;
    // The defence's play takes 4 yards away, also from a stopped rush. A gain of 0 thus becomes a
    // loss of 4, and the result is not held at zero.
    wall.malusRun = 4;
    for (int i = 0; i < 200; ++i) {
        const int yards =
            Helper::TryToRush(rusher, defender, true, OfType(0), wall, true, 1, 0, false, 0, kCurve);
        EXPECT_GE(yards, -4);
        EXPECT_LE(yards, 3);
    }
}

TEST(FootballGameHelperTest, AnUnstoppedRushFollowsTheCurveAndThePlays) {
    const P rusher = Rusher(100, 1000); // 10 yards a carry
    const P defender = Defender(50);    // stop chance 10 + 10 + 1 on a run
    Play sweep = OfType(0);
    sweep.runBonus = 2;
    Play defence;
    defence.malusRun = 1;
    int runs = 0;
    // A hundred different seeds mix stops and free runs. The two kinds cannot be confused, since
    // nothing lies between 3 and 11 yards.
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        RandomExtension::Seed(seed);
        const int yards =
            Helper::TryToRush(rusher, defender, true, sweep, defence, false, 1, 0, false, 0, kCurve);
        // Stopped for at most 3 yards, or 10..20 yards by the curve, + 2 - 1 by the plays.
        if (yards > 3) {
            ++runs;
            EXPECT_GE(yards, 11);
            EXPECT_LE(yards, 21);
        }
    }
    // A stop chance of 21 leaves about 79 free runs in 100 seeds. Asking for more than 60 leaves
    // room for luck and still notices a chance that is far too high.
    EXPECT_GT(runs, 60);
    // The difficulty factor takes the stop chance of the user's team away.
    SeedForRolls({1});
    EXPECT_LE(Helper::TryToRush(rusher, defender, true, sweep, defence, false, 1, 0, false, 0, kCurve), 3);
    SeedForRolls({1});
    // With the user's flag set and a factor of 21 the chance becomes 21 - 21 = 0. The roll of 1
    // that stopped the rusher just before now lets him through.
    EXPECT_GE(Helper::TryToRush(rusher, defender, true, sweep, defence, false, 1, 0, true, 21, kCurve), 11);
    // After a catch, 69 rolls in 100 give no run.
    SeedForRolls({69});
    EXPECT_EQ(Helper::TryToRush(rusher, defender, false, OfType(1), defence, false, 1, 0, false, 0, kCurve),
              0);
}

TEST(FootballGameHelperTest, TheLengthIsDrawnBeforeTheCompletionRoll) {
    P quarterback;
    quarterback.careerPassingAttempts = 100;
    quarterback.careerPassingMade = 90;
    quarterback.careerPassingTotalYards = 1800; // 20 yards a completion
    const P receiver;
    const Play pass = OfType(Play::TYPE_PASSING_SHORT_PLAY);
    Play defence;
    defence.malusShortPass = 0;
    int completed = 0;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        RandomExtension::Seed(seed);
        // The test draws the same two numbers from the same seed, first the length and then the
        // completion, and seeds again before the real call. If the helper drew them the other way
        // round, the yards would not match.
        const double length = RandomExtension::NextDouble(0.5, 1.0);
        // He completes 90 of 100 passes, but the chance is capped at 0.82, so the cap is what the
        // roll is compared with.
        const bool caught = RandomExtension::NextDouble() < 0.82;
        RandomExtension::Seed(seed);
        const int yards =
            Helper::TryToMakePass(quarterback, receiver, 0, 0, pass, defence, false, 0, 0, false);
        // The yards are cut to a whole number, not rounded: a length of 0.78 times 20 yards is
        // 15.6 and counts as 15. A pass that is not caught gives 0.
        EXPECT_EQ(yards, caught ? static_cast<int>(length * 20) : 0) << "seed " << seed;
        completed += caught;
    }
    // The comparison would also hold if every pass were incomplete, so at least one completion is
    // required.
    EXPECT_GT(completed, 0);
}

TEST(FootballGameHelperTest, CompletionsAndCatchesHaveTheirCeilings) {
    P quarterback;
    // Perfect careers on both sides and a bonus of 30 would push the chances to certainty, so what
    // is measured is the ceiling: 0.82 for the throw and 0.85 for the catch.
    quarterback.careerPassingAttempts = quarterback.careerPassingMade = 100;
    quarterback.careerPassingTotalYards = 1000;
    quarterback.UniqueId = "legend";
    P receiver;
    receiver.careerReceivingTargets = receiver.careerReceivingReceptions = 100;
    receiver.careerReceivingYards = 1000;
    Play pass = OfType(Play::TYPE_PASSING_SHORT_PLAY);
    pass.passBonus = 30;
    const Play defence;
    RandomExtension::Seed(9);
    int completions = 0;
    int catches = 0;
    // With 20000 throws the spread of the measured share is below 0.003, so a tolerance of 0.015
    // is more than five times as wide and a chance failure is very unlikely.
    constexpr int throws = 20000;
    for (int i = 0; i < throws; ++i) {
        // A completion is recognised by yards other than 0, since an incomplete pass returns 0.
        completions +=
            Helper::TryToMakePass(quarterback, receiver, 0, 0, pass, defence, false, 1, 0, false) != 0;
        catches += Helper::tryToReceivePass(receiver, P(), 10, false);
    }
    EXPECT_NEAR(completions / double(throws), 0.82, 0.015);
    EXPECT_NEAR(catches / double(throws), 0.85, 0.015);
}

TEST(FootballGameHelperTest, ACounteredLongPassLosesItsReach) {
    P quarterback;
    quarterback.careerPassingAttempts = 100;
    quarterback.careerPassingMade = 100;
    quarterback.careerPassingTotalYards = 1000;
    Play bomb = OfType(Play::TYPE_PASSING_LONG_PLAY);
    bomb.passBonus = 100;
    const Play defence;
    RandomExtension::Seed(12);
    for (int i = 0; i < 200; ++i) {
        const int yards = Helper::TryToMakePass(quarterback, P(), 0, 0, bomb, defence, true, 0, 0, false);
        // An incomplete pass says nothing about the reach, so only the completed ones are
        // measured. A long pass draws a factor from 1.0 to 1.6, and the counter takes 0.2 off it.
        if (yards == 0) continue;
        EXPECT_GE(yards, 8);  // (1.0 - 0.2) x 10
        EXPECT_LE(yards, 14); // (1.6 - 0.2) x 10
    }
}

TEST(FootballGameHelperTest, BlocksSacksFumblesAndInterceptions) {
    P lineman;
    lineman.offensiveLineRunningRating = 50;
    const P rusher = Defender(80);
    // The blocker of 50 holds the rusher of 80 on rolls up to and including 10. Unlike at the
    // field goal, a roll equal to the chance succeeds here.
    SeedForRolls({10});
    EXPECT_TRUE(Helper::TryToPassGuard(lineman, rusher, false, true));
    SeedForRolls({11});
    EXPECT_FALSE(Helper::TryToPassGuard(lineman, rusher, false, true));
    // The third argument helps the blocker: a roll of 15, which would lose above, now holds.
    SeedForRolls({15});
    EXPECT_TRUE(Helper::TryToPassGuard(lineman, rusher, true, true));

    // Players are made before the seeding: a new player draws his id and age.
    const P nobody;
    // No sacks on either career: the chance is its floor of 1.
    SeedForRolls({1});
    EXPECT_TRUE(Helper::TryToSackQb(nobody, nobody, false, 0));
    SeedForRolls({2});
    EXPECT_FALSE(Helper::TryToSackQb(nobody, nobody, false, 0));

    P allStar;
    allStar.PlayerLevel = P::PLAYER_LEVEL_ALL_STAR;
    // An all-star has an extra roll before the ordinary one: up to 24 he keeps the ball at once.
    // From 25 on a second roll decides as for other players, where 17 is a fumble and 18 is not.
    SeedForRolls({24});
    EXPECT_FALSE(Helper::tryToFumble(allStar));
    SeedForRolls({25, 17});
    EXPECT_TRUE(Helper::tryToFumble(allStar));
    SeedForRolls({17});
    EXPECT_TRUE(Helper::tryToFumble(nobody));
    SeedForRolls({18});
    EXPECT_FALSE(Helper::tryToFumble(nobody));

    Play risky = OfType(Play::TYPE_PASSING_MEDIUM_PLAY);
    risky.RiskProbability = 10;
    const Play defence;
    // A first roll of 1 is an interception whatever the plays are. Any other roll leads to a
    // second one, measured against the risk of the play: 9 is within a risk of 10, while the play
    // without a set risk survives even a 1.
    SeedForRolls({1});
    EXPECT_TRUE(Helper::TryToIntercept(nobody, nobody, OfType(2), defence, false));
    SeedForRolls({2, 1});
    EXPECT_FALSE(Helper::TryToIntercept(nobody, nobody, OfType(2), defence, false));
    SeedForRolls({2, 9});
    EXPECT_TRUE(Helper::TryToIntercept(nobody, nobody, risky, defence, false));

    FootballGameHelper::Players sackers;
    // One sacker of each level from 0 to 3 makes a malus of 24 together. Without sackers, but with
    // the flag set, 10 remain.
    for (const int level : {0, 1, 2, 3}) {
        auto player = std::make_shared<P>();
        player->PlayerLevel = level;
        sackers.push_back(player);
    }
    EXPECT_EQ(Helper::getSackMalusForQuaterback(sackers, false), 24);
    EXPECT_EQ(Helper::getSackMalusForQuaterback({}, true), 10);
}

TEST(FootballGameHelperTest, TheReceiverIsAListedPlayerElseAReceiverElseTheSecondPlayer) {
    const auto quarterback = test::RatedAt(P::POSITION_QUATERBACK, 70, "qb");
    const auto halfback = test::RatedAt(P::POSITION_HALFBACK, 70, "hb");
    const auto tightEnd = test::RatedAt(P::POSITION_TIGHT_END, 70, "te");
    const auto center = test::RatedAt(P::POSITION_CENTER, 70, "c");
    // This play names the halfback as its target. He is taken when he is on the field, and without
    // him the pick falls back to a receiver, here the tight end, even if the center stands before
    // him.
    Play toTheBack = OfType(1);
    toTheBack.listPlayerPositions = {P::POSITION_HALFBACK};
    RandomExtension::Seed(1);
    EXPECT_EQ(Helper::getBestReceiver({quarterback, halfback, tightEnd}, toTheBack)->Id, "hb");
    EXPECT_EQ(Helper::getBestReceiver({quarterback, center, tightEnd}, toTheBack)->Id, "te");
    // A play without listed positions finds no receiver among these three, because the halfback
    // does not count as one. The second player is taken, or the first if he is alone, and an empty
    // line-up gives null.
    EXPECT_EQ(Helper::getBestReceiver({quarterback, center, halfback}, OfType(1))->Id, "c");
    EXPECT_EQ(Helper::getBestReceiver({quarterback}, OfType(1))->Id, "qb");
    EXPECT_FALSE(Helper::getBestReceiver({}, OfType(1)));
    EXPECT_EQ(Helper::getPlayerAtPosition({quarterback, center}, P::POSITION_CENTER)->Id, "c");
    EXPECT_FALSE(Helper::getPlayerAtPosition({quarterback}, P::POSITION_CENTER));
}

// The picks from a list's place masks draw as the picks from its positions,
// draw for draw, with the same place or none; so do the picks from the lists
// of places kept for a game, on their first use and on later ones.
TEST(FootballGameHelperTest, ThePicksFromPlaceMasksAreThePicksFromThePositions) {
    // The list uses all 64 places and puts receivers at 0, 40 and 63, so a place mask has to cover
    // the first and the last place as well as those beyond 32.
    std::vector<int> wide(64, P::POSITION_GUARD);
    wide[0] = P::POSITION_WIDE_RECEIVER;
    wide[40] = P::POSITION_TIGHT_END;
    wide[63] = P::POSITION_WIDE_RECEIVER;
    // The lists grow from empty to full. The fourth repeats positions, so there is a real choice
    // to draw, and ends with -1 and 40, which have no bit in a 32-bit position mask.
    const std::vector<std::vector<int>> lists = {{},
                                                 {P::POSITION_QUATERBACK},
                                                 {P::POSITION_QUATERBACK, P::POSITION_CENTER},
                                                 {P::POSITION_QUATERBACK, P::POSITION_HALFBACK,
                                                  P::POSITION_WIDE_RECEIVER, P::POSITION_TIGHT_END,
                                                  P::POSITION_WIDE_RECEIVER, P::POSITION_HALFBACK, -1, 40},
                                                 wide};
    Play listed = OfType(1);
    listed.listPlayerPositions = {P::POSITION_HALFBACK, P::POSITION_TIGHT_END};
    // The mask 0 wants no position at all, which tests the pick that finds nobody.
    const std::vector<std::uint32_t> wanted = {
        0, Helper::PositionMask({P::POSITION_HALFBACK}), Helper::PositionMask(listed.listPlayerPositions),
        Helper::PositionMask({P::POSITION_WIDE_RECEIVER, P::POSITION_GUARD, P::POSITION_QUATERBACK})};
    for (const auto& positions : lists) {
        const auto places = Helper::PlacesByPosition(positions);
        // Kept for these masks alone, as a game keeps its lineups' masks.
        FootballPlacePicks picks;
        for (const Play& play : {OfType(1), listed})
            for (int seed = 0; seed < 12; ++seed) {
                RandomExtension::Seed(seed);
                const int fromPositions = Helper::getBestReceiverPlace(positions, play);
                // One more number is drawn after the pick. If it is the same for both ways, they
                // used up equally many draws, and one can replace the other without changing the
                // rest of a seeded game.
                const double nextAfterPositions = RandomExtension::NextDouble();
                RandomExtension::Seed(seed);
                EXPECT_EQ(Helper::getBestReceiverPlace(places, positions.size(), play), fromPositions);
                EXPECT_EQ(RandomExtension::NextDouble(), nextAfterPositions);
            }
        for (const std::uint32_t mask : wanted)
            for (int seed = 0; seed < 12; ++seed) {
                RandomExtension::Seed(seed);
                const int fromPositions = Helper::getRandomPlaceAtPosition(positions, mask);
                const double nextAfterPositions = RandomExtension::NextDouble();
                RandomExtension::Seed(seed);
                EXPECT_EQ(Helper::getRandomPlaceAtPosition(places, mask), fromPositions);
                EXPECT_EQ(RandomExtension::NextDouble(), nextAfterPositions);
                // Each way of picking starts again from the same seed, otherwise it would continue
                // with the numbers left by the one before.
                RandomExtension::Seed(seed);
                EXPECT_EQ(picks.Pick(places, mask), fromPositions);
                EXPECT_EQ(RandomExtension::NextDouble(), nextAfterPositions);
            }
    }
}

TEST(FootballGameHelperTest, ThePythagoreanProjectionOfThePoints) {
    FootballTeam team;
    // Before any points are scored or allowed the projection is an even 0.5, a case the formula
    // itself would answer with 0 divided by 0.
    EXPECT_DOUBLE_EQ(Helper::GetPythagoreanProjection(team), 0.5);
    team.PointsAllowed = 10;
    // Points allowed but none scored give 0, again without dividing by the points scored.
    EXPECT_DOUBLE_EQ(Helper::GetPythagoreanProjection(team), 0);
    team.PointsScored = 400;
    team.PointsAllowed = 200;
    // The ratio of allowed to scored points is 200 / 400 = 0.5. Raised to 1.83 it is about 0.281,
    // and 1 / 1.281 gives a projection of about 0.78. Equal points make the ratio 1 and the
    // projection 0.5.
    EXPECT_DOUBLE_EQ(Helper::GetPythagoreanProjection(team), 1 / (std::pow(0.5, 1.83) + 1));
    team.PointsAllowed = 400;
    EXPECT_DOUBLE_EQ(Helper::GetPythagoreanProjection(team), 0.5);
}

} // namespace
} // namespace xb
