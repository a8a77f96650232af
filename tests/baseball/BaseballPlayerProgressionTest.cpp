/*
 * Checks what training costs and does to a baseball player, and how the end of a season changes
 * him. Some tests call the static functions of BaseballPlayerProgression, others go through the
 * player's own methods or a SportsPlayer pointer, so both routes are covered. Players come from
 * the fixtures and have fields overwritten by hand, so an expected number rests on those fields
 * and on the fixture's defaults. At season end the season counts feed the career totals, the
 * records and the level, and are then cleared. The one outcome checked as a frequency is seeded
 * first.
 */
#include "sports/baseball/BaseballPlayerProgression.h"

#include "BaseballFixtures.h"
#include "model/RandomExtension.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace xb {
namespace {

using test::MakeBatter;
using test::MakePitcher;
using TrainingType = BaseballPlayer::TrainingType;

TEST(BaseballPlayerProgression, MainTrainingPrice) {
    struct Case {
        int level;
        int training;
        std::string name;
        bool legendary;
        int price;
    };
    // Compare rows to see what moves the price. Level 3 instead of 1 takes Dunmore from 340 to
    // 631, Kesting costs 50 less than Dunmore at the same level and training, and legend status
    // lifts 340 to 501. Training 2 and -2 cost the same, so the sign must not matter.
    const Case cases[] = {
        {1, 2, "Dunmore", false, 340}, {3, 2, "Dunmore", false, 631}, {3, 2, "Kesting", false, 581},
        {1, 0, "Velkorn", false, 120}, {0, 0, "Dunmore", false, 85},  {1, -2, "Dunmore", false, 340},
        {1, 2, "Dunmore", true, 501},
    };
    for (const Case& c : cases) {
        auto batter = MakeBatter(c.name);
        batter->PlayerLevel = c.level;
        batter->TrainingBonus = c.training;
        // Legend status is read from UniqueId, so changing the id is enough to change the price.
        if (c.legendary) batter->UniqueId = "legend_7";
        std::shared_ptr<SportsPlayer> player = batter;
        EXPECT_EQ(player->GetNextTrainingLevelPrice(), c.price)
            << c.level << " " << c.training << " " << c.name;
    }
}

TEST(BaseballPlayerProgression, TrackAndDefensePrices) {
    struct Case {
        int defense;
        int price;
    };
    // The price is flat at both ends: ratings -5, 0 and 9 cost 350, and 72 and 100 cost 8000. In
    // between the steps grow, from 59 between 9 and 18 to 4413 between 63 and 72.
    const Case cases[] = {{-5, 350},  {0, 350},   {9, 350},   {18, 409},  {27, 627},  {36, 881},
                          {45, 1243}, {54, 1929}, {63, 3587}, {72, 8000}, {100, 8000}};
    auto batter = MakeBatter("Dunmore");
    for (const Case& c : cases) {
        batter->DefenseRating = c.defense;
        EXPECT_EQ(BaseballPlayerProgression::GetDefenseTrainingPrice(*batter), c.price) << c.defense;
        EXPECT_EQ(BaseballPlayerProgression::GetNextTrainingLevelPrice(*batter, TrainingType::Defense),
                  c.price);
        // A position change costs the defense price but at least 1024: rating 36 gives 881 and is
        // raised to 1024, while 45 gives 1243 and keeps it.
        EXPECT_EQ(BaseballPlayerProgression::GetChangePositionPrice(*batter), std::max(1024, c.price));
    }

    // At player level 1 the three prices below fit 125 plus 50 per trained level: 3 gives 275, 1
    // gives 175 and 2 gives 225. The levels differ so that a type reading the wrong field would
    // show.
    batter->PlayerLevel = 1;
    batter->TrainingSpeedOrCommandLevel = 3;
    batter->TrainingPowerLevel = 1;
    batter->TrainingBonus = 2;
    EXPECT_EQ(BaseballPlayerProgression::GetNextTrainingLevelPrice(*batter, TrainingType::SpeedOrCommand),
              275);
    EXPECT_EQ(BaseballPlayerProgression::GetNextTrainingLevelPrice(*batter, TrainingType::Power), 175);
    // Level 1 and training 2 gave 340 through the method without an argument in the previous test.
    // Naming the training type gives 225, so the two calls are not interchangeable.
    EXPECT_EQ(BaseballPlayerProgression::GetNextTrainingLevelPrice(*batter, TrainingType::MainTraining), 225);
}

TEST(BaseballPlayerProgression, MainTrainingMovesTheHitsBonusAndPotential) {
    auto batter = MakeBatter("Dunmore");
    auto pitcher = MakePitcher("Okafor");
    batter->setPlayerPotential(2);
    pitcher->setPlayerPotential(0);
    // Six steps are one more than the hits bonus can hold: TrainingBonus counts on to 6 while
    // BonusHits stops at 5.
    for (int step = 1; step <= 6; ++step) {
        BaseballPlayerProgression::TrainPlayer(*batter, TrainingType::MainTraining);
        pitcher->TrainPlayer();
    }
    EXPECT_EQ(batter->TrainingBonus, 6);
    EXPECT_EQ(batter->BonusHits, 5);
    // The same training moves a pitcher's bonus downwards to the lower limit, so its sign depends
    // on the player's class.
    EXPECT_EQ(pitcher->BonusHits, -5);
    // Reaching the fifth step raises a remaining potential once.
    EXPECT_EQ(batter->Potential(), 3);
    // The raise needs some potential to be left; a player at 0 stays at 0.
    EXPECT_EQ(pitcher->Potential(), 0);
}

TEST(BaseballPlayerProgression, TracksStopAtFiveAndDefenseTrainsOnce) {
    auto batter = MakeBatter("Dunmore");
    batter->TrainingPowerLevel = 4;
    BaseballPlayerProgression::TrainPlayer(*batter, TrainingType::Power);
    BaseballPlayerProgression::TrainPlayer(*batter, TrainingType::Power);
    EXPECT_EQ(batter->TrainingPowerLevel, 5);
    // The sixth star is not taken away by another step.
    batter->TrainingSpeedOrCommandLevel = 6;
    // Capping with a plain min(level + 1, 5) would turn this 6 into 5.
    BaseballPlayerProgression::TrainPlayer(*batter, TrainingType::SpeedOrCommand);
    EXPECT_EQ(batter->TrainingSpeedOrCommandLevel, 6);

    batter->DefenseRating = 50;
    // The first call adds 10 and sets HasTrainedDefense; the second finds it set and leaves the
    // rating at 60.
    BaseballPlayerProgression::TrainPlayer(*batter, TrainingType::Defense);
    BaseballPlayerProgression::TrainPlayer(*batter, TrainingType::Defense);
    EXPECT_EQ(batter->DefenseRating, 60);
    EXPECT_TRUE(batter->HasTrainedDefense);

    auto rewarded = MakeBatter("Okafor");
    rewarded->DefenseRating = 50;
    // With true, the training adds 10 on both calls and leaves the flag unset, so 50 becomes 70.
    BaseballPlayerProgression::TrainDefense(*rewarded, true);
    BaseballPlayerProgression::TrainDefense(*rewarded, true);
    EXPECT_EQ(rewarded->DefenseRating, 70);
    EXPECT_FALSE(rewarded->HasTrainedDefense);
    // The ordinary training is still available after the two rewards, and again works once: 70
    // becomes 80 and stays there.
    BaseballPlayerProgression::TrainDefense(*rewarded, false);
    BaseballPlayerProgression::TrainDefense(*rewarded, false);
    EXPECT_EQ(rewarded->DefenseRating, 80);
}

// A batter with one season behind him: every initial and season count set.
std::shared_ptr<BaseballBatter> BatterWithSeason() {
    auto batter = MakeBatter("Dunmore");
    // The values are positional: at-bats, hits, doubles, triples, home runs, walks, steals, steal
    // attempts.
    test::SetCareer(*batter, {1000, 270, 50, 6, 30, 90, 20, 30});
    test::SetSeason(*batter, {200, 55, 10, 1, 8, 20, 6, 9});
    batter->initialRuns = 140;
    batter->seasonRuns = 30;
    batter->initialRbi = 120;
    batter->seasonRbi = 33;
    batter->initialStrikeouts = 200;
    batter->seasonStrikeouts = 45;
    batter->SeasonErrors = 4;
    batter->SeasonGames = 50;
    // The season's 55 hits beat this record while its 33 RBI fall short of the next one, so season
    // end has one record to replace and one to keep.
    batter->MaxHits = 40;
    batter->MaxRbi = 70;
    batter->Age = 26;
    return batter;
}

TEST(BaseballPlayerProgression, SeasonEndFoldsABattersSeason) {
    // Both passes expect the same folded totals, such as 270 + 55 = 325 hits. The flag decides
    // whether age, season count, potential and records move as well.
    for (const bool fromPreSeason : {false, true}) {
        auto batter = BatterWithSeason();
        batter->setPlayerPotential(3);
        std::shared_ptr<SportsPlayer> player = batter;
        player->UpdatePlayerAfterSeason(fromPreSeason);

        EXPECT_EQ(batter->initialAtBat, 1200);
        EXPECT_EQ(batter->initialHits, 325);
        EXPECT_EQ(batter->initialDoubleHits, 60);
        EXPECT_EQ(batter->initialTripleHits, 7);
        EXPECT_EQ(batter->initialHomeruns, 38);
        EXPECT_EQ(batter->initialBaseOnBall, 110);
        EXPECT_EQ(batter->initialRuns, 170);
        EXPECT_EQ(batter->initialRbi, 153);
        EXPECT_EQ(batter->initialStrikeouts, 245);
        EXPECT_EQ(batter->initialSteals, 26);
        EXPECT_EQ(batter->initialStealsAttempts, 39);
        // BatterWithSeason sets no career games, so the 50 comes from the season alone.
        EXPECT_EQ(batter->InitialGames, 50);
        // One sum stands for seven checks; it proves each count is zero as long as none can go
        // negative.
        EXPECT_EQ(batter->seasonAtBat + batter->seasonHits + batter->seasonRuns + batter->seasonRbi +
                      batter->seasonSteals + batter->SeasonErrors + batter->SeasonGames,
                  0);
        EXPECT_EQ(batter->Morale(), 80);
        EXPECT_EQ(batter->Energy(), 100);
        if (fromPreSeason) {
            EXPECT_EQ(batter->Age, 26);
            EXPECT_EQ(batter->SeasonsCount, 1);
            EXPECT_EQ(batter->Potential(), 3);
            EXPECT_EQ(batter->MaxHits, 40);
            EXPECT_EQ(batter->MaxRbi, 70);
        } else {
            EXPECT_EQ(batter->Age, 27);
            EXPECT_EQ(batter->SeasonsCount, 2);
            // One point of potential is spent and comes back as one point of PotentialBonus.
            EXPECT_EQ(batter->Potential(), 2);
            EXPECT_EQ(batter->PotentialBonus, 1);
            EXPECT_EQ(batter->MaxHits, 55);
            EXPECT_EQ(batter->MaxRbi, 70);
            EXPECT_EQ(batter->MaxHomeruns, 8);
        }
    }
}

TEST(BaseballPlayerProgression, LevelUpReadsTheSeasonBeforeItIsFolded) {
    auto rookie = BatterWithSeason();
    rookie->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    // Folding clears seasonAtBat, so a promotion judged afterwards would see 0 at-bats instead of
    // 161.
    rookie->seasonAtBat = 161;
    rookie->UpdatePlayerAfterSeason(false);
    EXPECT_EQ(rookie->PlayerLevel, SportsPlayer::PLAYER_LEVEL_NORMAL);

    auto allStar = BatterWithSeason();
    allStar->ListTitles.push_back(BaseballBatter::BATTER_TITLE_ALL_STAR);
    // Passing true shows that the level also changes in the pre-season call, which leaves age and
    // records alone.
    allStar->UpdatePlayerAfterSeason(true);
    EXPECT_EQ(allStar->PlayerLevel, SportsPlayer::PLAYER_LEVEL_ALL_STAR);
}

TEST(BaseballPlayerProgression, SeasonEndFoldsAPitchersSeason) {
    auto pitcher = MakePitcher("Okafor");
    pitcher->InitialInningsPlayed = 300;
    pitcher->SeasonInningsPlayed = 95.6;
    pitcher->InitialWins = 20;
    pitcher->SeasonWins = 9;
    pitcher->SeasonLoses = 4;
    pitcher->SeasonSaves = 2;
    pitcher->SeasonSavesAttempts = 3;
    pitcher->SeasonNotEarnedRuns = 5;
    pitcher->seasonStrikeouts = 88;
    pitcher->SeasonQualityStartsCount = 7;
    pitcher->SeasonCompleteGames = 1;
    pitcher->SeasonShutouts = 1;
    pitcher->LastGamePitchesCount = 97;
    pitcher->ListSeasonGameScores = {55, 71, 64};
    pitcher->MaxGamescore = 68;
    pitcher->MaxIps = 120;
    pitcher->UpdatePlayerAfterSeason(false);

    // Innings add up as plain decimals, 300 + 95.6, with no conversion of the fraction to thirds.
    EXPECT_DOUBLE_EQ(pitcher->InitialInningsPlayed, 395.6);
    EXPECT_EQ(pitcher->SeasonInningsPlayed, 0);
    EXPECT_EQ(pitcher->InitialWins, 29);
    // No career value was set for these counts, so the season's figure is expected as it is.
    EXPECT_EQ(pitcher->InitialLoses, 4);
    EXPECT_EQ(pitcher->InitialSaves, 2);
    EXPECT_EQ(pitcher->InitialSavesAttempts, 3);
    EXPECT_EQ(pitcher->InitialNotEarnedRuns, 5);
    EXPECT_EQ(pitcher->initialStrikeouts, 88);
    EXPECT_EQ(pitcher->MaxKs, 88);
    EXPECT_EQ(pitcher->MaxWins, 9);
    EXPECT_EQ(pitcher->MaxIps, 120);
    // The best score in the season's list, 71, replaces the old 68, whereas MaxIps keeps 120
    // because 95.6 is lower.
    EXPECT_EQ(pitcher->MaxGamescore, 71);
    EXPECT_EQ(pitcher->SeasonQualityStartsCount + pitcher->SeasonCompleteGames + pitcher->SeasonShutouts +
                  pitcher->LastGamePitchesCount,
              0);
    EXPECT_TRUE(pitcher->ListSeasonGameScores.empty());
}

TEST(BaseballPlayerProgression, GrowthAndDecline) {
    struct Case {
        int age; // before the season change
        int potential;
        bool legendary;
        int defense;
        int potentialBonus; // after
        int defenseAfter;
    };
    // The rules judge the age after the birthday, so a row with 33 is treated as 34. A loss of
    // defense is 5 points, and the floor turns 12 - 5 = 7 into 10.
    const Case cases[] = {
        {29, 0, false, 60, 0, 60},  // too young to decline
        {36, 2, false, 60, 1, 60},  // potential left: still growing
        {30, 0, true, 60, -1, 60},  // 31: a legend keeps his glove
        {33, 0, false, 60, -1, 55}, // 34: always loses defense
        {34, 0, true, 60, -3, 55},  // 35: the steep decline
        {34, 0, false, 12, -3, 10}, // never below 10
    };
    for (const Case& c : cases) {
        auto batter = MakeBatter("Dunmore");
        batter->Age = c.age;
        batter->setPlayerPotential(c.potential);
        batter->DefenseRating = c.defense;
        if (c.legendary) batter->UniqueId = "legend_3";
        batter->UpdatePlayerAfterSeason(false);
        EXPECT_EQ(batter->PotentialBonus, c.potentialBonus) << c.age;
        EXPECT_EQ(batter->DefenseRating, c.defenseAfter) << c.age;
    }

    // At 31 to 33 a player loses defense about half the time.
    RandomExtension::Seed(21);
    int declines = 0;
    for (int i = 0; i < 400; ++i) {
        auto batter = MakeBatter("Dunmore");
        batter->Age = 31;
        batter->DefenseRating = 60;
        batter->UpdatePlayerAfterSeason(false);
        if (batter->DefenseRating == 55) ++declines;
    }
    // The tolerance accepts 164 to 228 declines out of 400, a little over three standard
    // deviations either way. Changing the order of random draws shifts the count but should stay
    // inside it.
    EXPECT_NEAR(declines / 400.0, 0.49, 0.08);
}

TEST(BaseballPlayerProgression, RetirementOnPerformance) {
    // 156 singles in 500 at-bats: a rating of 69 and a price of 2.
    auto batter = MakeBatter("Dunmore");
    test::SetCareer(*batter, {500, 156, 0, 0, 0, 0, 0, 0});
    batter->DefenseRating = 50;
    // The retirement checks below rest on this exact price, so the test stops here if the price
    // formula or the fixture moves.
    ASSERT_EQ(batter->GetPlayerPrice(), 2);
    EXPECT_TRUE(batter->ShouldRetireBecauseOfPerformance());
    // A limit equal to the player's price does not retire him.
    EXPECT_FALSE(BaseballPlayerProgression::ShouldRetireBecauseOfPrice(*batter, 2));
    batter->IsMyFranchisePlayer = true;
    EXPECT_FALSE(batter->ShouldRetireBecauseOfPerformance());

    struct Case {
        int runs;
        bool franchise;
        bool retires;
    };
    // Over 90 innings, 55 runs are 5.5 per nine and 56 are 5.6, so the limit lies between them.
    // Unlike the batter above, a pitcher retires even with the franchise flag set.
    const Case cases[] = {{55, false, false}, {56, false, true}, {56, true, true}};
    for (const Case& c : cases) {
        auto pitcher = MakePitcher("Okafor");
        pitcher->InitialInningsPlayed = 90;
        pitcher->initialRuns = c.runs;
        pitcher->IsMyFranchisePlayer = c.franchise;
        std::shared_ptr<BaseballPlayer> player = pitcher;
        EXPECT_EQ(player->ShouldRetireBecauseOfPerformance(), c.retires) << c.runs;
    }
}

} // namespace
} // namespace xb
