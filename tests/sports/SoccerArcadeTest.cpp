// The arcade run: the training points of a game's score, the opponent kept
// after a loss and replaced after a win, the youth team's season change
// every 25 games, and a run of 26 games that a restart finds as it was.

#include "sports/SoccerLeagueSlot.h"
#include "sports/soccer/ArcadeEngine.h"
#include "sports/soccer/SoccerMinorTeam.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

TEST(ArcadeEngine, AGameEarnsTrainingPointsFromItsScoreAndNeverLosesAny) {
    struct Case {
        bool isWin;
        int coachScore;
        int otherScore;
        int points;
    };
    // The cases mark the edges: a 2-2 draw is passed as not won and still earns 60, and a 0-30
    // defeat ends at 0 instead of a negative number.
    const Case cases[] = {
        {true, 3, 1, 175}, {false, 1, 9, 40}, {false, 0, 30, 0}, {false, 2, 2, 60}, {true, 1, 0, 160},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ArcadeEngine::TrainingPointsForGame(c.isWin, c.coachScore, c.otherScore), c.points)
            << c.coachScore << "-" << c.otherScore;
}

// The arcade engine is a single instance shared by the whole process, so it is restarted both
// before and after each test. Otherwise one test's run would leak into the next.
class SoccerArcadeTest : public test::SoccerLeagueSlot {
protected:
    SoccerArcadeTest() : SoccerLeagueSlot(1123) {
        arcade.RestartGame();
        SoccerDataContainer::Instance()->SaveSeason(season, false);
    }
    ~SoccerArcadeTest() override { arcade.RestartGame(); }
    // Although declared last, this reference is bound before the constructor's body runs, so the
    // body can use it.
    ArcadeEngine& arcade = ArcadeEngine::GetInstance();
};

TEST_F(SoccerArcadeTest, ALossKeepsTheOpponentAndAWinBringsTheNext) {
    auto& profile = arcade.GetArcadeProfile();
    ASSERT_TRUE(profile.NextTeam);
    EXPECT_FALSE(profile.NextTeam->ListPlayers.empty());
    // profile is a reference and follows the engine's changes, so the first opponent is kept apart
    // here to compare with after each game.
    const auto first = profile.NextTeam;
    arcade.OnGameEnd(Club(0), false, 0, 2);
    EXPECT_EQ(profile.NextTeam, first);
    arcade.OnGameEnd(Club(0), true, 2, 0);
    EXPECT_NE(profile.NextTeam, first);
    EXPECT_EQ(profile.CurrentTeamIndex, 1);
    EXPECT_EQ(profile.Wins, 1);
    EXPECT_EQ(profile.Losses, 1);
}

TEST_F(SoccerArcadeTest, ARunOfTwentySixGamesSurvivesARestart) {
    auto& coach = Club(0);
    const auto coachId = coach.Id;
    const auto minorTeam = hub.GetMinorTeam<SoccerMinorTeam>();
    ASSERT_TRUE(minorTeam);
    const int pointsBefore = coach.TrainingPoints();
    int points = pointsBefore;
    for (int game = 1; game <= 26; ++game) {
        // Every third game is won 2-1 and the others are lost 1-3, which makes 8 wins and 18
        // losses in 26 games.
        const bool isWin = game % 3 == 0;
        arcade.OnGameEnd(coach, isWin, isWin ? 2 : 1, isWin ? 1 : 3);
        points += ArcadeEngine::TrainingPointsForGame(isWin, isWin ? 2 : 1, isWin ? 1 : 3);
        if (game == 24) {
            EXPECT_EQ(minorTeam->Wins + minorTeam->Losses, 24) << "no youth season change yet";
        }
        // The 25th game is counted and then the change sets both numbers back, so the sum falls
        // from 24 to 0.
        if (game == 25) {
            EXPECT_EQ(minorTeam->Wins + minorTeam->Losses, 0) << "the youth season changes";
        }
    }
    EXPECT_EQ(coach.TrainingPoints(), points);
    const auto& run = arcade.GetArcadeProfile();
    // These are copies, because run refers to the engine's own profile and would not keep the old
    // values through the restart below.
    const int wins = run.Wins;
    const int losses = run.Losses;
    const int index = run.CurrentTeamIndex;
    const auto opponentId = run.NextTeam->Id;
    const int minorGames = minorTeam->Wins + minorTeam->Losses;

    // Saves may still be under way at this point. Restarting before they end could make the reload
    // find an older state.
    saver->WaitForPendingSaves();
    // The engine, the hub and the season's container are all restarted, so that the values below
    // have to come from what was saved.
    arcade.RestartGame();
    hub.RestartGame();
    SoccerDataContainer::Instance()->RestartGame();

    const auto& reloaded = arcade.GetArcadeProfile();
    EXPECT_EQ(reloaded.Wins, wins);
    EXPECT_EQ(reloaded.Losses, losses);
    EXPECT_EQ(reloaded.GamesPlayed(), 26);
    EXPECT_EQ(reloaded.CurrentTeamIndex, index);
    ASSERT_TRUE(reloaded.NextTeam);
    EXPECT_EQ(reloaded.NextTeam->Id, opponentId);
    EXPECT_FALSE(reloaded.NextTeam->ListPlayers.empty());
    const auto reloadedSeason = SoccerDataContainer::Instance()->GetSeason();
    ASSERT_TRUE(reloadedSeason);
    // The club is looked up again by id, since coach still refers to the club of the season before
    // the restart.
    EXPECT_EQ(reloadedSeason->getTeamById(coachId)->TrainingPoints(), points);
    const auto reloadedMinor = hub.GetMinorTeam<SoccerMinorTeam>();
    ASSERT_TRUE(reloadedMinor);
    EXPECT_EQ(reloadedMinor->Wins + reloadedMinor->Losses, minorGames);
}

} // namespace
} // namespace xb
