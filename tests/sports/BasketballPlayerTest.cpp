// The basketball player's skill ratings and overall rating, his price and
// training prices, his generation, his seasons and titles, and his stored form.

#include "sports/basketball/BasketballPlayer.h"

#include "model/RandomExtension.h"
#include "sports/BasketballTestPlayers.h"
#include "sports/basketball/BasketballRatingHelper.h"
#include "store/RecordCodec.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace xb {
namespace {

using Player = BasketballPlayer;
using RatingHelper = BasketballRatingHelper;

// Skills of 50, 50, 0 and -2 and a defense of 20: a raw rating of 70.
Player RawSeventy() {
    // The three best skills weigh 0.5, 0.25 and 0.15 and the defense 0.1: 25 + 12.5 + 0 + 2 =
    // 39.5, and 55 + 0.4 * 39.5 = 70.8, rounded down to 70. The defense counts as 20 although the
    // field is 0, because its rating adds 20.
    Player player;
    player.PlayerLevel = Player::PLAYER_LEVEL_NORMAL;
    player.BasePointsPerGame = 0;
    player.Base3FieldGoalPercentage = 0.2884;
    player.BaseAssistsPerGame = 3;
    player.DefenseRating = 0;
    return player;
}

// Scoring and passing stop at 99, while a player without rebounds gets -2, so nothing holds a
// skill at zero. The defense rating has no such top: a stored 95 counts as 95 + 20 = 115, and two
// training levels make it 117.
TEST(BasketballPlayerTest, SkillRatingsFollowTheirCurvesWithOnlyTheTopBounded) {
    Player player;
    player.Position = Player::POSITION_SG;
    for (const auto& [points, rating] : {std::pair{20.0, 78}, {35.0, 99}, {0.0, 0}}) {
        player.BasePointsPerGame = points;
        EXPECT_EQ(RatingHelper::GetShootingRating(player), rating) << points;
    }
    // The same league-average percentage gives 70 for the shooting guard and 42 for the center, so
    // the position has to be set before the rating is read.
    player.Base3FieldGoalPercentage = Player::LEAGUE_THREE_POINTS;
    EXPECT_EQ(RatingHelper::Get3PtsShootingRating(player), 70);
    player.Position = Player::POSITION_CENTER;
    EXPECT_EQ(RatingHelper::Get3PtsShootingRating(player), 42);
    player.BaseOffenseReboundsPerGame = 2;
    player.BaseDefenseReboundsPerGame = 8;
    EXPECT_EQ(RatingHelper::GetReboundsRating(player), 78);
    player.BaseOffenseReboundsPerGame = player.BaseDefenseReboundsPerGame = 0;
    EXPECT_EQ(RatingHelper::GetReboundsRating(player), -2);
    for (const auto& [assists, rating] : {std::pair{5.0, 70}, {7.9, 99}, {12.0, 99}}) {
        player.BaseAssistsPerGame = assists;
        EXPECT_EQ(RatingHelper::GetPassingRating(player), rating) << assists;
    }
    player.DefenseRating = 95;
    player.TrainingDefenseLevel = 2;
    EXPECT_EQ(RatingHelper::GetDefenseRating(player), 115);
    EXPECT_EQ(RatingHelper::GetDefenseRatingWithTraining(player), 117);
}

// The draft values lie on a straight line that rises 1.6 for each rating point: from 60 to 80 it
// gains 32, from 20.8 to 52.8.
TEST(BasketballPlayerTest, TheDraftRatingAndTheLetterFollowTheOverallRating) {
    test::RatedBasketballPlayer player;
    for (const auto& [rating, draft] : {std::pair{60, 20.8}, {80, 52.8}, {99, 83.2}}) {
        player.rating = rating;
        EXPECT_NEAR(RatingHelper::GetDraftRating(player), draft, 1e-9) << rating;
    }
    // The pair 61 and 60 marks the exact border between C and D. The other ratings are single
    // samples within their letters.
    for (const auto& [rating, letter] :
         {std::pair{96, "A+"}, {91, "A"}, {86, "B+"}, {81, "B"}, {71, "C+"}, {61, "C"}, {60, "D"}, {50, "F"}})
        EXPECT_EQ(RatingHelper::GetRatingLetter(rating), letter) << rating;
}

TEST(BasketballPlayerTest, TheOverallRatingWeighsTheBestSkillsWithItsFloorsAndBonuses) {
    Player player = RawSeventy();
    EXPECT_EQ(player.GetPlayerRating(), 70);
    EXPECT_EQ(player.GetFormattedRating(), "70");
    // The order of the steps shows in the result. Raising 70 to 80 and then adding the training of
    // 2 gives 82. Adding the training first would give 72, which the floor would turn into 80.
    player.PlayerLevel = Player::PLAYER_LEVEL_ALL_STAR;
    player.TrainingBonus = 2;
    EXPECT_EQ(player.GetPlayerRating(), 82) << "an all-star is raised to 80 before his training";

    Player legend = RawSeventy();
    // The skills are still those of a raw 70. The unique id alone lifts the rating to 98.
    legend.UniqueId = "legend_1";
    EXPECT_EQ(legend.GetPlayerRating(), 98);
    Player rookie = RawSeventy();
    rookie.PlayerLevel = Player::PLAYER_LEVEL_ROOKIE;
    // Without his three-point and passing skills the rookie falls to the floor of 60. His
    // formatted rating is a question mark, so the number stays hidden for his level.
    rookie.Base3FieldGoalPercentage = 0;
    rookie.BaseAssistsPerGame = 0;
    EXPECT_EQ(rookie.GetPlayerRating(), 60);
    EXPECT_EQ(rookie.GetFormattedRating(), "?");

    // 21, 26 and 31 points also raise the shooting skill: the bonus is what
    // the scoring adds beyond the rating without it.
    for (const auto& [points, bonus] : {std::pair{21.0, 2}, {26.0, 3}, {31.0, 5}}) {
        // The shooting skill is read from the helper and takes the 0.5 weight as the best skill.
        // Even at its top of 99 the raw rating is floor(55 + 0.4 * 71.5) = 83, or 88 with the
        // largest bonus, so these cases stay under 96.
        Player scorer = RawSeventy();
        scorer.BasePointsPerGame = points;
        const int shooting = RatingHelper::GetShootingRating(scorer);
        const int raw =
            static_cast<int>(std::floor(55 + 0.4 * (0.5 * shooting + 0.25 * 50 + 0.15 * 50 + 0.1 * 20)));
        EXPECT_EQ(scorer.GetPlayerRating(), std::min(96, raw + bonus)) << points;
    }
}

// One player is changed step by step, so each expected price depends on the titles, id and
// contract left by the lines before it.
TEST(BasketballPlayerTest, ThePriceFollowsTheRatingTitlesAndContract) {
    test::RatedBasketballPlayer player;
    player.PlayerLevel = Player::PLAYER_LEVEL_NORMAL;
    player.rating = 80;
    EXPECT_EQ(player.GetPlayerPrice(), 10);
    player.ListTitles = {Player::TITLE_DEFENDER_YEAR, Player::TITLE_ALL_STAR};
    EXPECT_EQ(player.GetPlayerPrice(), 13) << "only the first matching title group counts";
    // The MVP title is last in the list and still decides the price: 10 + 5 = 15 replaces the
    // earlier 10 + 3. So the order of the title groups counts, not the order in the list.
    player.ListTitles.push_back(Player::TITLE_MVP);
    EXPECT_EQ(player.GetPlayerPrice(), 15);
    EXPECT_TRUE(player.IsMvp());
    player.rating = 99;
    player.UniqueId = "legend_2";
    EXPECT_EQ(player.GetPlayerPrice(), 46);
    // The last argument marks a farm contract. It brings the legend's price from 46 down to 20.
    player.CurrentContract = std::make_shared<SportsContract>(1, 5, false, true);
    EXPECT_EQ(player.GetPlayerPrice(), 20) << "a farm contract caps the price";
    player.rating = 60;
    // Everything that raised or capped the price is cleared, so the minimum of 1 comes from the
    // rating of 60 alone.
    player.UniqueId.clear();
    player.CurrentContract.reset();
    player.ListTitles.clear();
    EXPECT_EQ(player.GetPlayerPrice(), 1) << "a regular player is worth at least 1";
    EXPECT_TRUE(player.ShouldRetireBecauseOfPerformance());
}

TEST(BasketballPlayerTest, TrainingPricesAndTheOneTimeDefenseTraining) {
    Player player;
    // From 50 to 80 the price is 100 plus 3 to the power of a tenth of the defense: 60 gives 100 +
    // 729 = 829. At 90 that would be 19783, and the price is held at 7000. A defense of 49 is
    // below the curve's range and costs 300.
    for (const auto& [defense, price] :
         {std::pair{49, 300}, {50, 343}, {60, 829}, {70, 2287}, {80, 6661}, {90, 7000}, {130, 7000}}) {
        player.DefenseRating = defense;
        EXPECT_EQ(player.GetDefenseTrainingPrice(), price) << defense;
    }
    player.DefenseRating = 95;
    // Each effective training adds 10. The second unforced call changes nothing, so 95 becomes
    // 105, and only the forced call brings it to 115.
    player.TrainDefense(false);
    player.TrainDefense(false);
    EXPECT_EQ(player.DefenseRating, 105) << "once without force, and above 99";
    player.TrainDefense(true);
    EXPECT_EQ(player.DefenseRating, 115);

    player.PlayerLevel = Player::PLAYER_LEVEL_ALL_STAR;
    player.TrainingBonus = 2;
    EXPECT_EQ(player.GetNextTrainingLevelPrice(), 3 * 110 + 200 + 100 + 300 + 1);
    // Training one type raises its own level, and the next price is then asked for that type.
    player.TrainPlayer(Player::TrainingType::Rebounds);
    EXPECT_EQ(player.GetTrainingLevel(Player::TrainingType::Rebounds), 1);
    EXPECT_EQ(player.GetNextTrainingLevelPrice(Player::TrainingType::Rebounds), 3 * 75 + 50 + 50);
    // It is 0 although TrainingBonus is 2 and the rebounds level is 1, so the general level is
    // neither the sum nor the highest of the trained levels.
    EXPECT_EQ(player.GetGeneralTrainingLevel(), 0);

    // A fully trained all-star asks the shared eligibility test, which reaches the sixth star.
    player.TrainingBonus = player.TrainingReboundsLevel = player.TrainingAssistsLevel =
        player.TrainingDefenseLevel = 5;
    // Level 5 is the end of ordinary training, so another defense level is refused. The sixth star
    // is a separate step, open to him but not yet taken.
    EXPECT_FALSE(player.CanTrain(Player::TrainingType::Defense));
    EXPECT_FALSE(player.HasReceivedSixthStarTraining());
    EXPECT_TRUE(player.CanReceiveSixthStarTraining());
}

// The fixed seed repeats the same draws on each run. The checks are ranges and relations that must
// hold for any draw, not exact values.
TEST(BasketballPlayerTest, GeneratedPlayersHaveTheBaseValuesOfTheirPosition) {
    RandomExtension::Seed(101);
    for (int round = 0; round < 20; ++round) {
        for (int position = Player::POSITION_PG; position <= Player::POSITION_CENTER; ++position) {
            const auto player = Player::GeneratePlayer("Okafor", position, round % 4, round < 10 ? 1.0 : 0.0);
            // The trace names the round and position in a failure message, since the same checks
            // run for every generated player.
            SCOPED_TRACE(std::to_string(round) + "/" + std::to_string(position));
            EXPECT_EQ(player->Name, "Okafor");
            EXPECT_GE(player->InitialGames, 45);
            EXPECT_GE(player->BaseAssistsPerGame, 0.1);
            EXPECT_LE(player->BaseFreeThrowsPercentage, 0.95);
            EXPECT_GE(player->DefenseRating, 10);
            EXPECT_LE(player->DefenseRating, 99);
            EXPECT_GE(player->GetPlayerRating(), 60);
            EXPECT_LE(player->GetPlayerRating(), 99);
            // The base scoring must agree with the generated history: career points divided by the
            // games in InitialGames.
            EXPECT_NEAR(player->BasePointsPerGame, player->GetCareerPointsMade() / player->InitialGames,
                        1e-9);
            EXPECT_LE(player->CareerFieldGoalsMade, player->CareerFieldGoalsAttempts);
            // The first ten rounds pass 1.0 as the last argument. A point guard made that way has
            // no rebounds at all, and his steals stay within a tenth of 1.2, from 1.08 to 1.32,
            // with a small margin for rounding.
            if (position == Player::POSITION_PG && round < 10) {
                EXPECT_EQ(player->BaseOffenseReboundsPerGame + player->BaseDefenseReboundsPerGame, 0);
                EXPECT_GE(player->BaseStealsPerGame, 2 * 0.6 * 0.9 - 1e-6);
                EXPECT_LE(player->BaseStealsPerGame, 2 * 0.6 * 1.1 + 1e-6);
            }
        }
    }
}

// Steals of 2.5 and blocks of 1.5 a game give a bonus of 30, so 50 becomes 80, and a second call
// must not make it 110. With blocks at 2.5 the bonus is 40 and the result 50 + 40 = 90, not 80 +
// 40.
TEST(BasketballPlayerTest, RecomputedBaseValuesAddTheDefenseBonusOnceAndGiveZeroWithoutHistory) {
    Player packaged;
    packaged.DefenseRating = 50;
    packaged.InitialGames = 10;
    packaged.careerSteals = 25;
    packaged.careerBlocks = 15;
    packaged.CareerFieldGoalsAttempts = 100;
    packaged.CareerFieldGoalsMade = 50;
    packaged.CalculateBaseStats();
    EXPECT_EQ(packaged.DefenseRating, 80) << "steals of 2.5 and blocks of 1.5 a game";
    EXPECT_DOUBLE_EQ(packaged.BaseFieldGoalPercentage, 0.5);
    // None of the 50 made shots is a three, so they are worth 100 points, or 10 in each of the 10
    // games.
    EXPECT_DOUBLE_EQ(packaged.BasePointsPerGame, 10);
    packaged.CalculateBaseStats();
    EXPECT_EQ(packaged.DefenseRating, 80);
    packaged.careerBlocks = 25;
    packaged.CalculateBaseStats();
    EXPECT_EQ(packaged.DefenseRating, 90) << "a changed bonus replaces the earlier one";

    // With no games and no attempts every average would divide by zero. Each must come out as 0,
    // since a NaN would fail these comparisons and spread into the ratings.
    Player empty;
    empty.DefenseRating = 30;
    empty.CalculateBaseStats();
    EXPECT_EQ(empty.BasePointsPerGame, 0);
    EXPECT_EQ(empty.Base3FieldGoalPercentage, 0);
    EXPECT_EQ(empty.BaseStealsPerGame, 0);
    EXPECT_EQ(empty.GetCareerFieldGoalPercentage(), 0);
    EXPECT_EQ(empty.GetAssistsPerGame(), 0);
    EXPECT_EQ(empty.GetCareerEffectiveFieldGoalPercentage(), 0);
    EXPECT_EQ(empty.GetMvpEfficiency(), 0);
    EXPECT_EQ(empty.DefenseRating, 30);
}

TEST(BasketballPlayerTest, SeasonFiguresAndTheMvpEfficiency) {
    Player player;
    player.SeasonGames = 2;
    player.SeasonFieldGoalsAttempts = 10;
    player.SeasonFieldGoalsMade = 6;
    player.Season3FieldGoalsAttempts = 4;
    player.Season3FieldGoalsMade = 2;
    player.SeasonFreeThrowsAttempts = 5;
    player.SeasonFreeThrowsMade = 4;
    player.SeasonOffensiveRebounds = 3;
    player.SeasonDefensiveRebounds = 5;
    player.SeasonAssists = 6;
    player.SeasonSteals = 2;
    player.SeasonBlocks = 1;
    player.SeasonTurnovers = 3;
    // The field goal counts leave out the threes: 6 * 2 + 2 * 3 + 4 free throws = 22 points.
    EXPECT_EQ(player.GetSeasonPointsMade(), 22);
    EXPECT_DOUBLE_EQ(player.GetSeasonPtsPerGame(), 11);
    // A three counts as one and a half baskets, and the attempts of both kinds are added: (6 + 1.5
    // * 2) / (10 + 4) = 9 / 14.
    EXPECT_DOUBLE_EQ(player.GetSeasonEffectiveFieldGoalPercentage(), 9.0 / 14);
    // 22 + 8 + 6 + 2 + 1 - 4 - 2 - 1 - 3 over 2 games.
    EXPECT_DOUBLE_EQ(player.GetSeasonEfficiency(), 14.5);
    EXPECT_DOUBLE_EQ(player.GetMvpEfficiency(), 12.5);
}

TEST(BasketballPlayerTest, LevelsRiseWithAGreatSeasonOfEnoughGames) {
    // Each call builds a new player, so no level carries over. The points are entered as free
    // throws, worth one each, so the scoring average is simply points divided by games.
    const auto levelAfter = [](int level, int games, int points) {
        Player player;
        player.PlayerLevel = level;
        player.SeasonGames = games;
        player.SeasonFreeThrowsMade = points;
        player.EvolvePlayerIfNeeded();
        return player.PlayerLevel;
    };
    EXPECT_EQ(levelAfter(Player::PLAYER_LEVEL_ROOKIE, 25, 0), Player::PLAYER_LEVEL_ROOKIE);
    // About 28.6 points a game would be a great season at any level, yet the rookie moves up one
    // level only.
    EXPECT_EQ(levelAfter(Player::PLAYER_LEVEL_ROOKIE, 70, 2000), Player::PLAYER_LEVEL_NORMAL);
    // 1251 points in 61 games and 1230 in 60 both come to about 20.5 a game, but only the first
    // season lifts the player. An all-star with the same 61 games keeps his level.
    EXPECT_EQ(levelAfter(Player::PLAYER_LEVEL_NORMAL, 61, 1251), Player::PLAYER_LEVEL_ELITE);
    EXPECT_EQ(levelAfter(Player::PLAYER_LEVEL_NORMAL, 60, 1230), Player::PLAYER_LEVEL_NORMAL);
    EXPECT_EQ(levelAfter(Player::PLAYER_LEVEL_ALL_STAR, 61, 1251), Player::PLAYER_LEVEL_ALL_STAR);
}

TEST(BasketballPlayerTest, TheSeasonEndFoldsTheCountsAndAgesThePlayer) {
    Player player;
    player.Age = 30;
    player.DefenseRating = 50;
    player.InitialGames = 100;
    player.SeasonGames = 10;
    player.SeasonStartedGames = 8;
    player.SeasonBlocks = 4;
    player.careerBlocks = 6;
    player.Season3FieldGoalsMade = 3;
    player.LastGameScore = 30;
    player.BaseAssistsPerGame = 0;
    player.BaseFieldGoalPercentage = 0.5;
    // The one point of potential is spent by the first season end: it moves to PotentialBonus and
    // keeps the defense at 50 although the player is already 30.
    player.setPlayerPotential(1);
    player.UpdatePlayerAfterSeason(false);
    EXPECT_EQ(player.Age, 31);
    EXPECT_EQ(player.InitialGames, 110);
    EXPECT_EQ(player.SeasonGames, 0);
    EXPECT_EQ(player.SeasonStartedGames, 0);
    EXPECT_EQ(player.careerBlocks, 10);
    EXPECT_EQ(player.SeasonBlocks, 0);
    EXPECT_EQ(player.Career3FieldGoalsMade, 3);
    EXPECT_EQ(player.LastGameScore, 0);
    // The assists were set to 0 before the call, and the season end raises them to a minimum of
    // 0.1.
    EXPECT_DOUBLE_EQ(player.BaseAssistsPerGame, 0.1);
    EXPECT_EQ(player.Potential(), 0);
    EXPECT_EQ(player.PotentialBonus, 1);
    EXPECT_EQ(player.DefenseRating, 50) << "potential still grew him this season";

    // The season counts are already zero and the potential is used up, so this second call shows
    // the decline of age alone: 5 points of defense and 0.01 of the field goal percentage.
    player.UpdatePlayerAfterSeason(false);
    EXPECT_EQ(player.DefenseRating, 45);
    EXPECT_DOUBLE_EQ(player.BaseFieldGoalPercentage, 0.49);

    Player younger;
    // He is one year younger than the first player was and has been given no potential, yet he
    // loses nothing, so the decline has not begun at 29.
    younger.Age = 29;
    younger.DefenseRating = 50;
    younger.UpdatePlayerAfterSeason(false);
    EXPECT_EQ(younger.DefenseRating, 50);
}

// Titles do not all weigh the same: the three added after the first MVP bring the popularity from
// 2 to 4, less than one point each on average.
TEST(BasketballPlayerTest, TitlesRaiseThePopularityWithinItsBounds) {
    Player player;
    player.PlayerLevel = Player::PLAYER_LEVEL_ELITE;
    player.AddTitle(Player::TITLE_MVP);
    EXPECT_EQ(player.Popularity(), 2);
    player.AddTitle(Player::TITLE_CUP_MVP);
    player.AddTitle(Player::TITLE_MVP_CANDIDATE);
    player.AddTitle(Player::TITLE_SCORING_TITLE);
    EXPECT_EQ(player.Popularity(), 4);
    // This one call sets the level, adds the title itself and raises the popularity by one, so a
    // caller must not add the all-star title as well.
    player.BecomesAllStar();
    EXPECT_EQ(player.PlayerLevel, Player::PLAYER_LEVEL_ALL_STAR);
    EXPECT_EQ(player.Popularity(), 5);
    EXPECT_EQ(player.ListTitles.back(), Player::TITLE_ALL_STAR);
    // At 20 a further MVP title changes nothing, so that is the upper bound.
    player.SetPopularity(20);
    player.AddTitle(Player::TITLE_MVP);
    EXPECT_EQ(player.Popularity(), 20);
    // The position is passed as the text of its number, and a player whose position was not set
    // matches "0".
    EXPECT_TRUE(player.IsPlayingAtPosition("0"));
    EXPECT_FALSE(player.IsPlayingAtPosition("4"));
}

TEST(BasketballPlayerTest, APlayerSavedAndReadBackIsTheSame) {
    RandomExtension::Seed(7);
    // The player is held as the base type, as the codec call below needs it. The static cast is
    // valid because GeneratePlayer makes a basketball player.
    const std::shared_ptr<SportsPlayer> stored =
        Player::GeneratePlayer("Mwangi", Player::POSITION_CENTER, 2, 0);
    auto& center = static_cast<Player&>(*stored);
    // These fields get values other than their defaults, so a field lost in saving would show up
    // as a difference.
    center.SeasonBlocks = 3;
    center.HasTrainedDefense = true;
    center.TrainingDefenseLevel = 2;
    const auto loaded = RecordCodec::Copy<SportsPlayer>(*stored);
    // The copy is read through the base type, and this cast checks that it came back as a
    // basketball player. The assertion stops the test before a null pointer is used.
    const auto* copy = dynamic_cast<const Player*>(loaded.get());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->DefenseRating, center.DefenseRating);
    EXPECT_EQ(copy->BaseBlocksPerGame, center.BaseBlocksPerGame);
    EXPECT_EQ(copy->TrainingDefenseLevel, 2);
    // Comparing the two encodings covers every field that is written. A field left out of the
    // encoding would be missing on both sides and go unnoticed, which is why some fields are also
    // compared directly.
    EXPECT_EQ(RecordCodec::Encode(loaded), RecordCodec::Encode(stored));
}

} // namespace
} // namespace xb
