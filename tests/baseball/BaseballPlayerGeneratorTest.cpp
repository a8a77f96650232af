/*
 * Generates batters and pitchers from a seeded random stream and checks that their records stay
 * within the spread allowed for their level, role and coefficient. Random results are judged by
 * bounds or shares over many players, while the conversions that involve no chance, from prodigy
 * or franchise skills to player figures, are compared with worked numbers. Seeding must come
 * before generating, since the generator draws from one shared stream. Many expected values depend
 * on fractions being cut to whole counts, which is why some bounds carry a small margin.
 */
#include "sports/baseball/BaseballPlayerGenerator.h"

#include "BaseballFixtures.h"
#include "careers/MyFranchisePlayer.h"
#include "careers/ProdigyCharacter.h"
#include "model/RandomExtension.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace xb {
namespace {

using test::MakeBatter;
using test::MakePitcher;

// Draws from the shared random stream, so the caller seeds first; changing the count or the order
// of calls changes the players.
std::vector<std::shared_ptr<BaseballBatter>> ManyBatters(int count, int level, double coeff,
                                                         const std::string& position = "2B") {
    std::vector<std::shared_ptr<BaseballBatter>> batters;
    for (int i = 0; i < count; ++i)
        batters.push_back(BaseballPlayerGenerator::GenerateBatter("Dunmore", position, level, coeff));
    return batters;
}

TEST(BaseballPlayerGenerator, BatterRecordScalesWithTheCoefficient) {
    RandomExtension::Seed(11);
    for (const auto& batter : ManyBatters(300, SportsPlayer::PLAYER_LEVEL_NORMAL, 1.0)) {
        ASSERT_EQ(batter->Name, "Dunmore");
        ASSERT_EQ(batter->PlayerLevel, SportsPlayer::PLAYER_LEVEL_NORMAL);
        // The limits are 225 less and plus a tenth, 202.5 and 247.5, cut to whole at-bats.
        ASSERT_GE(batter->initialAtBat, 202);
        ASSERT_LE(batter->initialAtBat, 247);
        // Two to four at-bats a game.
        ASSERT_GE(batter->InitialGames, batter->initialAtBat / 4);
        ASSERT_LE(batter->InitialGames, batter->initialAtBat / 2);
        const double average = static_cast<double>(batter->initialHits) / batter->initialAtBat;
        // Hits are whole numbers. Losing a fraction of a hit over 202 or more at-bats lowers the
        // average by less than 0.005, which the margin covers; the upper bound needs none.
        ASSERT_GT(average, 0.248 * 0.9 - 0.006);
        ASSERT_LT(average, 0.248 * 1.1);
        ASSERT_LE(batter->initialSteals, batter->initialStealsAttempts);
        ASSERT_GE(batter->initialStrikeouts, 0);
        // The base figure is taken from the finished record, so a later change to the counters
        // during generation would break this equality.
        ASSERT_DOUBLE_EQ(batter->BaseCareerOps, batter->CareerOps());
    }
}

TEST(BaseballPlayerGenerator, LongStealRecordsAreNeverNearPerfect) {
    // All-stars would otherwise often succeed in more than 95 % of their attempts.
    RandomExtension::Seed(12);
    for (const auto& batter : ManyBatters(400, SportsPlayer::PLAYER_LEVEL_ALL_STAR, 1.3)) {
        const int attempts = batter->initialStealsAttempts;
        ASSERT_GT(attempts, 4);
        // For 40 attempts at most 38 steals may succeed, and for 5 attempts at most 4.
        ASSERT_LE(batter->initialSteals, 0.95 * attempts) << attempts;
    }
}

TEST(BaseballPlayerGenerator, RookiePotentialFollowsThePassedCoefficient) {
    struct Case {
        double coeff;
        int lowest;
        int highest;
    };
    const Case cases[] = {{1.0, 2, 4}, {1.2, 3, 5}, {0.9, 1, 5}};
    for (const Case& c : cases) {
        // Reseeding inside the loop makes each case independent of the others and of their order.
        RandomExtension::Seed(13);
        // Both start at the opposite end of the range, so the first players drawn replace them.
        int lowest = 5;
        int highest = 0;
        for (const auto& batter : ManyBatters(300, SportsPlayer::PLAYER_LEVEL_ROOKIE, c.coeff)) {
            lowest = std::min(lowest, batter->Potential());
            highest = std::max(highest, batter->Potential());
        }
        // Equality rather than a bound: 300 rookies must stay within the range and also reach both
        // of its ends.
        EXPECT_EQ(lowest, c.lowest) << c.coeff;
        EXPECT_EQ(highest, c.highest) << c.coeff;
    }
}

TEST(BaseballPlayerGenerator, SomeBattersBecomeDesignatedHitters) {
    RandomExtension::Seed(14);
    int designated = 0;
    int switchHitters = 0;
    int leftHanded = 0;
    const auto batters = ManyBatters(3000, SportsPlayer::PLAYER_LEVEL_NORMAL, 0, "CF");
    for (const auto& batter : batters) {
        if (batter->preferedPosition == "DH")
            ++designated;
        else
            ASSERT_EQ(batter->preferedPosition, "CF");
        if (batter->IsSwitchHitter) ++switchHitters;
        if (batter->hand == BaseballPlayer::HAND_LEFT) ++leftHanded;
    }
    // 7 chances in 101, 1 in 100, 4 in 11.
    EXPECT_NEAR(designated / 3000.0, 7 / 101.0, 0.02);
    EXPECT_NEAR(switchHitters / 3000.0, 0.01, 0.008);
    EXPECT_NEAR(leftHanded / 3000.0, 4 / 11.0, 0.03);
}

TEST(BaseballPlayerGenerator, PitcherWorkloadByLevelAndRole) {
    struct Case {
        int level;
        double baseInnings;
    };
    const Case cases[] = {{0, 110}, {1, 220}, {2, 660}, {3, 770}};
    RandomExtension::Seed(15);
    // The spread is a tenth either way. At level 2 a starter gets 594 to 726 innings, and a
    // reliever 55 % of that, about 327 to 399.
    for (const Case& c : cases) {
        for (int i = 0; i < 100; ++i) {
            const auto starter = BaseballPlayerGenerator::GeneratePitcher("Okafor", c.level, true, 1.0);
            ASSERT_TRUE(starter->IsStarter);
            ASSERT_GE(starter->InitialInningsPlayed, c.baseInnings * 0.9);
            ASSERT_LT(starter->InitialInningsPlayed, c.baseInnings * 1.1);
            // Wins and losses share out the games completely, so no generated start is without a
            // decision. The cast is needed because the games figure isn't an int.
            ASSERT_EQ(starter->InitialWins + starter->InitialLoses, static_cast<int>(starter->InitialGames));
            ASSERT_DOUBLE_EQ(starter->BaseCareerEra, starter->Era());

            const auto reliever = BaseballPlayerGenerator::GeneratePitcher("Okafor", c.level, false, 1.0);
            ASSERT_FALSE(reliever->IsStarter);
            // A reliever works 55 % of a starter's innings.
            ASSERT_GE(reliever->InitialInningsPlayed, c.baseInnings * 0.9 * 0.55);
            ASSERT_LT(reliever->InitialInningsPlayed, c.baseInnings * 1.1 * 0.55);
            ASSERT_LE(reliever->InitialSaves, reliever->InitialSavesAttempts);
            // All-star relievers have so few innings and such good rates that lower limits apply
            // to home runs and runs.
            if (c.level == SportsPlayer::PLAYER_LEVEL_ALL_STAR) {
                ASSERT_GE(reliever->initialHomeruns, 15);
                ASSERT_GE(reliever->initialRuns, 10);
            }
        }
    }
}

TEST(BaseballPlayerGenerator, OnlyTheSinglePrecisionRookieCoefficientPushesScrubsDown) {
    // 0.85f passed in gives an inverse of 1.3; the double 0.85 is an ordinary
    // coefficient with an inverse of 1.05. Hits allowed per inning show which.
    struct Case {
        double coeff;
        double inverse;
    };
    // Widening 0.85f keeps its rounding, about 0.8500000238, so it isn't equal to the double 0.85.
    // The two constants must not be merged.
    const Case cases[] = {{static_cast<double>(0.85f), 1.3}, {0.85, 1.05}};
    RandomExtension::Seed(16);
    for (const Case& c : cases) {
        for (int i = 0; i < 200; ++i) {
            const auto pitcher = BaseballPlayerGenerator::GeneratePitcher("Okafor", 0, true, c.coeff);
            const double hitsPerInning = pitcher->initialHits / pitcher->InitialInningsPlayed;
            // Hits per inning follow the inverse within a tenth: 1.17 to 1.43 for the first case
            // and 0.945 to 1.155 for the second, so the bands tell the cases apart. The 0.02
            // allows for hits being whole.
            ASSERT_GE(hitsPerInning, c.inverse * 0.9 - 0.02) << c.coeff;
            ASSERT_LT(hitsPerInning, c.inverse * 1.1) << c.coeff;
            // Both inverses are above 1: the rookie gains two potential.
            ASSERT_GE(pitcher->Potential(), 3);
        }
    }
}

TEST(BaseballPlayerGenerator, SmallSetUps) {
    auto pitcher = MakePitcher("Vandermeer");
    // Runs grow by half and the fraction is dropped: 41 gives 61.5 and so 61, and 0 stays 0.
    const int runs[][2] = {{40, 60}, {41, 61}, {0, 0}};
    for (const auto& pair : runs) {
        pitcher->initialRuns = pair[0];
        BaseballPlayerGenerator::MakeReallyBad(*pitcher);
        EXPECT_EQ(pitcher->initialRuns, pair[1]);
    }

    // 100 x 1.79f is just below 179.
    pitcher->InitialInningsPlayed = 100;
    BaseballPlayerGenerator::GenerateMyPlayerStartingStats(*pitcher);
    // A product computed just under 179 is cut, not rounded, hence 178.
    EXPECT_EQ(pitcher->initialHits, 178);
    EXPECT_EQ(pitcher->initialBaseOnBall, 50);
    EXPECT_EQ(pitcher->initialStrikeouts, 11);
    EXPECT_EQ(pitcher->initialHomeruns, 23);
    EXPECT_EQ(pitcher->initialRuns, 95);

    auto batter = MakeBatter("Vandermeer");
    batter->initialSteals = 3;
    BaseballPlayerGenerator::IncreaseInitialStealsForRookie(*batter, 4);
    // The amount is added to the steals already there, 3 + 4, and doesn't replace them.
    EXPECT_EQ(batter->initialSteals, 7);
}

TEST(BaseballPlayerGenerator, RealPlayersAreNeverMadeSwitchHitters) {
    RandomExtension::Seed(17);
    auto batter = MakeBatter("Holloway");
    test::SetCareer(*batter, {400, 110, 20, 2, 12, 40, 5, 8});
    // At the usual chance of 1 in 100, 500 calls would produce no switch hitter less than once in
    // a hundred runs, so a missing exemption would almost surely show.
    for (int i = 0; i < 500; ++i) {
        batter->OnPlayerGenerated(true);
        ASSERT_FALSE(batter->IsSwitchHitter);
    }
    EXPECT_DOUBLE_EQ(batter->BaseCareerOps, batter->CareerOps());
}

TEST(BaseballPlayerGenerator, ProdigyBecomesALeaguePlayer) {
    ProdigyCharacter prodigy;
    prodigy.Skill1 = 60;
    prodigy.Skill2 = 40;
    prodigy.Skill3 = 50;
    prodigy.Skill4 = 77;

    auto batter = MakeBatter("Sorensen");
    batter->initialAtBat = 210;
    batter->initialStealsAttempts = 30;
    // Called through the base pointer, so the batter's own version has to be reached by virtual
    // dispatch.
    std::shared_ptr<BaseballPlayer> asPlayer = batter;
    asPlayer->SetStatsFromProdigy(prodigy);
    EXPECT_TRUE(batter->IsProdigy);
    // The fourth skill becomes the defense rating unchanged.
    EXPECT_EQ(batter->DefenseRating, 77);
    EXPECT_EQ(batter->initialHits, 58);
    EXPECT_EQ(batter->initialTripleHits, 3);
    EXPECT_EQ(batter->initialDoubleHits, 12);
    EXPECT_EQ(batter->initialHomeruns, 9);
    EXPECT_EQ(batter->initialSteals, 14);

    struct Case {
        int control;
        int walks;
    };
    // Great control never leaves fewer than no walks.
    const Case cases[] = {{50, 20}, {150, 0}};
    for (const Case& c : cases) {
        auto pitcher = MakePitcher("Sorensen");
        pitcher->InitialInningsPlayed = 100;
        pitcher->initialBaseOnBall = 30;
        pitcher->initialStrikeouts = 80;
        prodigy.Skill1 = 500;
        prodigy.Skill2 = c.control;
        prodigy.Skill3 = 25;
        pitcher->SetStatsFromProdigy(prodigy);
        EXPECT_TRUE(pitcher->IsProdigy);
        EXPECT_EQ(pitcher->initialHits, 119);
        EXPECT_EQ(pitcher->initialBaseOnBall, c.walks);
        EXPECT_EQ(pitcher->initialStrikeouts, 105);
    }
}

TEST(BaseballPlayerGenerator, FranchiseBatterTalentFigures) {
    auto batter = MakeBatter("Pemberton");
    test::SetCareer(*batter, {1000, 257, 40, 5, 30, 80, 30, 50});
    MyFranchisePlayer franchise;
    franchise.Stat1 = 40;
    franchise.Stat2 = 50;
    franchise.Stat3 = 70;
    franchise.Stat4 = 88;
    franchise.UpdatePlayer(*batter);
    EXPECT_EQ(batter->DefenseRating, 88);
    // The base average comes from the franchise skills, not from the 257 hits in 1000 at-bats on
    // record. The record supplies the at-bats, so the base hits are 1000 * 0.25 = 250.
    EXPECT_DOUBLE_EQ(batter->BaseBattingAverage, 0.04 + 0.21);
    EXPECT_EQ(batter->BaseAtBat, 1000);
    EXPECT_EQ(batter->BaseHits, 250);
    EXPECT_EQ(batter->BaseDoubles, 51);
    EXPECT_EQ(batter->BaseTriples, 9);
    EXPECT_EQ(batter->BaseHomeruns, 43);
    EXPECT_EQ(batter->BaseSteals, 34);
    // Checked against the rating form of OPS, which has to be computed after the base figures
    // above are in place.
    EXPECT_DOUBLE_EQ(batter->BaseCareerOps, batter->CareerOpsForRating());

    // Without power the triples would drop below none.
    batter->UpdateFromFranchisePlayer(40, 0, 70, 88, 0);
    EXPECT_EQ(batter->BaseTriples, 0);
}

TEST(BaseballPlayerGenerator, FranchisePitcherTalentFigures) {
    struct Case {
        int stat1;
        double innings;
        double whip;
        double era;
    };
    // WHIP falls from about 1.38 at skill 1 to 0.8 at 99, and a skill of 100 goes one step beyond.
    // For the ERA, WHIP times innings is cut to a whole count first: at 100 that is 79.4, so 79,
    // and 79 / 2.74 / 100 * 9 is about 2.59. With half an inning the count is 1.09 * 0.5, cut to
    // 0, and without innings nothing may be divided.
    const Case cases[] = {
        {99, 100, 0.8, 80 / (1.55 + 98 / 99.0 * 1.19) / 100 * 9},
        {100, 100, 0.8 - 0.59 / 99, 79 / 2.74 / 100 * 9},
        {1, 100, 0.8 + 98 / 99.0 * 0.59, 138 / 1.55 / 100 * 9},
        // Too few innings for a hit: the ERA stays at its floor.
        {50, 0.5, 0.8 + 49 / 99.0 * 0.59, 1.5},
        {50, 0, 0.8 + 49 / 99.0 * 0.59, 1.5},
    };
    for (const Case& c : cases) {
        auto pitcher = MakePitcher("Pemberton");
        pitcher->InitialInningsPlayed = c.innings;
        pitcher->UpdateFromFranchisePlayer(c.stat1, 100, 100, 64, 0);
        EXPECT_NEAR(pitcher->BaseCareerWhip, c.whip, 1e-6) << c.stat1;
        EXPECT_NEAR(pitcher->BaseCareerEra, c.era, 1e-4) << c.stat1;
        EXPECT_EQ(pitcher->DefenseRating, 64);
        // Rates are held per batter: dividing a per-nine value by 27 undoes the factor of 27 that
        // the rating applies.
        EXPECT_NEAR(pitcher->BaseCareerWalksPerPa, (1.36 - 4.45 / 99) / 27, 1e-6);
        EXPECT_NEAR(pitcher->BaseCareerStrikeoutsPerPa, 13 / 27.0, 1e-6);
    }
}

TEST(BaseballPlayerGenerator, NewFranchisePlayerLosesPartOfHisRecord) {
    auto batter = MakeBatter("Ravenscroft");
    test::SetCareer(*batter, {400, 110, 20, 2, 12, 40, 5, 8});
    batter->initialStrikeouts = 70;
    std::shared_ptr<BaseballPlayer> asPlayer = batter;
    asPlayer->ResetAllCareerStatsForMyPlayer();
    EXPECT_EQ(batter->initialStrikeouts, 0);
    EXPECT_EQ(batter->initialHomeruns, 0);
    EXPECT_EQ(batter->initialHits, 0);
    EXPECT_EQ(batter->initialSteals, 0);
    // The at-bats stay while the hits go, so the 400 now count as hitless and the career average
    // starts at 0.
    EXPECT_EQ(batter->initialAtBat, 400);

    auto pitcher = MakePitcher("Ravenscroft");
    pitcher->initialStrikeouts = 70;
    pitcher->initialHits = 90;
    pitcher->initialHomeruns = 9;
    pitcher->ResetAllCareerStatsForMyPlayer();
    EXPECT_EQ(pitcher->initialStrikeouts, 0);
    // A pitcher loses only his strikeouts; hits and home runs allowed remain and keep weighing on
    // his record.
    EXPECT_EQ(pitcher->initialHits, 90);
    EXPECT_EQ(pitcher->initialHomeruns, 9);
}

} // namespace
} // namespace xb
