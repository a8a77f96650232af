/*
 * Checks the state a baseball player carries himself: random starting values, training levels, the
 * list of season WAR values and the projections made from it, the effect of a finished game, and
 * saving. The projection tests build on each other, since a future age is computed from stored
 * seasons plus earlier projections. Tests that draw random numbers for new players or game results
 * set the seed first. The last test sends a batter and a pitcher through serialization as base
 * pointers and checks that both come back as their own class.
 */
#include "BaseballFixtures.h"
#include "model/RandomExtension.h"
#include "support/CerealRoundTrip.h"

#include <gtest/gtest.h>
#include <vector>

namespace xb {
namespace {

using test::MakeBatter;
using test::MakePitcher;

TEST(BaseballPlayer, NewPlayerDefaults) {
    RandomExtension::Seed(21);
    // The constructor draws these values at random, so one player would prove little; 200 of them
    // probe the limits, which are inclusive.
    for (int i = 0; i < 200; ++i) {
        const BaseballBatter batter;
        ASSERT_GE(batter.DefenseRating, 20);
        ASSERT_LE(batter.DefenseRating, 99);
        ASSERT_GE(batter.Personality, 1);
        ASSERT_LE(batter.Personality, 6);
        ASSERT_TRUE(batter.ListSeasonWars.empty());
        ASSERT_EQ(batter.Strategy, BaseballPlayer::IndividualStategy::Regular);
    }
}

TEST(BaseballPlayer, HitsBonusStaysWithinFive) {
    BaseballBatter batter;
    batter.AddOrRemoveHitsBonus(3);
    // 3 + 3 is held at 5, and the next call starts from that 5, not from 6: 5 - 20 = -15 is held
    // at -5.
    batter.AddOrRemoveHitsBonus(3);
    EXPECT_EQ(batter.BonusHits, 5);
    batter.AddOrRemoveHitsBonus(-20);
    EXPECT_EQ(batter.BonusHits, -5);
}

TEST(BaseballPlayer, TrainingLevels) {
    BaseballPitcher pitcher;
    pitcher.TrainingBonus = 3;
    pitcher.TrainingPowerLevel = 2;
    pitcher.TrainingSpeedOrCommandLevel = 1;
    EXPECT_TRUE(pitcher.CanTrain(BaseballPlayer::TrainingType::Defense));
    pitcher.HasTrainedDefense = true;
    EXPECT_EQ(pitcher.GetGeneralTrainingLevel(), 2);
    // Defense has no counter of its own; the flag alone makes it read as level 5, which also rules
    // out more training.
    EXPECT_EQ(pitcher.GetTrainingLevel(BaseballPlayer::TrainingType::Defense), 5);
    EXPECT_FALSE(pitcher.CanTrain(BaseballPlayer::TrainingType::Defense));
    EXPECT_FALSE(pitcher.HasReceivedSixthStarTraining());
    pitcher.UpgradeSixthStarTraining();
    EXPECT_TRUE(pitcher.HasReceivedSixthStarTraining());
    EXPECT_EQ(pitcher.GetTrainingLevel(BaseballPlayer::TrainingType::SpeedOrCommand), 6);
    // Power stood at 2 before the upgrade, yet it can no longer be trained after it.
    EXPECT_FALSE(pitcher.CanTrain(BaseballPlayer::TrainingType::Power));
}

TEST(BaseballPlayer, WeightedWarOfThreeSeasonsRewardsYouth) {
    const std::vector<double> wars{1.0, 2.0, 3.0};
    // The seasons weigh 0.1, 0.3 and 0.6, oldest first: 0.1 + 0.6 + 1.8 = 2.5, and 0.8 of that is
    // 2.0. The age then adds 0.1 for each year below 30 and takes 0.1 for each year above, giving
    // 2.3 at 27 and 1.7 at 33.
    EXPECT_NEAR(BaseballPlayer::GetWeightedWarFromWars(wars, 27), 2.3, 1e-12);
    EXPECT_NEAR(BaseballPlayer::GetWeightedWarFromWars(wars, 33), 1.7, 1e-12);
    // Fewer than three seasons give 0 rather than a partial average.
    EXPECT_EQ(BaseballPlayer::GetWeightedWarFromWars({1.0, 2.0}, 27), 0);
}

TEST(BaseballPlayer, ProjectionFallsBackToQuickWarOrZero) {
    auto batter = MakeBatter("Ardley");
    test::SetCareer(*batter, {.atBats = 400, .hits = 120, .doubles = 20, .homeruns = 15, .walks = 40});
    batter->InitialGames = 100;
    // Two seasons are too few for the weighted projection, which forces the fallback: quick WAR
    // for a normal player, 0 for a rookie.
    batter->ListSeasonWars = {1.0, 2.0};
    batter->PlayerLevel = SportsPlayer::PLAYER_LEVEL_NORMAL;
    EXPECT_EQ(batter->GetProjectedWar(), batter->GetCareerQuickWar());
    EXPECT_NE(batter->GetProjectedWar(), 0);
    batter->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    EXPECT_EQ(batter->GetProjectedWar(), 0);
    // Two seasons are stored, but last year's age still yields 0 for this player; the next test,
    // with four seasons, reads the stored value.
    EXPECT_EQ(batter->GetWarForAge(batter->Age - 1), 0);
}

TEST(BaseballPlayer, WarForAgeReadsPastSeasonsAndProjectsFutureOnes) {
    auto batter = MakeBatter("Corwell");
    batter->Age = 28;
    // The list runs from oldest to newest and ends at the year before the current age, so at 28
    // the entries belong to ages 24 to 27. Ages before 24 yield 0.
    batter->ListSeasonWars = {0.5, 1.0, 2.0, 3.0};
    const double projected = batter->GetProjectedWar();
    // Only the last three seasons count, so the 0.5 is left out: 0.8 x 2.5 + 0.2 = 2.2.
    EXPECT_NEAR(projected, 0.8 * (0.1 * 1.0 + 0.3 * 2.0 + 0.6 * 3.0) + 0.2, 1e-12);
    EXPECT_EQ(batter->GetWarForAge(28), projected);
    EXPECT_EQ(batter->GetWarForAge(27), 3.0);
    EXPECT_EQ(batter->GetWarForAge(24), 0.5);
    EXPECT_EQ(batter->GetWarForAge(23), 0);
    EXPECT_EQ(batter->GetWarForAge(18), 0);

    // Each projected year enters the window as if it had been played, and the oldest season drops
    // out. For 29 the input is 2.0, 3.0 and 2.2, which gives about 2.04; for 30 it is 3.0, 2.2 and
    // 2.04, about 1.75.
    const double nextYear = BaseballPlayer::GetWeightedWarFromWars({2.0, 3.0, projected}, 29);
    EXPECT_NEAR(batter->GetWarForAge(29), nextYear, 1e-12);
    const double inTwoYears = BaseballPlayer::GetWeightedWarFromWars({3.0, projected, nextYear}, 30);
    EXPECT_NEAR(batter->GetWarForAge(30), inTwoYears, 1e-12);
}

TEST(BaseballPlayer, SavedSeasonWarIsAppended) {
    auto pitcher = MakePitcher("Halloran");
    pitcher->SeasonInningsPlayed = 60;
    pitcher->seasonRuns = 20;
    pitcher->SaveSeasonWar(4.5);
    ASSERT_EQ(pitcher->ListSeasonWars.size(), 1u);
    // With a tolerance of 1e-9 the stored value must be 1.67 itself; an unrounded 1.6667 would
    // fail.
    EXPECT_NEAR(pitcher->ListSeasonWars[0], 1.67, 1e-9);
}

TEST(BaseballPlayer, GameEndForPlayersAndBench) {
    RandomExtension::Seed(4);
    struct Case {
        bool batter;
        bool played;
        bool won;
        int games;
        int morale;
        int energy;
    };
    // Start from morale 50 and energy 40.
    const Case cases[] = {
        {true, true, true, 1, 60, 37},  {true, true, false, 1, 43, 37},   {true, false, true, 0, 49, 80},
        {false, true, true, 1, 60, 40}, {false, false, false, 0, 50, 60},
    };
    for (const Case& c : cases) {
        std::shared_ptr<BaseballPlayer> player;
        if (c.batter) {
            player = MakeBatter("Nolt");
        } else {
            player = MakePitcher("Nolt");
        }
        player->changeEnergy(40);
        // The win comes before the appearance in this call, the reverse of their order in Case.
        player->FinishGame(c.won, c.played, 55);
        EXPECT_EQ(player->SeasonGames, c.games);
        EXPECT_EQ(player->Morale(), c.morale);
        EXPECT_EQ(player->Energy(), c.energy);
    }
}

TEST(BaseballPlayer, PlayingAtPositionComparesThePositionCode) {
    const auto starter = MakePitcher("Quill", true);
    const auto reliever = MakePitcher("Quill", false);
    EXPECT_TRUE(starter->IsPlayingAtPosition("SP"));
    EXPECT_TRUE(reliever->IsPlayingAtPosition("RP"));
    EXPECT_FALSE(reliever->IsPlayingAtPosition("SP"));
}

TEST(BaseballPlayer, SavedThroughTheBasePlayerPointer) {
    auto batter = MakeBatter("Saved", "CF");
    test::SetCareer(*batter, {.atBats = 300, .hits = 90, .doubles = 12, .homeruns = 9, .walks = 30});
    batter->seasonSteals = 4;
    // Differs from the preferred position so that a mix-up of the two fields on loading would
    // show.
    batter->currentPosition = "LF";
    batter->ListSeasonWars = {1.5, -0.25};
    batter->Strategy = BaseballPlayer::IndividualStategy::FocusOnPower;
    batter->BaseCareerOps = 0.777;
    auto pitcher = MakePitcher("Stored", false);
    pitcher->SeasonInningsPlayed = 12.6;
    pitcher->ListSeasonGameScores = {48, 71};
    pitcher->IsSetAsCloser = true;
    pitcher->MaxGamescore = 71;

    // The element type is the base class, so saving has to record which concrete class each
    // pointer holds.
    const std::vector<std::shared_ptr<SportsPlayer>> players{batter, pitcher};
    const auto copies = test::RoundTrip(players);
    ASSERT_EQ(copies.size(), 2u);
    const auto batterCopy = std::dynamic_pointer_cast<BaseballBatter>(copies[0]);
    const auto pitcherCopy = std::dynamic_pointer_cast<BaseballPitcher>(copies[1]);
    // These must stop the test, because a failed cast gives null and the lines below dereference
    // it.
    ASSERT_TRUE(batterCopy);
    ASSERT_TRUE(pitcherCopy);
    EXPECT_EQ(batterCopy->Id, batter->Id);
    EXPECT_EQ(batterCopy->DefenseRating, batter->DefenseRating);
    EXPECT_EQ(batterCopy->TotalBases(), batter->TotalBases());
    EXPECT_EQ(batterCopy->seasonSteals, 4);
    EXPECT_EQ(batterCopy->preferedPosition, "CF");
    EXPECT_EQ(batterCopy->currentPosition, "LF");
    EXPECT_EQ(batterCopy->ListSeasonWars, batter->ListSeasonWars);
    EXPECT_EQ(batterCopy->Strategy, BaseballPlayer::IndividualStategy::FocusOnPower);
    EXPECT_EQ(batterCopy->BaseCareerOps, 0.777);
    EXPECT_EQ(pitcherCopy->SeasonInningsPlayed, 12.6);
    EXPECT_FALSE(pitcherCopy->IsStarter);
    EXPECT_TRUE(pitcherCopy->IsSetAsCloser);
    EXPECT_EQ(pitcherCopy->ListSeasonGameScores, (std::vector<int>{48, 71}));
    EXPECT_EQ(pitcherCopy->MaxGamescore, 71);
}

} // namespace
} // namespace xb
