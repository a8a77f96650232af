// The chance tests of a basketball possession, each decided with seeded rolls,
// and the Pythagorean projection of a team.

#include "sports/basketball/BasketballGameHelper.h"

#include "model/RandomExtension.h"
#include "sports/BasketballTestPlayers.h"
#include "sports/basketball/BasketGameConfig.h"
#include "sports/basketball/BasketGameStats.h"
#include "sports/basketball/BasketballTeam.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace xb {
namespace {

using P = BasketballPlayer;
using Helper = BasketballGameHelper;

constexpr int TRIALS = 20000;

// The share of seeded trials that succeed.
double RateOf(const std::function<bool()>& trial) {
    // Seeding on each call makes every measured rate repeatable by itself, whatever was rolled
    // before it.
    RandomExtension::Seed(2024);
    int successes = 0;
    for (int i = 0; i < TRIALS; ++i)
        successes += trial() ? 1 : 0;
    return static_cast<double>(successes) / TRIALS;
}

// A rested guard with no potential and a defense that neither helps nor hurts.
std::shared_ptr<test::RatedBasketballPlayer> Plain(int position, const std::string& id) {
    auto player = test::RatedBasketballPlayerAt(position, 70, id);
    player->DefenseRating = 50;
    player->GameEnergy = 100;
    // These two rates are the base of the shot figures below: 0.6 for a two and 0.4 for a three.
    player->BaseFieldGoalPercentage = 0.6;
    player->Base3FieldGoalPercentage = 0.4;
    return player;
}

TEST(BasketballGameHelperTest, StealsStayBetweenTenAndFiftyPercent) {
    const auto handler = Plain(P::POSITION_PG, "handler");
    const auto defender = Plain(P::POSITION_PG, "defender");
    EXPECT_NEAR(RateOf([&] { return Helper::TryToSteal(*handler, *defender, nullptr, nullptr); }), 0.1, 0.01);
    // A figure far beyond the range, with the super steal on top, still stops at the cap of 0.5.
    defender->BaseStealsPerGame = 30;
    BasketGameConfig super;
    super.IsSuperStealEnabled = true;
    EXPECT_NEAR(RateOf([&] { return Helper::TryToSteal(*handler, *defender, nullptr, &super); }), 0.5, 0.015);
    // Between the bounds the figure counts: 6.3 steals give 0.15, and the super steal doubles that
    // to 0.3.
    defender->BaseStealsPerGame = 6.3;
    EXPECT_NEAR(RateOf([&] { return Helper::TryToSteal(*handler, *defender, nullptr, nullptr); }), 0.15,
                0.01);
    EXPECT_NEAR(RateOf([&] { return Helper::TryToSteal(*handler, *defender, nullptr, &super); }), 0.3, 0.015);
}

TEST(BasketballGameHelperTest, AShotWeighsThePositionTheBonusTheEnergyAndStaysWithinItsBounds) {
    const auto center = Plain(P::POSITION_CENTER, "center");
    const auto defender = Plain(P::POSITION_CENTER, "defender");
    const auto shot = [&](bool three, bool paint, BasketGameStats* line = nullptr) {
        return RateOf([&] { return Helper::ShootBall(*center, *defender, three, paint, 0, 0, line); });
    };
    EXPECT_NEAR(shot(false, true), 0.6, 0.015);
    // Away from the paint a big man's chance is divided by 1.5, so 0.6 becomes 0.4, and the 0.4 of
    // a three becomes about 0.267.
    EXPECT_NEAR(shot(false, false), 0.4, 0.015) << "a big man's jump shot";
    EXPECT_NEAR(shot(true, false), 0.4 / 1.5, 0.015);

    const auto guard = Plain(P::POSITION_SG, "guard");
    BasketGameStats line;
    RandomExtension::Seed(3);
    line.ShotBonus = -25;
    Helper::ShootBall(*guard, *defender, false, false, 0, 0, &line);
    EXPECT_EQ(line.ShotBonus, 0) << "the shot uses up its bonus";
    // The defender now plays the shooter's position, so the rates that follow are those of a
    // matched pair.
    defender->Position = P::POSITION_SG;
    EXPECT_NEAR(RateOf([&] {
                    // Each shot resets the bonus, so it is set again in every trial; otherwise
                    // only the first of the 20000 would carry it. The expected rate is 0.6 less
                    // 0.25, or 0.35.
                    line.ShotBonus = -25;
                    return Helper::ShootBall(*guard, *defender, false, false, 0, 0, &line);
                }),
                0.35, 0.015);
    // The last trial above left the bonus at 0, so the plain 0.6 is back.
    EXPECT_NEAR(RateOf([&] { return Helper::ShootBall(*guard, *defender, false, false, 0, 0, &line); }), 0.6,
                0.015);

    // A spent shooter loses 0.1, from 0.6 to 0.5.
    guard->GameEnergy = 0;
    EXPECT_NEAR(RateOf([&] { return Helper::ShootBall(*guard, *defender, false, false, 0, 0, nullptr); }),
                0.5, 0.015);
    // Even after the loss for energy a sure shooter would stand at 0.9, so the 0.75 measured here
    // is the upper bound.
    guard->BaseFieldGoalPercentage = 1;
    EXPECT_NEAR(RateOf([&] { return Helper::ShootBall(*guard, *defender, false, false, 0, 0, nullptr); }),
                0.75, 0.015);
    guard->BaseFieldGoalPercentage = 0;
    // A base of 0, no energy and an injury together still leave the lower bound of 0.15.
    guard->InjuryDays = 3;
    EXPECT_NEAR(RateOf([&] { return Helper::ShootBall(*guard, *defender, false, false, 0, 0, nullptr); }),
                0.15, 0.01);
}

TEST(BasketballGameHelperTest, AThreeIsBlockedAThirdAsOftenAsATwo) {
    const auto shooter = Plain(P::POSITION_SF, "shooter");
    const auto defender = Plain(P::POSITION_CENTER, "defender");
    // Three blocks a game give 0.15 against a two, and a third of that, 0.05, against a three.
    defender->BaseBlocksPerGame = 3;
    EXPECT_NEAR(RateOf([&] { return Helper::TryToBlockShot(*shooter, *defender, false, nullptr); }), 0.15,
                0.01);
    EXPECT_NEAR(RateOf([&] { return Helper::TryToBlockShot(*shooter, *defender, true, nullptr); }), 0.05,
                0.01);
    defender->BaseBlocksPerGame = 30;
    BasketGameConfig super;
    super.IsSuperBlockEnabled = true;
    EXPECT_NEAR(RateOf([&] { return Helper::TryToBlockShot(*shooter, *defender, false, &super); }), 0.5,
                0.015);
}

TEST(BasketballGameHelperTest, TheAssistantAndTheReboundersAreDrawnByTheirFigures) {
    Helper::Players floor;
    for (int position = 0; position < 5; ++position)
        floor.push_back(Plain(position, "p" + std::to_string(position)));
    floor[0]->BaseAssistsPerGame = 6;
    floor[1]->BaseAssistsPerGame = 2;
    floor[4]->BaseOffenseReboundsPerGame = 4;
    floor[3]->BaseOffenseReboundsPerGame = 1;
    // The shooter is left out and the draw is weighted by assists: 6 of the remaining 8 are the
    // first player's, or 0.75.
    EXPECT_NEAR(RateOf([&] { return Helper::GetAssistingPlayer(*floor[2], floor) == floor[0]; }), 0.75,
                0.015);
    // Zero successes divide to exactly 0, so no tolerance is needed to show that a shooter never
    // assists himself.
    EXPECT_EQ(RateOf([&] { return Helper::GetAssistingPlayer(*floor[0], floor) == floor[0]; }), 0);

    // The center holds 4 of the 5 offensive rebounds, hence 0.8. After a three, checked next, the
    // shooter is left out altogether.
    EXPECT_NEAR(
        RateOf([&] { return Helper::GetRebounder(floor[4].get(), floor, false, true) == floor[4].get(); }),
        0.8, 0.015)
        << "the shooter of a two may rebound his miss";
    EXPECT_EQ(
        RateOf([&] { return Helper::GetRebounder(floor[4].get(), floor, true, true) == floor[4].get(); }), 0);
    // Below one rebound in all, the draw is 0: the first with any rebounds takes it.
    floor[3]->BaseOffenseReboundsPerGame = 0.5;
    EXPECT_EQ(
        RateOf([&] { return Helper::GetRebounder(floor[4].get(), floor, true, true) == floor[3].get(); }), 1);
    // Nobody with defensive rebounds: any of the five.
    EXPECT_NEAR(RateOf([&] { return Helper::GetRebounder(nullptr, floor, false, false) == floor[1].get(); }),
                0.2, 0.015);
}

// The pick as a plain walk makes it: ranked highest first with ties in floor order, running totals in
// rank order skipping the one left out, the first above the draw, else a uniformly drawn candidate.
std::size_t WalkedPlace(const std::vector<double>& values, double draw, std::size_t excluded) {
    std::vector<std::size_t> order(values.size());
    for (std::size_t place = 0; place < values.size(); ++place)
        order[place] = place;
    // The sort must be stable, or players with equal values could change places and the expected
    // pick with them.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return values[a] > values[b]; });
    // NONE matches no place, so nothing is removed when nobody is left out.
    std::erase(order, excluded);
    if (order.empty()) return RankedFloor::NONE;
    double total = 0;
    for (const auto place : order) {
        total += values[place];
        // The comparison is strict: a draw equal to the running total goes on to the next rank.
        // With 6, 2, 0.5, 4, 1 a draw of 6 passes the 6 and stops at the 4, where the total is 10.
        if (total > draw) return place;
    }
    // Reached when the draw is at or above every running total, as with all zeros and a draw of 0.
    // Only this path rolls the generator.
    return order[static_cast<std::size_t>(RandomExtension::NextInt(0, static_cast<int>(order.size()) - 1))];
}

TEST(BasketballGameHelperTest, AShotOpensOnItsBaseChanceAndABigManOffThePaintOnTwoThirdsOfIt) {
    struct Case {
        int position;
        bool three;
        bool paint;
        double opening;
    };
    const std::vector<Case> cases = {
        {P::POSITION_PG, false, false, 0.6},       {P::POSITION_SF, true, false, 0.4},
        {P::POSITION_PF, false, true, 0.6},        {P::POSITION_PF, false, false, 0.6 / 1.5},
        {P::POSITION_CENTER, true, false, 0.4 / 1.5}, {P::POSITION_CENTER, true, true, 0.4},
    };
    for (const auto& c : cases) {
        const auto terms = Helper::ShotTermsOf(*Plain(c.position, "shooter"));
        // The flags index the table as 0 or 1. The comparison is exact, so the code must arrive at
        // the same double as a division by 1.5; multiplying by a rounded two thirds could miss it.
        EXPECT_EQ(terms.opening[c.three][c.paint], c.opening)
            << "position " << c.position << (c.three ? " three" : " two") << (c.paint ? " in the paint" : "");
    }
}

TEST(BasketballGameHelperTest, ARankedFloorPicksAsAPlainWalkForEveryDrawAndLeftOutPlace) {
    // The floors cover ties, zeros, a negative value that makes the running total fall, a single
    // player, and sixteen places, more than a real floor holds.
    const std::vector<std::vector<double>> floors = {
        {6, 2, 0.5, 4, 1},
        {3, 3, 3, 3, 3},
        {0, 0, 2.5, 0, 1},
        {0, 0, 0, 0, 0},
        {1.5, -0.5, 2, 0, 1},
        {7},
        {2, 5},
        {1, 9, 2, 8, 3, 7, 4, 6, 5, 5, 4, 6, 3, 7, 2, 8},
    };
    for (const auto& values : floors) {
        Helper::Players floor;
        for (std::size_t place = 0; place < values.size(); ++place) {
            // The remainder keeps positions within 0 to 4 on the floor of sixteen.
            auto player = Plain(static_cast<int>(place % 5), "p" + std::to_string(place));
            player->BaseAssistsPerGame = values[place];
            floor.push_back(player);
        }
        const RankedFloor ranked(floor, &BasketballPlayer::BaseAssistsPerGame);
        std::vector<std::size_t> excluded{RankedFloor::NONE};
        for (std::size_t place = 0; place < values.size(); ++place)
            excluded.push_back(place);
        // Draws run from below zero to past the sum. Steps of 0.25 are exact in binary, so they
        // land precisely on running totals, where a strict and a loose comparison differ.
        for (const auto left : excluded)
            for (double draw = -0.25; draw <= ranked.Sum(left) + 0.5; draw += 0.25) {
                // Both walks start from the same seed, so when they fall back to a uniform pick
                // they must make the same roll to agree.
                RandomExtension::Seed(9);
                const auto expected = WalkedPlace(values, draw, left);
                RandomExtension::Seed(9);
                EXPECT_EQ(ranked.WalkTo(draw, left), expected)
                    << "floor of " << values.size() << " from " << values[0] << ", draw " << draw << ", left out "
                    << left;
            }
    }
}

TEST(BasketballGameHelperTest, TheOffenseReboundsByTheShareOfTheTwoRebounders) {
    const auto attacker = Plain(P::POSITION_PF, "attacker");
    const auto defender = Plain(P::POSITION_CENTER, "defender");
    attacker->BaseOffenseReboundsPerGame = 3;
    defender->BaseDefenseReboundsPerGame = 1;
    // With only one rebounder the outcome is settled: no attacker means the defense has the ball,
    // no defender means the offense keeps it.
    EXPECT_FALSE(Helper::AttackerTryingToRebound(nullptr, defender.get(), 0, 0));
    EXPECT_TRUE(Helper::AttackerTryingToRebound(attacker.get(), nullptr, 0, 0));
    // The attacker's share is 3 of 3 + 1, or 0.75.
    EXPECT_NEAR(RateOf([&] { return Helper::AttackerTryingToRebound(attacker.get(), defender.get(), 0, 0); }),
                0.75, 0.015);
    attacker->TrainingReboundsLevel = 5;
    EXPECT_NEAR(
        RateOf([&] { return Helper::AttackerTryingToRebound(attacker.get(), defender.get(), 5, 20); }), 0.65,
        0.015);
}

TEST(BasketballGameHelperTest, ThePythagoreanProjectionOfSeasonPoints) {
    BasketballTeam team;
    // Without points the ratio would be 0 divided by 0, so this case needs its own answer.
    EXPECT_EQ(Helper::GetPythagoreanProjection(team), 0) << "a team without points projects no wins";
    team.PointsScored = 8000;
    team.PointsAllowed = 8000;
    EXPECT_DOUBLE_EQ(Helper::GetPythagoreanProjection(team), 0.5);
    team.PointsScored = 8400;
    // Allowing 8000 against 8400 scored gives a ratio of about 0.952; raised to 13.91 it is about
    // 0.507, which projects about 0.663 of the games as wins.
    EXPECT_NEAR(Helper::GetPythagoreanProjection(team), 1 / (1 + std::pow(8000.0 / 8400, 13.91)), 1e-12);
}

} // namespace
} // namespace xb
