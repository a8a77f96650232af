// The user's hockey farm team: its win chance, its rookies' training, and the
// players sent down and called back up.

#include "sports/hockey/HockeyMinorTeam.h"

#include "model/RandomExtension.h"
#include "sports/hockey/HockeyTeam.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace xb {
namespace {

using Player = HockeyPlayer;

// The energy of 50 leaves room to see rest, which brings it to 100. Level and position may be
// changed afterwards by the test.
std::shared_ptr<Player> Rookie(const std::string& id, int position) {
    auto player = std::make_shared<Player>();
    player->Id = id;
    player->PreferedPosition = position;
    player->PlayerLevel = Player::PLAYER_LEVEL_ROOKIE;
    player->changeEnergy(50);
    return player;
}

TEST(HockeyMinorTeam, TheWinChanceCountsPlayersCoachAndDifficulty) {
    HockeyMinorTeam farm;
    // With no players, coach or difficulty this is the bare chance: 0.4 after a win of the club
    // and 0.3 after a loss.
    EXPECT_EQ(farm.GetWinChance(true), 0.4f);
    EXPECT_EQ(farm.GetWinChance(false), 0.3f);
    for (int i = 0; i < 10; ++i)
        farm.ListPlayers.push_back(Rookie("p" + std::to_string(i), 0));
    farm.MinorCoach = std::make_shared<MinorCoach>();
    farm.MinorCoach->CoachingBonus = 10;
    farm.Difficulty = 10;
    // Exact equality of floats holds only if the terms are added in the same order as in
    // GetWinChance, so they are written out. The next check gives the plain sum of 0.9 with a
    // tolerance for rounding.
    EXPECT_EQ(farm.GetWinChance(true), 0.4f - 0.1f + 0.5f + 0.1f);
    EXPECT_NEAR(farm.GetWinChance(true), 0.9f, 1e-6f);
}

TEST(HockeyMinorTeam, ALossGivesNobodyTrainingOrRest) {
    HockeyMinorTeam farm;
    // The chance starts from just 0.3 when the club has lost, and this difficulty pulls it down so
    // that the farm loses.
    farm.Difficulty = 100;
    const auto rookie = Rookie("r", Player::POSITION_CENTER);
    farm.ListPlayers.push_back(rookie);
    HockeyTeam club;
    RandomExtension::Seed(3);
    EXPECT_FALSE(farm.HandleMinorTeam(club, false, nullptr));
    EXPECT_EQ(farm.Losses, 1);
    // Not even an entry at zero may appear: a loss leaves the map untouched.
    EXPECT_TRUE(farm.MapPlayerIdAndTraining.empty());
    EXPECT_EQ(rookie->Energy(), 50);
}

TEST(HockeyMinorTeam, RookiesTrainAfterEnoughWins) {
    HockeyMinorTeam farm;
    const auto rookie = Rookie("r", Player::POSITION_CENTER);
    rookie->TrainingBonus = 2;
    const auto legend = Rookie("l", Player::POSITION_DEFENSE);
    // A UniqueId shuts him out of the training although his level is still that of a rookie.
    legend->UniqueId = "legend";
    const auto regular = Rookie("n", Player::POSITION_GOALIE);
    regular->PlayerLevel = Player::PLAYER_LEVEL_NORMAL;
    farm.ListPlayers = {rookie, legend, regular};
    // Thirty wins fill the count without paying out. The next one raises the bonus from 2 to 3 and
    // erases the entry, so the count starts afresh.
    for (int win = 0; win < 30; ++win)
        farm.GivePotentialTrainingToPlayers();
    EXPECT_EQ(rookie->TrainingBonus, 2);
    EXPECT_EQ(farm.MapPlayerIdAndTraining.at("r"), 30);
    farm.GivePotentialTrainingToPlayers();
    EXPECT_EQ(rookie->TrainingBonus, 3);
    EXPECT_FALSE(farm.MapPlayerIdAndTraining.count("r"));
    EXPECT_FALSE(farm.MapPlayerIdAndTraining.count("l"));
    EXPECT_FALSE(farm.MapPlayerIdAndTraining.count("n"));
    // He is no rookie and gets no training, yet the same call rests him from 50 to 100.
    EXPECT_EQ(regular->Energy(), 100);

    // A player who left loses his progress one win at a time.
    farm.MapPlayerIdAndTraining["gone"] = 2;
    farm.GivePotentialTrainingToPlayers();
    EXPECT_EQ(farm.MapPlayerIdAndTraining.at("gone"), 1);
    farm.GivePotentialTrainingToPlayers();
    // The entry is erased when it runs out, not kept at zero, so players who left do not pile up
    // in the map.
    EXPECT_FALSE(farm.MapPlayerIdAndTraining.count("gone"));
}

TEST(HockeyMinorTeam, PlayersMoveBetweenClubAndFarmWithinTheMinima) {
    HockeyTeam club;
    club.Id = "club";
    // Thirteen forwards, spread over the three forward positions by i % 3, are one more than the
    // minimum of 12. The six defencemen and two goalies below have none to spare.
    for (int i = 0; i < 13; ++i)
        club.ListPlayers.push_back(Rookie("f" + std::to_string(i), i % 3));
    for (int i = 0; i < 6; ++i)
        club.ListPlayers.push_back(Rookie("d" + std::to_string(i), Player::POSITION_DEFENSE));
    for (int i = 0; i < 2; ++i)
        club.ListPlayers.push_back(Rookie("g" + std::to_string(i), Player::POSITION_GOALIE));
    HockeyMinorTeam farm;

    const auto forward = club.GetHockeyPlayerById("f0");
    forward->CurrentContract = std::make_shared<SportsContract>(2, 3, false, false);
    // An open offer, there to show that the move to the farm clears it while the contract stays.
    forward->ListOfferedContract.push_back(std::make_shared<SportsContract>(1, 1, false, false));
    // Handed the roster's own entry, which the move erases.
    ASSERT_EQ(club.ListPlayers.front(), forward);
    EXPECT_TRUE(farm.AddPlayerToMinorTeam(club, club.ListPlayers.front()));
    EXPECT_EQ(farm.ListPlayers.back(), forward);
    EXPECT_TRUE(forward->ListOfferedContract.empty());
    EXPECT_FALSE(club.GetHockeyPlayerById("f0"));
    EXPECT_EQ(farm.GetCurrentPayroll(), 3);

    EXPECT_FALSE(farm.AddPlayerToMinorTeam(club, club.GetHockeyPlayerById("f1"))) << "12 forwards left";
    EXPECT_FALSE(farm.AddPlayerToMinorTeam(club, club.GetHockeyPlayerById("d0")));
    EXPECT_FALSE(farm.AddPlayerToMinorTeam(club, club.GetHockeyPlayerById("g0")));
    // A player who is not on the club's roster is refused, whatever the numbers at his position.
    EXPECT_FALSE(farm.AddPlayerToMinorTeam(club, Rookie("stranger", 0)));
    // From 13 + 6 + 2 = 21 players one has left, so the four refusals changed nothing on either
    // side.
    EXPECT_EQ(club.ListPlayers.size(), 20u);
    EXPECT_EQ(farm.ListPlayers.size(), 1u);

    EXPECT_FALSE(farm.RecallPlayerFromMinorTeam(club, Rookie("stranger", 0)));
    // Again the list's own entry is handed over, so the recall must not rely on it after erasing
    // it.
    EXPECT_TRUE(farm.RecallPlayerFromMinorTeam(club, farm.ListPlayers.front()));
    EXPECT_TRUE(farm.ListPlayers.empty());
    // The same object returns, with the contract he went down with.
    EXPECT_EQ(club.GetHockeyPlayerById("f0"), forward);
    EXPECT_EQ(forward->CurrentContract->money, 3);
}

TEST(HockeyMinorTeam, TheSeasonChangeAgesEveryFarmPlayer) {
    HockeyMinorTeam farm;
    const auto rookie = Rookie("r", Player::POSITION_CENTER);
    rookie->Age = 20;
    rookie->SeasonGoals = 4;
    farm.ListPlayers.push_back(rookie);
    farm.Wins = 12;
    // For a single player, true means an update without ageing. The farm ages him from 20 to 21
    // all the same.
    farm.UpgradeTeamAfterSeason(true, MinorTeamServices{});
    EXPECT_EQ(rookie->Age, 21) << "a full season change, even in the preseason";
    EXPECT_EQ(rookie->careerGoals, 4);
    EXPECT_EQ(farm.Wins, 0);
}

} // namespace
} // namespace xb
