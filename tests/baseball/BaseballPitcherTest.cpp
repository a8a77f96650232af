/*
 * Checks how a pitcher counts outs, pitches, decisions and runs, and what is derived from those
 * counters: rates, ratings, price, level, retirement, text and sort order. Figures come from two
 * sets of counters, the initial ones for the career before the season and the season ones, and
 * tests set either set directly to isolate a formula. Season rates read the season set alone,
 * while career values draw on the initial set too. Tables of cases place inputs on both sides of a
 * limit, so a changed constant or comparison shows up.
 */
#include "BaseballFixtures.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace xb {
namespace {

using test::MakePitcher;

// Career figures held in the initial counters.
std::shared_ptr<BaseballPitcher> MakeCareerPitcher(double innings, int runs, bool isStarter = true) {
    // The season counters stay untouched, so career formulas see only the innings and runs given
    // here.
    auto pitcher = MakePitcher("Career", isStarter);
    pitcher->InitialInningsPlayed = innings;
    pitcher->initialRuns = runs;
    return pitcher;
}

TEST(BaseballPitcher, InningsAreKeptInThirds) {
    auto pitcher = MakePitcher("Thirds");
    std::vector<double> seen;
    for (int out = 0; out < 3; ++out) {
        pitcher->IncreaseInningsPlayed();
        seen.push_back(pitcher->SeasonInningsPlayed);
    }
    // The digit after the point counts outs: 0.3 is one out, 0.6 two, and the third out turns 0.9
    // into a whole inning. The first two compare with a tolerance because 0.3 has no exact binary
    // form; the third must be exact.
    EXPECT_NEAR(seen[0], 0.3, 1e-12);
    EXPECT_NEAR(seen[1], 0.6, 1e-12);
    EXPECT_EQ(seen[2], 1.0);

    pitcher->SeasonInningsPlayed = 5.6;
    pitcher->IncreaseInningsPlayed();
    EXPECT_EQ(pitcher->SeasonInningsPlayed, 6.0);

    // A whole season of outs lands exactly on whole innings, without drift.
    pitcher->SeasonInningsPlayed = 0;
    // Each third out lands on a whole number again, which discards the rounding error of the two
    // steps before it. Without that, 600 additions would pile it up.
    for (int out = 0; out < 3 * 200; ++out)
        pitcher->IncreaseInningsPlayed();
    EXPECT_EQ(pitcher->SeasonInningsPlayed, 200.0);
    pitcher->IncreaseInningsPlayed();
    pitcher->IncreaseInningsPlayed();
    EXPECT_NEAR(pitcher->SeasonInningsPlayed, 200.6, 1e-9);
}

// Any figure a save may hold, negative and huge ones too, steps as the plain
// rule says: +0.3, and a fraction past x.7 makes the next whole inning.
TEST(BaseballPitcher, AnOutStepsAnyInningsFigureByThePlainRule) {
    const auto plainStep = [](double innings) {
        const double third = innings + 0.3;
        const double whole = std::floor(third);
        // The 1e-9 lets a fraction that rounding has left a hair below 0.7 still complete the
        // inning. For example, 2.9 becomes 3.2 and stays, while -7.4 becomes -7.1, whose fraction
        // above -8 is 0.9, and so gives -7.
        return third - whole >= 0.7 - 1e-9 ? whole + 1 : third;
    };
    auto pitcher = MakePitcher("Steps");
    // The large values test the limits of a double. At 2^51 neighbouring values are 0.5 apart, so
    // adding 0.3 to 2^51 + 0.5 rounds to 2^51 + 1. At 1e300 the addition changes nothing, and the
    // value no longer fits a 64-bit integer, so the step can't go through one.
    for (const double innings : {0.0, 0.3, 0.6, 0.7, 2.9, 5.6, 199.6, -0.3, -0.6, -1.0, -7.4, 0x1p51 + 0.5,
                                 0x1p62, 1e300, -1e300}) {
        pitcher->SeasonInningsPlayed = innings;
        pitcher->IncreaseInningsPlayed();
        // Comparing bits allows no tolerance and also tells 0.0 from -0.0. From -0.6 the rule
        // gives -1 + 1, a positive zero, whereas rounding -0.3 up with ceil would give a negative
        // one.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(pitcher->SeasonInningsPlayed),
                  std::bit_cast<std::uint64_t>(plainStep(innings)))
            << innings;
    }
}

TEST(BaseballPitcher, RelieversTireTwiceAsFast) {
    auto starter = MakePitcher("Long", true);
    auto reliever = MakePitcher("Short", false);
    starter->IncreasePitchesInGame(20);
    reliever->IncreasePitchesInGame(20);
    // Twenty pitches cost the starter one point each from 100 and the reliever two each. The pitch
    // counts below stay undoubled.
    EXPECT_EQ(starter->Energy(), 80);
    EXPECT_EQ(reliever->Energy(), 60);
    EXPECT_EQ(starter->LastGamePitchesCount, 20);
    EXPECT_EQ(reliever->LastGamePitchesCount, 20);
}

TEST(BaseballPitcher, GameScoresAndQualityStarts) {
    auto pitcher = MakePitcher("Score");
    pitcher->AddGameScore(65);
    EXPECT_EQ(pitcher->SeasonQualityStartsCount, 1);
    EXPECT_EQ(pitcher->LastGameScore(), 65);
    // A score of 59 is no quality start, so the count stays at 1.
    pitcher->AddGameScore(59);
    EXPECT_EQ(pitcher->SeasonQualityStartsCount, 1);
    EXPECT_EQ(pitcher->LastGameScore(), 65);
    pitcher->AddGameScore(0);
    EXPECT_EQ(pitcher->LastGameScore(), 0);
    // The list keeps the scores in playing order and doesn't drop a zero.
    EXPECT_EQ(pitcher->GetListSeasonGameScore(), (std::vector<int>{65, 59, 0}));
}

TEST(BaseballPitcher, CountingMovesMorale) {
    auto pitcher = MakePitcher("Count");
    pitcher->IncreaseStrikeouts();
    EXPECT_EQ(pitcher->Morale(), 52);
    pitcher->IncreaseHomeruns();
    pitcher->IncreaseRuns();
    pitcher->IncreaseNotEarnedRuns();
    pitcher->IncreaseHits();
    // The four calls together cost 7 points of morale, 52 down to 45.
    EXPECT_EQ(pitcher->Morale(), 45);
    EXPECT_EQ(pitcher->seasonStrikeouts, 1);
    EXPECT_EQ(pitcher->seasonHomeruns, 1);
    // One earned and one unearned run were counted, and this counter shows 1, so unearned runs are
    // held apart from it and don't raise the ERA.
    EXPECT_EQ(pitcher->seasonRuns, 1);
    EXPECT_EQ(pitcher->SeasonNotEarnedRuns, 1);
    EXPECT_EQ(pitcher->seasonHits, 1);
}

TEST(BaseballPitcher, DecisionsAtGameEnd) {
    struct Case {
        bool won, isStarter, isCloser, takesDecision;
        int wins, losses, saves, saveAttempts;
    };
    // The flags are won, isStarter, isCloser and takesDecision. A starter without the decision
    // gets neither win nor loss. A closer gets a save attempt either way and a save only on a win,
    // and his lost game charges no loss even with the decision. When both roles are set, the
    // starter's rule applies and no save is counted.
    const Case cases[] = {
        {true, true, false, true, 1, 0, 0, 0},  {false, true, false, true, 0, 1, 0, 0},
        {true, true, false, false, 0, 0, 0, 0}, {true, false, true, false, 0, 0, 1, 1},
        {false, false, true, true, 0, 0, 0, 1}, {true, true, true, true, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        auto pitcher = MakePitcher("Decide", c.isStarter);
        pitcher->FinishGame(c.won, true, c.isStarter, c.isCloser, c.takesDecision);
        EXPECT_EQ(pitcher->SeasonGames, 1);
        EXPECT_EQ(pitcher->SeasonWins, c.wins);
        EXPECT_EQ(pitcher->SeasonLoses, c.losses);
        EXPECT_EQ(pitcher->SeasonSaves, c.saves);
        EXPECT_EQ(pitcher->SeasonSavesAttempts, c.saveAttempts);
    }
}

TEST(BaseballPitcher, CloserFromSavesOrTheUsersChoice) {
    auto reliever = MakePitcher("Late", false);
    reliever->SeasonSaves = 4;
    reliever->SeasonSavesAttempts = 5;
    reliever->InitialSaves = 26;
    reliever->InitialSavesAttempts = 35;
    // Season and initial saves count together: 30 of 40 is 75 % and not enough, while 6 of 6 this
    // season makes 32 of 41, about 78 %.
    EXPECT_FALSE(reliever->IsCloser());
    reliever->SeasonSaves = 6;
    reliever->SeasonSavesAttempts = 6;
    EXPECT_TRUE(reliever->IsCloser());

    auto fresh = MakePitcher("Fresh", false);
    // No save attempts at all must read as not a closer, without dividing by zero.
    EXPECT_FALSE(fresh->IsCloser());
    fresh->IsSetAsCloser = true;
    EXPECT_TRUE(fresh->IsCloser());
    auto starter = MakePitcher("Ace", true);
    // The user's choice works for relievers only; a starter stays a starter.
    starter->IsSetAsCloser = true;
    EXPECT_FALSE(starter->IsCloser());
}

TEST(BaseballPitcher, SeasonFigures) {
    auto pitcher = MakePitcher("Rates");
    pitcher->SeasonInningsPlayed = 60;
    pitcher->seasonRuns = 20;
    pitcher->seasonHits = 50;
    pitcher->seasonWalks = 16;
    pitcher->seasonStrikeouts = 66;
    pitcher->seasonHomeruns = 6;
    // With 60 innings each rate can be followed by hand: ERA 20 * 9 / 60 = 3.0, WHIP (50 + 16) /
    // 60 = 1.1, and strikeouts per nine 66 * 9 / 60 = 9.9.
    EXPECT_DOUBLE_EQ(pitcher->SeasonEra(), 3.0);
    EXPECT_DOUBLE_EQ(pitcher->SeasonWhip(), 1.1);
    EXPECT_DOUBLE_EQ(pitcher->SeasonK9(), 9.9);
    EXPECT_DOUBLE_EQ(pitcher->SeasonBb9(), 2.4);
    EXPECT_DOUBLE_EQ(pitcher->SeasonHr9(), 0.9);
    // Three per walk gives 48, thirteen per home run 78 and two per strikeout 132, so the result
    // is -6 / 60 + 3.214 = 3.114.
    EXPECT_DOUBLE_EQ(pitcher->SeasonFip(), (48.0 + 78 - 132) / 60 + 3.214);
    // The plus figures divide the league value by the pitcher's own, so higher is better: 100 *
    // 4.5 / 3.0 = 150.
    EXPECT_DOUBLE_EQ(pitcher->GetEraPlus(4.5), 150);
    EXPECT_DOUBLE_EQ(pitcher->GetWhipPlus(1.32), 120);
    EXPECT_NEAR(pitcher->GetSeasonVorp(4.5), 16.7, 1e-9);
    EXPECT_NEAR(pitcher->GetSeasonWar(4.5), 1.67, 1e-9);
    // A league ERA of 0 means there is nothing to compare with, so the result is 0 and not a
    // negative value.
    EXPECT_EQ(pitcher->GetSeasonVorp(0), 0);
    // Role changes the baseline. Against a league ERA of 4.5 the reliever's is 1.7 * 4.5 - 2.27 =
    // 5.38, which gives 60 * 2.38 / 9, about 15.87 instead of 16.7.
    pitcher->IsStarter = false;
    EXPECT_NEAR(pitcher->GetSeasonVorp(4.5), 60 * (1.7 * 4.5 - 2.27 - 3.0) / 9, 1e-9);

    pitcher->SeasonInningsPlayed = 100;
    pitcher->seasonRuns = 39;
    EXPECT_NEAR(pitcher->GetSeasonQuickWar(), 2.8, 1e-12);
}

TEST(BaseballPitcher, CareerFigures) {
    auto pitcher = MakeCareerPitcher(90, 40);
    pitcher->initialHits = 80;
    pitcher->initialBaseOnBall = 30;
    pitcher->initialStrikeouts = 90;
    pitcher->InitialWins = 6;
    pitcher->InitialLoses = 2;
    pitcher->InitialGames = 41;
    EXPECT_DOUBLE_EQ(pitcher->Era(), 4.0);
    EXPECT_DOUBLE_EQ(pitcher->Whip(), 110.0 / 90);
    EXPECT_DOUBLE_EQ(pitcher->StrikeoutsPerNine(), 9.0);
    EXPECT_DOUBLE_EQ(pitcher->WalksPerNine(), 3.0);
    // Batters faced are rebuilt from hits, three outs per inning and walks: 80 + 270 + 30 = 380,
    // so the average is about 0.21.
    EXPECT_DOUBLE_EQ(pitcher->OppAverage(), 80.0 / (80 + 270 + 30));
    EXPECT_DOUBLE_EQ(pitcher->WinningPercentage(), 0.75);
    // The constant is single precision. Widened to double it differs from 5.231 by more than
    // EXPECT_DOUBLE_EQ tolerates, so the cast is needed.
    const double vorp = 90 * (static_cast<double>(5.231f) - 4.0) / 9;
    EXPECT_DOUBLE_EQ(pitcher->CareerVorp(), vorp);
    EXPECT_DOUBLE_EQ(pitcher->GetCareerVorpOnSeasonBase(), vorp / 0.5 * 0.5);
    EXPECT_DOUBLE_EQ(pitcher->GetCareerQuickWar(), 80 * (0.058 * 90 - 4.0) / 90);
    // Once a base figure is set, the rating uses it instead of the career rate: 2.5 replaces 4.0,
    // and 0.1 walks per batter times 27 gives 2.7. The strikeout base isn't set, so that rate
    // stays at the career 9.0.
    pitcher->BaseCareerEra = 2.5;
    pitcher->BaseCareerWalksPerPa = 0.1;
    EXPECT_EQ(pitcher->EraForRating(), 2.5);
    EXPECT_DOUBLE_EQ(pitcher->WalksPerNineForRating(), 2.7);
    EXPECT_DOUBLE_EQ(pitcher->StrikeoutsPerNineForRating(), 9.0);
}

TEST(BaseballPitcher, APitcherWithoutInningsReadsZeroEverywhere) {
    auto pitcher = MakePitcher("Unused");
    // Runs and walks without innings would divide to infinity, and zero counts to NaN, which
    // equals nothing. The exact comparison with 0 below catches both, and also a FIP that returns
    // its bare constant.
    pitcher->initialRuns = 3;
    pitcher->initialBaseOnBall = 2;
    // std::function takes member pointers and lambdas alike; the lambdas supply the league ERA
    // that two of the methods need.
    const std::function<double(const BaseballPitcher&)> figures[] = {
        &BaseballPitcher::SeasonEra,
        &BaseballPitcher::SeasonWhip,
        &BaseballPitcher::SeasonFip,
        &BaseballPitcher::GetSeasonQuickWar,
        &BaseballPitcher::Era,
        &BaseballPitcher::Whip,
        &BaseballPitcher::StrikeoutsPerNine,
        &BaseballPitcher::WalksPerNine,
        &BaseballPitcher::CareerFip,
        &BaseballPitcher::CareerVorp,
        &BaseballPitcher::GetCareerQuickWar,
        &BaseballPitcher::GetCareerVorpOnSeasonBase,
        &BaseballPitcher::GetMyPlayerOppAvg,
        [](const BaseballPitcher& p) { return p.GetEraPlus(4.0); },
        [](const BaseballPitcher& p) { return p.GetSeasonWar(4.0); },
    };
    for (const auto& figure : figures)
        EXPECT_EQ(figure(*pitcher), 0);
    EXPECT_EQ(pitcher->GetPlayerRating(), 0);
    EXPECT_EQ(pitcher->GetPlayerRatingForTrade(), 0);
    EXPECT_EQ(pitcher->OppAverage(), 0);
}

TEST(BaseballPitcher, RatingFromCareerEra) {
    struct Case {
        int runs, rating, tradeRating;
    };
    // Nine innings: the career ERA equals the runs.
    const Case cases[] = {{4, 70, 70}, {2, 98, 98}, {1, 99, 117}};
    // A lower ERA rates higher. At 1.00 the player rating stops at 99 while the trade rating goes
    // on to 117.
    for (const Case& c : cases) {
        const auto pitcher = MakeCareerPitcher(9, c.runs);
        EXPECT_EQ(pitcher->GetPlayerRating(), c.rating) << c.runs;
        EXPECT_EQ(pitcher->GetPlayerRatingForTrade(), c.tradeRating) << c.runs;
    }
}

TEST(BaseballPitcher, TitlesAndAllStar) {
    auto pitcher = MakePitcher("Honours");
    // Zero is no title and must not enter the list.
    pitcher->AddTitle(0);
    EXPECT_TRUE(pitcher->ListTitles.empty());
    pitcher->AddTitle(BaseballPitcher::PITCHER_TITLE_MVP);
    EXPECT_TRUE(pitcher->IsMvp());
    EXPECT_EQ(pitcher->PlayerLevel, SportsPlayer::PLAYER_LEVEL_ALL_STAR);
    EXPECT_EQ(pitcher->Popularity(), 2);
    pitcher->BecomesAllStar();
    EXPECT_EQ(pitcher->ListTitles.back(), BaseballPitcher::PITCHER_TITLE_ALL_STAR);
}

TEST(BaseballPitcher, TextForms) {
    auto starter = MakePitcher("Marrow", true);
    starter->InitialWins = 10;
    starter->SeasonWins = 2;
    starter->SeasonLoses = 1;
    starter->SeasonInningsPlayed = 6.6;
    starter->seasonHits = 5;
    starter->seasonRuns = 3;
    starter->seasonStrikeouts = 7;
    // The text mixes spans: wins are career, 10 + 2 = 12, while innings, hits and runs are this
    // season's.
    EXPECT_EQ(starter->ToString(), "Marrow 12 wins 6.6IP 5H 3R");
    // The innings figure enters the division as stored: 3 * 9 / 6.6 = 4.09.
    EXPECT_EQ(starter->GetNotableFactsAboutPlayer(), "2-1 7 K 4.09 ERA");

    // The hub card of a starter after a losing debut reads as the story does.
    auto debut = MakePitcher("Quill", true);
    debut->SeasonLoses = 1;
    debut->SeasonInningsPlayed = 7;
    debut->seasonRuns = 5;
    debut->seasonStrikeouts = 1;
    EXPECT_EQ(debut->GetNotableFactsAboutPlayer(), "0-1 1 K 6.43 ERA");

    auto reliever = MakePitcher("Lark", false);
    reliever->SeasonSaves = 3;
    reliever->SeasonSavesAttempts = 4;
    reliever->AddTitle(BaseballPitcher::PITCHER_TITLE_MVP);
    // A reliever shows saves and attempts in place of wins and losses. His ERA prints 0.00 without
    // innings, and a title is appended at the end.
    EXPECT_EQ(reliever->GetNotableFactsAboutPlayer(), "3/4 SV 0 K 0.00 ERA - MVP");
}

TEST(BaseballPitcher, StaffComparatorsGroupTrueStarters) {
    auto ace = MakePitcher("Ace", true);
    ace->SeasonInningsPlayed = 9;
    ace->seasonRuns = 9;
    auto moved = MakePitcher("Moved", true);
    // Still a starter by nature but assigned to the bullpen, so the comparators don't group him
    // with true starters.
    moved->IsSetAsReliever = true;
    auto reliever = MakePitcher("Arm", false);
    reliever->SeasonInningsPlayed = 13;
    reliever->seasonRuns = 1;

    // Grouping comes before ERA: the ace sorts first with 9.00 although the moved pitcher, without
    // innings, reads 0.
    EXPECT_EQ(BaseballPitcher::STARTERS_ERA_COMPARATOR(*ace, *moved), -1);
    EXPECT_EQ(BaseballPitcher::STARTERS_ERA_COMPARATOR(*moved, *ace), 1);
    EXPECT_EQ(BaseballPitcher::STARTERS_ERA_COMPARATOR(*moved, *reliever), -1);
    EXPECT_EQ(BaseballPitcher::BULLPEN_ERA_COMPARATOR(*moved, *ace), -1);
    EXPECT_EQ(BaseballPitcher::BULLPEN_ERA_COMPARATOR(*reliever, *moved), 1);
    // Thirteen innings make the season ERA count; fewer count as 10.
    EXPECT_EQ(BaseballPitcher::BULLPEN_ALL_STAR_COMPARATOR(*reliever, *moved), -1);
    reliever->SeasonInningsPlayed = 12;
    EXPECT_EQ(BaseballPitcher::BULLPEN_ALL_STAR_COMPARATOR(*reliever, *moved), 0);

    // The full order is true starter, moved starter, reliever. Swapped arguments flip the sign and
    // a pitcher ties with himself, as sorting requires.
    EXPECT_EQ(BaseballPitcher::BULLPEN_COMPARATOR(*ace, *moved), -1);
    EXPECT_EQ(BaseballPitcher::BULLPEN_COMPARATOR(*moved, *ace), 1);
    EXPECT_EQ(BaseballPitcher::BULLPEN_COMPARATOR(*reliever, *moved), 1);
    EXPECT_EQ(BaseballPitcher::BULLPEN_COMPARATOR(*moved, *reliever), -1);
    EXPECT_EQ(BaseballPitcher::BULLPEN_COMPARATOR(*ace, *ace), 0);
}

TEST(BaseballPitcher, PriceFloorsFollowTheCareerRunsAllowed) {
    // The rookie cap comes first and the floor after it.
    auto rookie = MakeCareerPitcher(100, 21);
    rookie->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    EXPECT_EQ(rookie->GetPlayerPrice(), 20);

    struct Case {
        bool isStarter;
        int runs;
        int floor;
    };
    // Without titles a level-1 pitcher of 10 seasons is priced near 1.5, so the floor decides.
    const Case cases[] = {{true, 21, 20}, {true, 29, 14}, {true, 38, 10}, {true, 44, 7},
                          {false, 21, 7}, {false, 29, 4}, {false, 38, 2}};
    // Over 100 innings the runs give career ERAs of 1.89, 2.61, 3.42 and 3.96; the floor drops as
    // the ERA rises, and a reliever's is lower than a starter's at the same ERA.
    for (const Case& c : cases) {
        auto pitcher = MakeCareerPitcher(100, c.runs, c.isStarter);
        pitcher->SeasonsCount = 10;
        EXPECT_EQ(pitcher->GetPlayerPrice(), c.floor) << c.runs;
    }
}

TEST(BaseballPitcher, LevelUpFromSeasonWorkload) {
    struct Case {
        int level;
        bool isStarter;
        double innings;
        int runs;
        int wins;
        int newLevel;
    };
    // From level 1 a starter with 81 innings rises at an ERA of 2.22 but not at 3.33, and 8 wins
    // lift one with only 40 innings. From level 0 innings suffice, even at an ERA of 8.44: 32 are
    // enough, 31 are not. Level 2 doesn't rise, however good the season.
    const Case cases[] = {
        {1, true, 81, 20, 0, 2}, {1, true, 81, 30, 0, 1}, {1, true, 40, 5, 8, 2},  {1, false, 25, 5, 0, 2},
        {0, true, 32, 30, 0, 1}, {0, true, 31, 0, 0, 0},  {0, false, 17, 9, 0, 1}, {2, true, 200, 10, 20, 2},
    };
    for (const Case& c : cases) {
        auto pitcher = MakePitcher("Grow", c.isStarter);
        pitcher->PlayerLevel = c.level;
        pitcher->SeasonInningsPlayed = c.innings;
        pitcher->seasonRuns = c.runs;
        pitcher->SeasonWins = c.wins;
        pitcher->EvolvePlayerIfNeeded();
        EXPECT_EQ(pitcher->PlayerLevel, c.newLevel) << c.innings << " " << c.runs;
    }
}

TEST(BaseballPitcher, RetirementNeedsAgeAndALongCareer) {
    auto starter = MakeCareerPitcher(601, 200);
    starter->Age = 33;
    EXPECT_TRUE(starter->IsReadyForRetirement());
    // The innings limit is strict: 601 qualifies and exactly 600 doesn't. A reliever gets there
    // with far fewer.
    starter->InitialInningsPlayed = 600;
    EXPECT_FALSE(starter->IsReadyForRetirement());
    auto reliever = MakeCareerPitcher(161, 60, false);
    reliever->Age = 33;
    EXPECT_TRUE(reliever->IsReadyForRetirement());
    reliever->Age = 32;
    EXPECT_FALSE(reliever->IsReadyForRetirement());
}

} // namespace
} // namespace xb
