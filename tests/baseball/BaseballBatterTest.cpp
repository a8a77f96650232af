/*
 * Pins down how a batter's raw counts become his figures, and how those figures drive ratings,
 * prices, levels and retirement. Season counts are kept apart from the initial ones, and career
 * figures add the two, so the tests fill either side through the fixtures to isolate one of them.
 * Many expectations spell out the arithmetic in place of a finished number, which shows the
 * formula and its weights. Most of the other cases sit right at a threshold, one step to either
 * side, where a changed comparison would show up first.
 */
#include "BaseballFixtures.h"
#include "model/SportsContract.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace xb {
namespace {

using test::MakeBatter;
using test::SeasonLine;

const SeasonLine FULL_SEASON{.atBats = 500,
                             .hits = 150,
                             .doubles = 30,
                             .triples = 3,
                             .homeruns = 25,
                             .walks = 50,
                             .steals = 20,
                             .stealAttempts = 25};

TEST(BaseballBatter, SeasonFiguresOfAFullSeason) {
    auto batter = MakeBatter("Pellow");
    test::SetSeason(*batter, FULL_SEASON);
    // The 150 hits hold 30 doubles, 3 triples and 25 home runs, which leaves 92 singles. Total
    // bases are 92 + 60 + 9 + 100 = 261.
    EXPECT_EQ(batter->SeasonTotalBases(), 261);
    EXPECT_EQ(batter->SeasonSingles(), 92);
    EXPECT_DOUBLE_EQ(batter->SeasonAverage(), 0.3);
    EXPECT_DOUBLE_EQ(batter->SeasonObp(), 200.0 / 550);
    EXPECT_DOUBLE_EQ(batter->SeasonSluggingAverage(), 261.0 / 500);
    EXPECT_DOUBLE_EQ(batter->SeasonOps(), 200.0 / 550 + 261.0 / 500);
    // The first factor is 261 total bases plus 0.26 x 50 walks = 274, the second is 200 times on
    // base less 5 times caught stealing = 195. Steals add 0.52 x 20 = 10.4, and the sum is divided
    // by 550 plate appearances.
    EXPECT_DOUBLE_EQ(batter->SeasonRunsCreated(), (274 * 195 + 10.4) / 550);
    EXPECT_NEAR(batter->SeasonRunsCreated(), 97.16, 0.01);
    EXPECT_DOUBLE_EQ(batter->SeasonStealPercentage(), 0.8);
    const double woba = (0.9 * 92 + 0.72 * 50 + 1.24 * 30 + 1.56 * 3 + 1.95 * 25 + 0.25 * 20 - 0.5 * 5) / 550;
    EXPECT_DOUBLE_EQ(batter->SeasonWoba(), woba);
    EXPECT_DOUBLE_EQ(batter->GetSeasonQuickWar(), 550 * 0.08 * (woba - 0.278));
    // The 350 are the outs, 500 at-bats less 150 hits. The argument is the league's runs per out,
    // of which 80 percent is charged for each out. Ten runs of VORP make one win.
    EXPECT_DOUBLE_EQ(batter->GetSeasonVorp(0.2), batter->SeasonRunsCreated() - 350 * 0.2 * 0.8);
    EXPECT_DOUBLE_EQ(batter->GetSeasonWar(0.2), batter->GetSeasonVorp(0.2) / 10);
    EXPECT_DOUBLE_EQ(batter->GetSeasonWobaPlus(woba / 2), 200);
    // Integer division on purpose: 1000 / 45 gives 22.
    EXPECT_EQ(batter->GetSeasonPowerSpeed(), 2 * 25 * 20 / 45);
    EXPECT_DOUBLE_EQ(batter->GetSeasonHrRatio(), 25.0 / 550);

    // Career figures add the initial counts to the season.
    test::SetCareer(*batter, FULL_SEASON);
    // The same line is now on both sides, so counts double while rates such as wOBA stay as they
    // were. Without an argument the career VORP falls back on a fixed 1.61 / 9 runs per out,
    // charged on 700 outs.
    EXPECT_EQ(batter->AtBat(), 1000);
    EXPECT_EQ(batter->TotalBases(), 522);
    EXPECT_DOUBLE_EQ(batter->Obp(), 400.0 / 1100);
    EXPECT_DOUBLE_EQ(batter->CareerWoba(), woba);
    EXPECT_DOUBLE_EQ(batter->CareerRunsCreated(), (548 * 390 + 20.8) / 1100);
    EXPECT_DOUBLE_EQ(batter->GetCareerVorp(), batter->CareerRunsCreated() - 700 * (1.61 / 9) * 0.8);
}

TEST(BaseballBatter, WalksWithoutAtBatsGiveNoSeasonObpButCountAsPlateAppearances) {
    auto batter = MakeBatter("Tansey");
    // The two denominators differ. On-base percentage reads 0 as long as there are no at-bats,
    // even after three walks, while wOBA and runs created divide by the three plate appearances.
    test::SetSeason(*batter, {.walks = 3});
    EXPECT_EQ(batter->SeasonObp(), 0);
    EXPECT_EQ(batter->SeasonOps(), 0);
    EXPECT_DOUBLE_EQ(batter->SeasonWoba(), 0.72);
    EXPECT_DOUBLE_EQ(batter->SeasonRunsCreated(), (0.78 * 3) / 3);
}

TEST(BaseballBatter, ABatterWithoutARecordReadsZeroEverywhere) {
    const auto batter = MakeBatter("Blank");
    // Each figure divides by some count that is zero here, and must return 0 instead of NaN or
    // infinity. The two lambdas supply an argument; the wOBA+ one passes a league average of 0,
    // which is a divisor as well.
    const std::function<double(const BaseballBatter&)> figures[] = {
        &BaseballBatter::SeasonAverage,
        &BaseballBatter::SeasonObp,
        &BaseballBatter::SeasonOps,
        &BaseballBatter::SeasonRunsCreated,
        &BaseballBatter::SeasonWoba,
        &BaseballBatter::SeasonStealsAgainstPercentage,
        &BaseballBatter::GetSeasonQuickWar,
        &BaseballBatter::Average,
        &BaseballBatter::Obp,
        &BaseballBatter::CareerOps,
        &BaseballBatter::CareerRunsCreated,
        &BaseballBatter::StealPercentage,
        &BaseballBatter::CareerWoba,
        &BaseballBatter::GetCareerQuickWar,
        &BaseballBatter::GetCareerVorp,
        &BaseballBatter::GetCareerVorpOnSeasonBase,
        &BaseballBatter::CareerOpsForRating,
        &BaseballBatter::StealPercentageForRating,
        &BaseballBatter::GetTrueStealPercentage,
        [](const BaseballBatter& b) { return b.GetSeasonWar(0.2); },
        [](const BaseballBatter& b) { return b.GetSeasonWobaPlus(0); },
    };
    for (const auto& figure : figures)
        EXPECT_EQ(figure(*batter), 0);
    EXPECT_EQ(batter->GetSeasonPowerSpeed(), 0);
    // An empty record rates -1, not 0, because the rating is wOBA x 250 less 1 with no lower limit
    // at zero.
    EXPECT_EQ(batter->GetPlayerRating(), -1);
}

TEST(BaseballBatter, FranchiseTalentFiguresStandInForTheCareer) {
    auto batter = MakeBatter("Oakes");
    test::SetCareer(*batter, {.atBats = 100, .hits = 20, .doubles = 4, .homeruns = 2, .walks = 10});
    EXPECT_DOUBLE_EQ(batter->ObpForRating(), 30.0 / 110);
    EXPECT_DOUBLE_EQ(batter->SluggingAverageForRating(), batter->SluggingAverage());
    EXPECT_EQ(batter->GetDoublesFactorToHit(), 4);
    batter->TrainingPowerLevel = 3;
    // Power training at level 3 counts as one extra home run: 2 + 1 in 100 at-bats make 3 percent.
    // The extra one also shows up below, where 20 base home runs are counted as 21.
    EXPECT_EQ(batter->GetHomerunFactorToHit(), 3);

    batter->BaseBattingAverage = 0.3;
    batter->BaseAtBat = 500;
    batter->BaseHits = 150;
    batter->BaseDoubles = 30;
    batter->BaseTriples = 5;
    batter->BaseHomeruns = 20;
    EXPECT_DOUBLE_EQ(batter->AverageToHit(), 0.3);
    // The base average replaces only the hits. 0.3 x 100 career at-bats gives 30 hits, and the 10
    // walks still come from the career. Slugging, by contrast, is taken wholly from the base
    // counts, with 150 - 30 - 5 - 20 = 95 singles.
    EXPECT_DOUBLE_EQ(batter->ObpForRating(), (30.0 + 10) / 110);
    EXPECT_DOUBLE_EQ(batter->SluggingAverageForRating(), (60 + 95 + 15 + 80) / 500.0);
    EXPECT_DOUBLE_EQ(batter->GetDoublesFactorToHit(), 30.0 / 500 * 100);
    EXPECT_DOUBLE_EQ(batter->GetHomerunFactorToHit(), 21.0 / 500 * 100);
}

TEST(BaseballBatter, StealRatesWithTheSmallPerfectRecordRule) {
    struct Case {
        int steals, attempts;
        double rate;
    };
    // A perfect record of fewer than five attempts is read as 0.7, so 1 for 1 does not rank above
    // a proven runner. 5 for 5 counts in full, and 3 for 4 is left alone because it is not
    // perfect. The casts are needed since 0.7f and 0.7 differ as doubles and the comparison is
    // exact.
    const Case cases[] = {
        {4, 4, static_cast<double>(0.7f)}, {5, 5, 1.0}, {3, 4, 0.75}, {0, 0, 0.0},
        {1, 1, static_cast<double>(0.7f)},
    };
    for (const Case& c : cases) {
        auto batter = MakeBatter("Rusk");
        test::SetCareer(*batter, {.steals = c.steals, .stealAttempts = c.attempts});
        EXPECT_EQ(batter->StealPercentage(), c.rate) << c.steals << "/" << c.attempts;
        EXPECT_EQ(batter->StealPercentageForRating(), c.rate);
    }
    auto batter = MakeBatter("Rusk");
    test::SetCareer(*batter, {.steals = 6, .stealAttempts = 8});
    batter->Strategy = BaseballPlayer::IndividualStategy::FocusOnStealing;
    batter->TrainingSpeedOrCommandLevel = 3;
    // 6 of 8 is 0.75. The stealing strategy and speed training at level 3 add 0.04 between them.
    EXPECT_DOUBLE_EQ(batter->GetTrueStealPercentage(), 0.01 + 0.03 + 0.75);
}

TEST(BaseballBatter, PowerSpeedDropsTheFraction) {
    auto batter = MakeBatter("Vane");
    test::SetSeason(*batter, {.homeruns = 10, .steals = 3, .stealAttempts = 3});
    // 2 x 10 x 3 / 13 is 4.6, and the fraction is cut off, not rounded.
    EXPECT_EQ(batter->GetSeasonPowerSpeed(), 4);
}

TEST(BaseballBatter, CountingMovesMorale) {
    struct Case {
        const char* name;
        void (BaseballBatter::*increase)();
        int BaseballBatter::*counter;
        int moraleChange;
    };
    // The pointers to members pair each counting method with the field it must raise. Morale
    // starts at 50 for a new batter, so the last column is the shift from there; a walk counts but
    // leaves morale alone.
    const Case cases[] = {
        {"hit", &BaseballBatter::IncreaseHits, &BaseballBatter::seasonHits, 1},
        {"double", &BaseballBatter::IncreaseDoubleHits, &BaseballBatter::seasonDoubleHits, 3},
        {"triple", &BaseballBatter::IncreaseTripleHits, &BaseballBatter::seasonTripleHits, 5},
        {"home run", &BaseballBatter::IncreaseHomeruns, &BaseballBatter::seasonHomeruns, 10},
        {"run", &BaseballBatter::IncreaseRuns, &BaseballBatter::seasonRuns, 2},
        {"rbi", &BaseballBatter::IncreaseRbi, &BaseballBatter::seasonRbi, 1},
        {"strikeout", &BaseballBatter::IncreaseStrikeouts, &BaseballBatter::seasonStrikeouts, -2},
        {"walk", &BaseballBatter::IncreaseBaseOnBall, &BaseballBatter::seasonWalks, 0},
    };
    for (const Case& c : cases) {
        auto batter = MakeBatter("Count");
        (batter.get()->*c.increase)();
        EXPECT_EQ((*batter).*c.counter, 1) << c.name;
        EXPECT_EQ(batter->Morale(), 50 + c.moraleChange) << c.name;
    }
    auto catcher = MakeBatter("Catch", "C");
    catcher->IncreaseStealsAgainst(true);
    catcher->IncreaseStealsAgainst(false);
    // A failed attempt raises the attempts and not the steals. Steals against him as a catcher are
    // kept in separate counters, so the two calls before do not show up here.
    catcher->IncreaseStealAttempts(false);
    EXPECT_DOUBLE_EQ(catcher->SeasonStealsAgainstPercentage(), 0.5);
    EXPECT_EQ(catcher->seasonStealsAttempts, 1);
    EXPECT_EQ(catcher->seasonSteals, 0);
}

TEST(BaseballBatter, BestGameScoreKeepsTheHighestUntilReset) {
    auto batter = MakeBatter("Gale");
    // The 25 after the 40 is ignored, so the setter works as a running maximum. Zero is the one
    // value that lowers it, which is how a new period is started.
    for (int score : {40, 25, 60})
        batter->SetLastGameScore(score);
    EXPECT_EQ(batter->LastGameScore(), 60);
    batter->SetLastGameScore(0);
    EXPECT_EQ(batter->LastGameScore(), 0);
}

TEST(BaseballBatter, RealDefenseDependsOnWhereHePlays) {
    struct Case {
        const char* preferred;
        const char* current;
        int defense;
        int real;
    };
    // A designated hitter is capped at 5 but keeps a lower rating. Anyone else put behind the
    // plate drops to 0. Away from his own spot a player keeps 70 percent, cut to a whole number:
    // 75 gives 52.5 and so 52. An "OF" at "RF" pays this too.
    const Case cases[] = {
        {"DH", "DH", 60, 5},  {"DH", "DH", 3, 3},   {"SS", "C", 80, 0},   {"C", "C", 80, 80},
        {"SS", "2B", 75, 52}, {"SS", "SS", 75, 75}, {"OF", "RF", 50, 35},
    };
    for (const Case& c : cases) {
        auto batter = MakeBatter("Field", c.preferred);
        batter->currentPosition = c.current;
        batter->DefenseRating = c.defense;
        EXPECT_EQ(batter->GetRealDefenseRating(), c.real) << c.preferred << " at " << c.current;
    }
}

TEST(BaseballBatter, UtilitySpots) {
    auto outfielder = MakeBatter("Wend", "OF");
    auto infielder = MakeBatter("Wend", "UT");
    auto shortstop = MakeBatter("Wend", "SS");
    for (const char* position : {"RF", "CF", "LF"}) {
        EXPECT_TRUE(outfielder->IsPlayingAtUtilitySpot(position));
        EXPECT_FALSE(infielder->IsPlayingAtUtilitySpot(position));
    }
    for (const char* position : {"1B", "2B", "3B", "SS"}) {
        EXPECT_TRUE(infielder->IsPlayingAtUtilitySpot(position));
        EXPECT_FALSE(outfielder->IsPlayingAtUtilitySpot(position));
    }
    // The natural position is not a utility spot. Only the general markers "OF" and "UT" stand for
    // several spots, and neither reaches into the other's part of the field.
    EXPECT_FALSE(shortstop->IsPlayingAtUtilitySpot("SS"));
}

TEST(BaseballBatter, OnlyOnePositionChange) {
    auto batter = MakeBatter("Shift", "SS");
    batter->DefenseRating = 15;
    // With true the move is free: it costs no defense and does not use up the single change. With
    // false it takes the rating from 15 to 10 and sets the limit, so the later move to "1B" is
    // silently ignored.
    batter->ChangePosition("3B", true);
    EXPECT_EQ(batter->preferedPosition, "3B");
    EXPECT_FALSE(batter->HasChangedPosition);
    EXPECT_EQ(batter->DefenseRating, 15);
    batter->ChangePosition("2B", false);
    EXPECT_EQ(batter->preferedPosition, "2B");
    EXPECT_EQ(batter->DefenseRating, 10);
    batter->ChangePosition("1B", false);
    EXPECT_EQ(batter->preferedPosition, "2B");
}

TEST(BaseballBatter, TitlesRaiseLevelAndPopularity) {
    auto batter = MakeBatter("Crown");
    batter->AddTitle(BaseballBatter::BATTER_TITLE_MVP_CANDIDATE);
    // Being a candidate is enough to raise a player to all-star level, but IsMvp asks for the MVP
    // title itself. A rookie gets the all-star title without the level, so the level alone does
    // not tell who has been an all-star.
    EXPECT_EQ(batter->PlayerLevel, SportsPlayer::PLAYER_LEVEL_ALL_STAR);
    EXPECT_EQ(batter->Popularity(), 2);
    EXPECT_FALSE(batter->IsMvp());
    batter->AddTitle(BaseballBatter::BATTER_TITLE_MVP);
    EXPECT_TRUE(batter->IsMvp());

    auto rookie = MakeBatter("Fresh");
    rookie->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    rookie->BecomesAllStar();
    EXPECT_EQ(rookie->PlayerLevel, SportsPlayer::PLAYER_LEVEL_ROOKIE);
    EXPECT_EQ(rookie->ListTitles, std::vector<int>{BaseballBatter::BATTER_TITLE_ALL_STAR});
}

TEST(BaseballBatter, RatingFromCareerWoba) {
    auto batter = MakeBatter("Scale");
    test::SetCareer(*batter, FULL_SEASON);
    const double woba = batter->CareerWoba();
    // For this line wOBA is about 0.385, which gives 96.3 - 1 and, cut to a whole number, 95. The
    // next career would come out above 270; the rating stops at 99, while the trade rating has
    // more room and reads 120.
    EXPECT_EQ(batter->GetPlayerRating(), static_cast<int>(woba * 250 - 1));
    test::SetCareer(*batter, {.atBats = 100, .hits = 60, .homeruns = 60, .walks = 20});
    EXPECT_EQ(batter->GetPlayerRating(), 99);
    EXPECT_EQ(batter->GetPlayerRatingForTrade(), 120);
}

TEST(BaseballBatter, HotAndColdNeedFiftyOneSeasonAtBats) {
    auto batter = MakeBatter("Streak");
    test::SetCareer(*batter, {.atBats = 1000, .hits = 250, .walks = 100});
    test::SetSeason(*batter, {.atBats = 50, .hits = 25, .homeruns = 10});
    EXPECT_FALSE(batter->IsHot());
    // Raising the at-bats alone from 50 to 51 slightly lowers his rates, yet he turns hot, so it
    // is the sample size that held him back.
    batter->seasonAtBat = 51;
    EXPECT_TRUE(batter->IsHot());
    test::SetSeason(*batter, {.atBats = 51, .hits = 5});
    EXPECT_TRUE(batter->IsCold());
    EXPECT_FALSE(batter->IsHot());
}

TEST(BaseballBatter, LineupComparatorUsesTheSeasonOnlyAfterTwentyFourAtBats) {
    auto rising = MakeBatter("Rising");
    test::SetCareer(*rising, {.atBats = 300, .hits = 60, .walks = 10});
    test::SetSeason(*rising, {.atBats = 30, .hits = 15, .homeruns = 5});
    auto steady = MakeBatter("Steady");
    test::SetCareer(*steady, {.atBats = 300, .hits = 90, .walks = 30});
    test::SetSeason(*steady, {.atBats = 24, .hits = 2});
    // -1 puts the first argument ahead. Rising is judged by his 30 season at-bats, Steady with 24
    // by his career.
    EXPECT_EQ(BaseballBatter::LINEUP_WOBA_COMPARATOR(*rising, *steady), -1);
    EXPECT_EQ(BaseballBatter::LINEUP_WOBA_COMPARATOR(*steady, *rising), 1);
    // At 24 at-bats his season rates would look even better than before, but they no longer count.
    // His weaker career decides, and the order turns around.
    rising->seasonAtBat = 24;
    EXPECT_EQ(BaseballBatter::LINEUP_WOBA_COMPARATOR(*rising, *steady), 1);
    EXPECT_EQ(BaseballBatter::LINEUP_WOBA_COMPARATOR(*steady, *steady), 0);
}

TEST(BaseballBatter, NotableFacts) {
    auto batter = MakeBatter("Facts");
    batter->SeasonGames = 30;
    test::SetSeason(*batter, {.atBats = 100, .hits = 40, .doubles = 10, .homeruns = 8, .walks = 10});
    batter->seasonRuns = 12;
    // On-base is 50/110 = 0.4545 and slugging 74/100, which print as 1.195. Eight home runs and
    // twelve runs are worth a mention. With five and ten below, both disappear, the hits are shown
    // instead and the MVP title is appended.
    EXPECT_EQ(batter->GetNotableFactsAboutPlayer(), "0.400 AVG 8 HR 12 R 1.195 OPS");
    batter->seasonRuns = 10;
    batter->seasonHomeruns = 5;
    batter->AddTitle(BaseballBatter::BATTER_TITLE_MVP);
    EXPECT_EQ(batter->GetNotableFactsAboutPlayer(), "0.400 AVG 40 H 1.105 OPS - MVP");
}

TEST(BaseballBatter, PriceFromRatingTitlesAndDefense) {
    auto star = MakeBatter("Summit");
    test::SetCareer(*star, {.atBats = 100, .hits = 60, .homeruns = 60, .walks = 20});
    star->DefenseRating = 95;
    // The price rests on the rating, so a change there should stop the test here and not surface
    // as an odd price. From 32, a home run title adds 2, and rookie level brings the price down to
    // 20.
    ASSERT_EQ(star->GetPlayerRating(), 99);
    EXPECT_EQ(star->GetPlayerPrice(), 32);
    star->AddTitle(BaseballBatter::BATTER_TITLE_HR_TITLE);
    EXPECT_EQ(star->GetPlayerPrice(), 34);
    star->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    EXPECT_EQ(star->GetPlayerPrice(), 20);

    star->CurrentContract = std::make_shared<SportsContract>(2, 3.0, false, false);
    // An international contract overrides rating-based pricing for rookies and stars alike: the
    // price falls to the 8 that a top rating gets in the international scale tested next.
    star->CurrentContract->isInternational = true;
    EXPECT_EQ(star->GetPlayerPrice(), 8);
}

TEST(BaseballBatter, InternationalPriceByRating) {
    struct Case {
        int hits, price;
    };
    // 100 at-bats, all singles: the rating is 0.9 x hits x 250 / 100 - 1.
    const Case cases[] = {{36, 5}, {27, 2}, {45, 8}};
    // 36 hits rate about 80, 27 hits rate 59, and 45 hits would pass 100 and are held at 99. The
    // three rows thus land in three different price steps.
    for (const Case& c : cases) {
        auto batter = MakeBatter("Abroad");
        test::SetCareer(*batter, {.atBats = 100, .hits = c.hits});
        EXPECT_EQ(batter->GetInternationalPrice(), c.price) << batter->GetPlayerRating();
    }
}

TEST(BaseballBatter, LevelUpNeedsMoreThanOneHundredSixtyAtBats) {
    auto rookie = MakeBatter("Sprout");
    rookie->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    test::SetSeason(*rookie, {.atBats = 160, .hits = 80});
    rookie->EvolvePlayerIfNeeded();
    EXPECT_EQ(rookie->PlayerLevel, SportsPlayer::PLAYER_LEVEL_ROOKIE);
    rookie->seasonAtBat = 161;
    rookie->EvolvePlayerIfNeeded();
    EXPECT_EQ(rookie->PlayerLevel, SportsPlayer::PLAYER_LEVEL_NORMAL);
    // Each call moves a player up by one level at most, and nothing marks the season as used: the
    // same 161 at-bats carry him from normal to elite. Callers should therefore call it once per
    // season.
    rookie->EvolvePlayerIfNeeded();
    EXPECT_EQ(rookie->PlayerLevel, SportsPlayer::PLAYER_LEVEL_ELITE);
}

TEST(BaseballBatter, RetirementNeedsAgeAndALongCareer) {
    auto veteran = MakeBatter("Elder");
    veteran->Age = 33;
    // 1600 career at-bats are not enough. The one season at-bat added below makes 1601, which
    // shows that the sum of initial and season counts is tested, and that both the age of 33 and
    // the long career are required.
    veteran->initialAtBat = 1600;
    EXPECT_FALSE(veteran->IsReadyForRetirement());
    veteran->seasonAtBat = 1;
    EXPECT_TRUE(veteran->IsReadyForRetirement());
    veteran->Age = 32;
    EXPECT_FALSE(veteran->IsReadyForRetirement());
}

} // namespace
} // namespace xb
