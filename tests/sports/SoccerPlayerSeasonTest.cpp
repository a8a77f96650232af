// The soccer player between games: what a game adds, the season change,
// potentials, training, prices and WAR.

#include "SoccerTestPlayers.h"
#include "model/RandomExtension.h"
#include "sports/soccer/SoccerGameStats.h"
#include "sports/soccer/SoccerPlayer.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace xb {
namespace {

using Player = SoccerPlayer;
using Position = Player::PositionType;

TEST(SoccerPlayerSeasonTest, AGameAddsItsCountsAndOnlyAPlayedGameAddsAGame) {
    auto player = test::SoccerRatedAt(Position::Attack, 60, "striker");
    player->changeMorale(50);
    player->InjuryDays = 3;
    // A record in which nothing happened is how a player who stayed on the bench is recognised.
    const SoccerGameStats bench(player->Id, Position::Attack);
    player->FinishGame(true, false, false, bench);
    EXPECT_EQ(player->SeasonGames, 0);
    EXPECT_EQ(player->Morale(), 60) << "the result still counts";
    EXPECT_EQ(player->InjuryDays, 2) << "a day of rest off the pitch";
    EXPECT_DOUBLE_EQ(player->TotalSeasonRating, 0);

    // Goals and shots alone mark the game as played; nothing else has to be set.
    SoccerGameStats brace(player->Id, Position::Attack);
    brace.Goals = 2;
    brace.Shots = 3;
    brace.XG = 0.9;
    player->FinishGame(false, false, false, brace);
    EXPECT_EQ(player->SeasonGames, 1);
    // The defeat takes ten from the morale and the game score of 17 is added, so 60 becomes 67.
    EXPECT_EQ(player->Morale(), 60 - 10 + 17);
    EXPECT_EQ(player->LastGameScore, 17);
    EXPECT_EQ(player->BestRecentGameScore, 17);
    EXPECT_DOUBLE_EQ(player->TotalSeasonRating, 7.7);
    EXPECT_EQ(player->SeasonGoals, 2);
    EXPECT_DOUBLE_EQ(player->SeasonXg, 0.9);
    EXPECT_EQ(player->GoalieSeasonLoses, 0) << "a field player keeps no goalkeeper record";
}

TEST(SoccerPlayerSeasonTest, AKeeperWhoStoodInGoalKeepsHisRecordAndCleanSheet) {
    auto keeper = test::SoccerRatedAt(Position::Goalkeeper, 60, "keeper");
    SoccerGameStats quiet(keeper->Id, Position::Goalkeeper);
    // A goalkeeper with nothing to do has an empty record, so this flag alone tells him from one
    // on the bench.
    quiet.HasStoodInGoal = true;
    keeper->FinishGame(false, true, true, quiet);
    EXPECT_EQ(keeper->SeasonGames, 1);
    EXPECT_EQ(keeper->GoalieSeasonDraws, 1);
    EXPECT_EQ(keeper->GoalieSeasonCleanSheets, 1);
    const SoccerGameStats bench(keeper->Id, Position::Goalkeeper);
    // The club won without conceding, yet neither the win nor the clean sheet goes to the keeper
    // who sat out.
    keeper->FinishGame(true, false, true, bench);
    EXPECT_EQ(keeper->GoalieSeasonWins, 0) << "the substitute keeper was not in goal";
    EXPECT_EQ(keeper->GoalieSeasonCleanSheets, 1);
    keeper->SeasonStops = 4;
    // Four stops and no goal let in are 4 of 4. With no stops either, the division would be 0 by
    // 0, and 0 is the answer expected below.
    EXPECT_DOUBLE_EQ(keeper->GetSeasonSavePercentage(), 1.0);
    keeper->SeasonStops = 0;
    EXPECT_DOUBLE_EQ(keeper->GetSeasonSavePercentage(), 0) << "no shot faced";
}

TEST(SoccerPlayerSeasonTest, PotentialIsRegainedThreePointsASeasonAndPreseasonKeepsTheRatings) {
    RandomExtension::Seed(21);
    auto player = test::SoccerRatedAt(Position::Middle, 50, "youth");
    player->Age = 18;
    player->PotentialShooting = 5;
    player->SeasonGoals = 4;
    player->SeasonInterceptions = 7;
    // With true the season is still closed, its goals moving into the career and its counts
    // returning to zero, but age, ratings and potential stay.
    player->UpdatePlayerAfterSeason(true);
    EXPECT_EQ(player->ShootingRating, 50);
    EXPECT_EQ(player->Age, 18);
    EXPECT_EQ(player->CareerGoals, 4);
    EXPECT_EQ(player->SeasonGoals, 0);
    EXPECT_EQ(player->SeasonInterceptions, 0);
    // With false the player ages, and up to three points move from potential to rating: 50 and 5
    // become 53 and 2.
    player->UpdatePlayerAfterSeason(false);
    EXPECT_EQ(player->ShootingRating, 53);
    EXPECT_EQ(player->PotentialShooting, 2);
    EXPECT_EQ(player->Age, 19);
    // Only two points are left, so the step shrinks to two and ends at 55 instead of running on to
    // 56.
    player->UpdatePlayerAfterSeason(false);
    EXPECT_EQ(player->ShootingRating, 55);
    EXPECT_FALSE(player->HasPotentialToTrain());
}

TEST(SoccerPlayerSeasonTest, VeteransLoseTheirEdgeAndTheOldestTheirRatings) {
    RandomExtension::Seed(22);
    auto legend = test::SoccerRatedAt(Position::Defense, 70, "legend");
    // The unique id is what makes him a legend, whose ratings hold at 31.
    legend->UniqueId = "legend-1";
    legend->Age = 30;
    legend->PotentialBonus = 4;
    legend->UpdatePlayerAfterSeason(false);
    // The yearly loss of the bonus spares nobody: he turns 31 and 4 drops to 2 although his
    // ratings stand.
    EXPECT_EQ(legend->PotentialBonus, 2);
    EXPECT_EQ(legend->ShootingRating, 70) << "a legend of 31 keeps his ratings";
    // He turns 33 in the update, and now shooting loses between three and five of its 70 points.
    legend->Age = 32;
    legend->UpdatePlayerAfterSeason(false);
    EXPECT_LE(legend->ShootingRating, 67);
    EXPECT_GE(legend->ShootingRating, 65);
    EXPECT_EQ(legend->DefenseRating, 70) << "defence does not decline";
    legend->ListTitles.push_back(Player::TITLE_ALL_STAR);
    // A title won during the season raises the level when the season is closed, and the preseason
    // form of the change is enough for it.
    legend->UpdatePlayerAfterSeason(true);
    EXPECT_EQ(legend->PlayerLevel, SportsPlayer::PLAYER_LEVEL_ALL_STAR);
}

TEST(SoccerPlayerSeasonTest, PricesFollowTheRatingTheBadgesAndTheLevel) {
    auto prospect = test::SoccerRatedAt(Position::Attack, 95, "prospect");
    prospect->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    EXPECT_EQ(prospect->GetPlayerPrice(), 20) << "capped before the badges";
    // Badges are added after the cap, so each of the two brings its full point and the price may
    // pass 20.
    prospect->ListBadges = {Player::BadgeType::ROULETTE_MAN, Player::BadgeType::CLUTCH_SHOOTER};
    EXPECT_EQ(prospect->GetPlayerPrice(), 22);

    auto fringe = test::SoccerRatedAt(Position::Defense, 30, "fringe");
    EXPECT_DOUBLE_EQ(fringe->GetTransferPrice(), 1.0);
    auto weak = test::SoccerRatedAt(Position::Defense, 25, "weak");
    weak->ListBadges = {Player::BadgeType::AGGRESSIVE_DEFENDER, Player::BadgeType::LONG_PASSER};
    // Badges can outweigh ratings: two of them put a player of 25 at 11.0, above the 1.0 of a
    // plain player of 30.
    EXPECT_DOUBLE_EQ(weak->GetTransferPrice(), 11.0);
    auto star = test::SoccerRatedAt(Position::Middle, 80, "star");
    const double price = star->GetTransferPrice();
    // Twice a multiple of one half is a whole number, so rounding must leave it unchanged.
    EXPECT_DOUBLE_EQ(price * 2, std::round(price * 2)) << "to the nearest half";
    EXPECT_GT(price, weak->GetTransferPrice());
}

TEST(SoccerPlayerSeasonTest, TrainingLevelsAreCappedAndPriced) {
    auto player = test::SoccerRatedAt(Position::Middle, 60, "trainee");
    player->Age = 20;
    // Twelve sessions go past both limits. The surplus ones must be ignored, leaving shooting at
    // 10 and passing at 5.
    for (int session = 0; session < 12; ++session) {
        player->TrainPlayer(Player::TrainingType::Shooting);
        player->TrainPlayer(Player::TrainingType::Passing);
    }
    EXPECT_EQ(player->TrainingBonus, 10);
    EXPECT_EQ(player->TrainingAssistsLevel, 5);
    EXPECT_FALSE(player->CanBeTrained(Player::TrainingType::Passing));
    EXPECT_TRUE(player->CanBeTrained(Player::TrainingType::Defense));
    EXPECT_EQ(player->GetGeneralTrainingLevel(), 3);
    // (20 + 60) x 1 + level 1 x 85.
    EXPECT_EQ(player->GetNextTrainingLevelPrice(Player::TrainingType::Defense), 165);
}

TEST(SoccerPlayerSeasonTest, WarNeedsThreeSeasonsAndProjectsAheadOnce) {
    auto player = test::SoccerRatedAt(Position::Defense, 60, "veteran");
    player->Age = 28;
    // Two seasons are one short of what the weighting needs, so past, present and future ages all
    // give zero.
    player->ListSeasonWars = {1.0, 2.0};
    for (const int age : {25, 27, 28, 30})
        EXPECT_EQ(player->GetWarForAge(age), 0) << age;
    player->ListSeasonWars.push_back(3.0);
    // The latest season weighs most: 0.1 + 0.6 + 1.8 is 2.5, of which four fifths are 2.0, and two
    // years below 30 add 0.2, for 2.2.
    const double projected = (0.1 * 1 + 0.3 * 2 + 0.6 * 3) * 0.8 + (30 - 28) * 0.1;
    EXPECT_DOUBLE_EQ(player->GetWarForAge(28), projected);
    // An age already behind him returns the recorded season instead of a projection.
    EXPECT_DOUBLE_EQ(player->GetWarForAge(27), 3.0);
    // For the next age the window moves on by one: the oldest season drops out and the projection
    // for 28 takes the last place.
    EXPECT_DOUBLE_EQ(player->GetWarForAge(29),
                     Player::GetWeightedWarFromWars({2.0, 3.0, projected}, 29));
    // Each projected age rests on the three before it. Without keeping the results, the calls
    // would multiply at every step and 60 would be out of reach.
    EXPECT_GT(player->GetWarForAge(60), -100) << "far ages are computed once each";

    player->SeasonGames = 40;
    player->SeasonInterceptions = 100;
    // (50 - trunc(28.4 x 0.8)) x 0.05.
    EXPECT_DOUBLE_EQ(player->GetSeasonWar(40), (50 - 22) * 0.05);
    // Saving puts the season's value at the end of the list, the place the projections read as the
    // most recent season.
    player->SaveSeasonWar();
    EXPECT_DOUBLE_EQ(player->ListSeasonWars.back(), (50 - 22) * 0.05);
}

} // namespace
} // namespace xb
