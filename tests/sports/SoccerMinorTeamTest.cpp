// The user's soccer youth team: its first roster, win chance, potential
// training, the players sent down and called up, and its season change.

#include "sports/soccer/SoccerMinorTeam.h"

#include "SoccerTestPlayers.h"
#include "support/TestEnvironment.h"
#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "model/SeasonConfig.h"
#include "sports/soccer/SoccerTeam.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace xb {
namespace {

using Position = SoccerPlayer::PositionType;

// A rookie midfielder built at a rating of 40, the number from which the tests below work out
// means and rises.
std::shared_ptr<SoccerPlayer> Youth(const std::string& id, int age) {
    auto player = test::SoccerRatedAt(Position::Middle, 40, id);
    player->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    player->Age = age;
    return player;
}

TEST(SoccerMinorTeamTest, ANewYouthTeamHasTenRookiesOfTheLeaguesGender) {
    Resources::SetRoot(test::AssetsDir());
    RandomExtension::Seed(51);
    SoccerMinorTeam youth;
    // A player from before shows that generating replaces the roster: appending would give eleven
    // and keep this id.
    youth.ListPlayers.push_back(Youth("old", 20));
    SeasonConfig config;
    config.IsWomenLeague = true;
    youth.GenerateTeam(config);
    ASSERT_EQ(youth.ListPlayers.size(), 10u);
    for (const auto& player : youth.ListPlayers) {
        EXPECT_EQ(player->PlayerLevel, SportsPlayer::PLAYER_LEVEL_ROOKIE);
        EXPECT_TRUE(player->IsFemale());
        EXPECT_NE(player->Id, "old");
    }
}

TEST(SoccerMinorTeamTest, TheWinChanceCountsTheMeanRatingCoachAndDifficulty) {
    SoccerMinorTeam youth;
    youth.Difficulty = 10;
    // An empty roster adds no rating term and must not divide by zero. What remains is the base,
    // 0.4 or 0.25 by the flag, less a hundredth for each point of difficulty: 10 takes off 0.1.
    EXPECT_DOUBLE_EQ(youth.GetWinChance(true), 0.4 - 0.1);
    EXPECT_DOUBLE_EQ(youth.GetWinChance(false), 0.25 - 0.1);
    youth.ListPlayers = {Youth("a", 18), Youth("b", 18)};
    // Raising these four ratings lifts the second player to 60, so the mean with the other's 40 is
    // 50.
    youth.ListPlayers[1]->ShootingRating = youth.ListPlayers[1]->PassingRating = youth.ListPlayers[1]->TechnicityRating =
        youth.ListPlayers[1]->DefenseRating = 60;
    youth.MinorCoach = std::make_shared<MinorCoach>();
    youth.MinorCoach->CoachingBonus = 8;
    // A mean of 50 adds 50 / 200 = 0.25 and the coach's 8 adds 0.08, for a chance of 0.63 in all.
    EXPECT_DOUBLE_EQ(youth.GetWinChance(true), 0.4 - 0.1 + 50.0 / 200 + 0.08);
}

TEST(SoccerMinorTeamTest, PotentialRisesAfterAHundredPointsOfProgress) {
    RandomExtension::Seed(52);
    SoccerMinorTeam youth;
    auto fast = Youth("fast", 17);
    fast->PotentialSpeed = SoccerPlayer::PotentialLearningSpeed::Fast;
    fast->PotentialShooting = 3;
    auto done = Youth("done", 17);
    youth.ListPlayers = {fast, done};
    int wins = 0;
    // Each call stands for one win, and the loop ends with the first point gained. The assertion
    // on wins stops it if the rating never moves.
    while (fast->ShootingRating == 40) {
        youth.GivePotentialTrainingToPlayers();
        ++wins;
        ASSERT_LT(wins, 60);
        // Progress comes in steps of five. The entry may be missing, before the first gain or
        // right after a rise, so it is looked up before it is read.
        EXPECT_EQ(youth.MapPlayerIdAndTraining.count("fast") ? youth.MapPlayerIdAndTraining.at("fast") % 5 : 0, 0);
    }
    // A hundred points in no fewer than twenty wins means no more than five a win on average, even
    // for a fast learner.
    EXPECT_GE(wins, 20);
    // The point gained is taken from the potential, 3 to 2, and the progress entry is dropped so
    // that the next hundred starts afresh.
    EXPECT_EQ(fast->PotentialShooting, 2);
    EXPECT_EQ(fast->PassingRating, 40) << "only the ratings with potential left rise";
    EXPECT_FALSE(youth.MapPlayerIdAndTraining.count("fast"));
    EXPECT_FALSE(youth.MapPlayerIdAndTraining.count("done")) << "nothing left to learn";
}

TEST(SoccerMinorTeamTest, APlayerMovesBetweenClubAndYouthTeamWithinTheMinima) {
    SoccerTeam club;
    club.ListPlayers = {test::SoccerRatedAt(Position::Goalkeeper, 60, "G1"),
                        test::SoccerRatedAt(Position::Goalkeeper, 60, "G2"),
                        test::SoccerRatedAt(Position::Goalkeeper, 60, "G3")};
    SoccerMinorTeam youth;
    // Three goalkeepers are one above the minimum of two, so the first may go down and the next
    // may not.
    EXPECT_TRUE(youth.AddPlayerToMinorTeam(club, club.ListPlayers[2]));
    EXPECT_FALSE(youth.AddPlayerToMinorTeam(club, club.ListPlayers[1])) << "two keepers at least";
    EXPECT_FALSE(youth.AddPlayerToMinorTeam(club, youth.ListPlayers[0])) << "not on the club";
    EXPECT_EQ(club.ListPlayers.size(), 2u);
    ASSERT_EQ(youth.ListPlayers.size(), 1u);

    // The pointer is copied, as the recall empties the youth list and a reference into it would be
    // left dangling.
    const auto player = youth.ListPlayers[0];
    // A youth contract of three seasons at 12, which the recall must turn into a club contract of
    // one season without pay.
    player->CurrentContract = std::make_shared<SportsContract>(3, 12, false, true);
    EXPECT_TRUE(youth.RecallPlayerFromMinorTeam(club, player));
    EXPECT_TRUE(youth.ListPlayers.empty());
    EXPECT_EQ(club.ListPlayers.size(), 3u);
    EXPECT_EQ(player->CurrentContract->duration, 1);
    EXPECT_EQ(player->CurrentContract->money, 0);
    EXPECT_FALSE(player->CurrentContract->isMinorTeam);
    // He has already left the youth team, so a second recall finds nobody and must not add him to
    // the club twice.
    EXPECT_FALSE(youth.RecallPlayerFromMinorTeam(club, player));
}

TEST(SoccerMinorTeamTest, AtTheSeasonsEndThePlayersPast26LeaveAndTheRosterRefillsToTen) {
    Resources::SetRoot(test::AssetsDir());
    RandomExtension::Seed(53);
    SoccerMinorTeam youth;
    for (int index = 0; index < 12; ++index)
        youth.ListPlayers.push_back(Youth("p" + std::to_string(index), index % 2 == 1 && index < 10 ? 26 : 19));
    // The five players at odd indices below 10 are 26; they turn 27 and leave. The seven aged 19
    // stay, and their first one sets the gender of the newcomers.
    youth.ListPlayers[0]->Gender = SportsPlayer::GENDER_FEMALE;
    youth.Wins = 30;
    const std::vector<std::string> names = {"Okonkwo", "Lindqvist"};
    MinorTeamServices services;
    services.lastNames = &names;
    youth.UpgradeTeamAfterSeason(false, services);
    ASSERT_EQ(youth.ListPlayers.size(), 10u);
    EXPECT_EQ(youth.Wins, 0);
    // Those who stay keep the front of the list, one year older and with their own ids.
    for (std::size_t index = 0; index < 7; ++index) {
        EXPECT_EQ(youth.ListPlayers[index]->Age, 20);
        EXPECT_EQ(youth.ListPlayers[index]->Id.front(), 'p');
    }
    // Three new rookies are added behind the seven to make ten again.
    for (std::size_t index = 7; index < 10; ++index) {
        EXPECT_TRUE(youth.ListPlayers[index]->IsFemale()) << "the gender of the first kept player";
        EXPECT_EQ(youth.ListPlayers[index]->PlayerLevel, SportsPlayer::PLAYER_LEVEL_ROOKIE);
    }
}

} // namespace
} // namespace xb
