// The soccer match: its length, its kick-off and restarts, the shot a goal
// leaves the conceding side, the saves, substitutions, short lineups, the
// commentary lines and a game in progress read back from the slot.

#include "sports/soccer/SoccerGame.h"

#include "SoccerTestPlayers.h"
#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "sports/soccer/SoccerDataContainer.h"
#include "sports/soccer/SoccerInGameMessages.h"
#include "state/DataContainer.h"
#include "store/DataSaver.h"
#include "store/WorkerPool.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace xb {
namespace {

using Position = SoccerPlayer::PositionType;
using Wing = SoccerPlayer::WingPosition;

// A club of eleven on the 4-3-3 grid and three on the bench, every rating the same.
std::shared_ptr<SoccerTeam> SoccerMatchClub(const std::string& id, int rating) {
    auto team = std::make_shared<SoccerTeam>(id + " City", id, "#123456");
    // The constructor's id is replaced by a fixed one, so that tests can name the club and its
    // players by hand.
    team->Id = id;
    team->SetStrategies(std::make_shared<SoccerGameStrategies>());
    // Puts a player on his own line with the given wing. His id is the club's id and his index, so
    // the visitors' goalkeeper is "away0".
    const auto place = [&](Position line, Wing wing, int index) {
        auto player = test::SoccerRatedAt(line, rating, id + std::to_string(index));
        player->CurrentLineupPosition = line;
        player->CurrentLineupWing = wing;
        team->ListPlayers.push_back(player);
    };
    // Tests pick players by these indices: 0 is the goalkeeper, 1 to 4 the defence, 5 to 7 the
    // middle, 8 to 10 the attack and 11 to 13 the bench. Reordering the calls would change whom
    // they pick.
    int index = 0;
    place(Position::Goalkeeper, Wing::PureCenter, index++);
    for (const Wing wing : {Wing::Left, Wing::CenterLeft, Wing::CenterRight, Wing::Right})
        place(Position::Defense, wing, index++);
    for (const Wing wing : {Wing::Left, Wing::PureCenter, Wing::Right})
        place(Position::Middle, wing, index++);
    for (const Wing wing : {Wing::Left, Wing::PureCenter, Wing::Right})
        place(Position::Attack, wing, index++);
    // Wing::None is what marks a player as off the pitch. The bench is a goalkeeper at 11, a
    // defender at 12 and a forward at 13.
    for (const Position line : {Position::Goalkeeper, Position::Defense, Position::Attack})
        place(line, Wing::None, index++);
    return team;
}

// Seeds the generator so that its next d100 is `roll`.
void SeedForD100(int roll) {
    // Tries the seeds from 0 upwards until one gives the roll. It ends only for a value the d100
    // can show.
    for (std::uint64_t seed = 0;; ++seed) {
        RandomExtension::Seed(seed);
        if (RandomExtension::RollD100() == roll) {
            // The trial roll used up the number, so the same seed is set again to make it the next
            // one drawn.
            RandomExtension::Seed(seed);
            return;
        }
    }
}

// The tests change or drop the game metadata held by the shared container, so the packaged assets
// are loaded again both before and after each test.
class SoccerMatchTest : public ::testing::Test {
protected:
    SoccerMatchTest() {
        Resources::SetRoot(test::AssetsDir());
        keeper.LoadPackagedAssets();
        RandomExtension::Seed(103);
    }
    ~SoccerMatchTest() override { keeper.LoadPackagedAssets(); }

    // Games made within one test share the two clubs, so season counts and lineup changes carry
    // over from one game to the next.
    SoccerGame NewGame() { return SoccerGame(home, visitors); }

    SoccerDataContainer& keeper = *SoccerDataContainer::Instance();
    std::shared_ptr<SoccerTeam> home = SoccerMatchClub("home", 60);
    std::shared_ptr<SoccerTeam> visitors = SoccerMatchClub("away", 60);
};

TEST_F(SoccerMatchTest, ALeagueGameEndsAfterItsActionsAndATiedKnockOutGameRunsToAGoal) {
    auto game = NewGame();
    EXPECT_EQ(game.CurrentBallPositionY, Position::Middle);
    EXPECT_TRUE(game.IsBallAtHomeTeam);
    EXPECT_EQ(game.CurrentBallPositionX, Wing::PureCenter);
    while (!game.IsFinished())
        game.PlayNextAction();
    EXPECT_EQ(game.ActionsPlayed, 100);
    // Playing on after the end must do nothing: the count stays at 100.
    game.PlayNextAction();
    EXPECT_EQ(game.ActionsPlayed, 100);
    EXPECT_EQ(home->ListPlayers[0]->SeasonGames, 1) << "the goalkeeper in goal played";
    EXPECT_EQ(home->ListPlayers[11]->SeasonGames, 0) << "the bench did not";

    auto knockOut = NewGame();
    // Set up as a knock-out game level at 1-1 after its regular 100 actions. Being tied keeps it
    // from finishing, and the loop below can only end once somebody scores.
    knockOut.GameConfig.IsEliminationGame = true;
    knockOut.ActionsPlayed = 100;
    knockOut.HomeScore = knockOut.VisitorScore = 1;
    EXPECT_FALSE(knockOut.IsFinished());
    EXPECT_TRUE(knockOut.IsOvertime());
    while (!knockOut.IsFinished())
        knockOut.PlayNextAction();
    EXPECT_NE(knockOut.HomeScore, knockOut.VisitorScore);

    // Without metadata a game has no length to play, so it counts as finished from the start and
    // takes no action.
    keeper.GameMetadata.reset();
    auto untuned = NewGame();
    EXPECT_TRUE(untuned.IsFinished());
    untuned.PlayNextAction();
    EXPECT_EQ(untuned.ActionsPlayed, 0);
}

TEST_F(SoccerMatchTest, ProgressTruncatesAndTheSecondHalfStartsPastHalfTime) {
    auto game = NewGame();
    game.GameMetadata->ActionsPerGame = 30;
    game.ActionsPlayed = 29;
    // 29 of 30 actions are 96.67 percent, and the fraction is cut off, not rounded up to 97.
    EXPECT_EQ(game.GameProgress(), 96);
    game.ActionsPlayed = 15;
    // 15 of 30 is exactly half and still belongs to the first half; the sixteenth action, at 53
    // percent, opens the second.
    EXPECT_EQ(game.Period(), 1);
    game.ActionsPlayed = 16;
    EXPECT_EQ(game.Period(), 2);
}

TEST_F(SoccerMatchTest, AGoalkeepersRestartGoesToTheDefenceOnARollOfAtMostItsChance) {
    // The chance itself counts as a hit: with 20 set, a roll of 20 plays to the defence and 21 to
    // the middle.
    for (const auto& [roll, zone] : {std::pair{20, Position::Defense}, std::pair{21, Position::Middle}}) {
        auto game = NewGame();
        game.GameMetadata->ProbabilityToDoLongGoaliePass = 20;
        game.CurrentBallPositionY = Position::Goalkeeper;
        // Seeding comes last before the call, because any draw in between would use up the chosen
        // roll.
        SeedForD100(roll);
        game.ChangeBallOwner();
        EXPECT_FALSE(game.IsBallAtHomeTeam);
        EXPECT_EQ(game.CurrentBallPositionY, zone) << roll;
    }
}

TEST_F(SoccerMatchTest, AGoalLeavesTheConcedingSideAShotAtTheScorersGoal) {
    // The widest gap in ratings makes a goal likely but not certain, which is why the shot is
    // repeated until one goes in.
    home->ListPlayers[8]->ShootingRating = 99;
    visitors->ListPlayers[0]->GoalkeeperRating = 1;
    auto game = NewGame();
    SoccerPlayer& shooter = *home->ListPlayers[8];
    SoccerPlayer& goalie = *visitors->ListPlayers[0];
    while (game.HomeScore == 0) {
        // A failed shot may move the ball or hand it over, so both are put back before every
        // attempt.
        game.IsBallAtHomeTeam = true;
        game.CurrentBallPositionY = Position::ReadyToShoot;
        game.ShootToGoal(shooter, goalie, 1);
    }
    EXPECT_FALSE(game.IsBallAtHomeTeam);
    EXPECT_EQ(game.CurrentBallPositionY, Position::ReadyToShoot);
    EXPECT_EQ(game.LastLoopGoalPlayerId, shooter.Id);
    EXPECT_FALSE(game.MessageToDisplay.empty());
    // The loop stops at the first goal, so the beaten goalkeeper has exactly one in his record.
    EXPECT_EQ(game.GetGameStats(goalie, false)->Goals, 1);

    const int visitorShots = game.GetShotsCount(false);
    game.PlayNextAction();
    EXPECT_EQ(game.GetShotsCount(false), visitorShots + 1) << "the next action is the visitors' shot";
    // The shot has two accepted ends: it goes in, or the home goalkeeper is the one who stops it.
    EXPECT_TRUE(game.VisitorScore == 1 || game.LastLoopStopPlayerId == home->ListPlayers[0]->Id)
        << "at the scorer's goalkeeper";
}

TEST_F(SoccerMatchTest, AGoalkeepersSavesAreTheShotsOnTargetHeKeptOut) {
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        // Several seeds let the sum be checked over different courses of play.
        RandomExtension::Seed(seed);
        auto game = NewGame();
        while (!game.IsFinished())
            game.PlayNextAction();
        for (const bool isHome : {true, false}) {
            const int conceded = isHome ? game.VisitorScore : game.HomeScore;
            // The shots on target are the opponent's, so the side is flipped: if the visitors put
            // five on target and score two, the home goalkeeper must show three saves.
            EXPECT_EQ(game.GetStopsCount(isHome), game.GetShotsOnGoal(!isHome) - conceded) << seed;
        }
    }
}

TEST_F(SoccerMatchTest, ASubstitutionIsSpentOnlyWhenOneIsMade) {
    auto game = NewGame();
    const std::string bench = home->ListPlayers[12]->Id;
    // Player 2 already holds a place, so the change is refused and the count stays at three.
    EXPECT_FALSE(game.SubPlayer(home->Id, home->ListPlayers[1]->Id, home->ListPlayers[2]->Id))
        << "the replacing player is already on the pitch";
    EXPECT_EQ(game.RemainingSubs, 3);
    ASSERT_TRUE(game.SubPlayer(home->Id, home->ListPlayers[1]->Id, bench));
    EXPECT_EQ(game.RemainingSubs, 2);
    // The substitute inherits the exact place of the man he replaces, and the latter drops to
    // Wing::None like any bench player.
    EXPECT_EQ(home->ListPlayers[12]->CurrentLineupWing, Wing::Left);
    EXPECT_EQ(home->ListPlayers[1]->CurrentLineupWing, Wing::None);
    game.RemainingSubs = 0;
    // Player 11 is on the bench and would otherwise be eligible, so the refusal comes from the
    // empty count alone.
    EXPECT_FALSE(game.SubPlayer(home->Id, home->ListPlayers[2]->Id, home->ListPlayers[11]->Id));
    // Restoring the lineup does not need a substitution left: it works here with the count at
    // zero.
    game.ResetSubsAndLineup(*home);
    EXPECT_EQ(home->ListPlayers[1]->CurrentLineupWing, Wing::Left);
    EXPECT_EQ(home->ListPlayers[12]->CurrentLineupWing, Wing::None);
}

TEST_F(SoccerMatchTest, AnEmptyLineIsCoveredAndASideWithNobodyGivesTheBallAway) {
    auto game = NewGame();
    // The visitors' forwards drop back: their own attack line is empty.
    for (int index = 8; index <= 10; ++index)
        visitors->ListPlayers[static_cast<std::size_t>(index)]->CurrentLineupPosition = Position::Defense;
    game.PrepareStrategiesForCoachGames();
    // Without forwards the home defence still has to find an opponent in each action, or the game
    // would not reach its full length.
    while (!game.IsFinished())
        game.PlayNextAction();
    EXPECT_EQ(game.ActionsPlayed, 100);

    // Built without clubs and filled by hand. With every home player at Wing::None nobody can take
    // the ball, and a single action must pass it to the visitors.
    SoccerGame nobody;
    nobody.HomeTeam = SoccerMatchClub("empty", 60);
    nobody.VisitorTeam = visitors;
    for (const auto& player : nobody.HomeTeam->ListPlayers)
        player->CurrentLineupWing = Wing::None;
    nobody.PlayNextAction();
    EXPECT_FALSE(nobody.IsBallAtHomeTeam);
}

TEST_F(SoccerMatchTest, AStopLineNeedsARollBelowItsChanceAndAGoalLineShowsTheScoreBeforeIt) {
    auto game = NewGame();
    SoccerInGameMessages messages;
    // Unlike the goalkeeper's restart, this chance is exclusive: with 10 set, a roll of 10 stays
    // silent and 9 gives a line.
    messages.ProbabilityForStopMessage = 10;
    messages.ListMessages = {{{SoccerInGameMessage::MessageTrigger::STOP}, "KICKER saved by GOALIE"},
                             {{SoccerInGameMessage::MessageTrigger::GOAL}, "PLAYER scores, SCORE"}};
    // Markup in a name must show as text: it is escaped first, and the bold tags of the line are
    // put around it afterwards.
    home->ListPlayers[8]->Name = "<i>Ann</i>";
    const SoccerPlayer& kicker = *home->ListPlayers[8];
    const SoccerPlayer& goalie = *visitors->ListPlayers[0];
    SeedForD100(10);
    EXPECT_FALSE(messages.OnStop(game, kicker, goalie));
    SeedForD100(9);
    const auto line = messages.OnStop(game, kicker, goalie);
    ASSERT_TRUE(line);
    EXPECT_EQ(*line, "<b>&lt;i&gt;Ann&lt;/i&gt;</b> saved by <b>away0</b>");

    game.HomeScore = 1;
    // SCORE is taken from the game as it stands at the call. The home score of 1 gives 1-0, and
    // the goal being announced is not added.
    EXPECT_EQ(messages.OnGoal(game, kicker, goalie), "<b>&lt;i&gt;Ann&lt;/i&gt;</b> scores, 1-0");
    EXPECT_FALSE(messages.OnFoulOrCard(game, goalie, kicker, true)) << "no card line in this asset";
}

TEST_F(SoccerMatchTest, BothClubTokensOfALineComeFromOneCoin) {
    auto game = NewGame();
    // Two separate coins would sooner or later mix a city with a club name. Eight draws allow only
    // the two matching forms.
    for (int draw = 0; draw < 8; ++draw) {
        const auto line = SoccerInGameMessages::ReplaceContent(game, "TEAM2 at TEAM", nullptr);
        EXPECT_TRUE(line == "away City at home City" || line == "the away at the home") << line;
    }
}

TEST_F(SoccerMatchTest, AGameInProgressReadsBackFromTheSlot) {
    test::TempDir folder;
    auto saver = std::make_shared<DataSaver>(folder.Path(), std::make_shared<WorkerPool>(2));
    saver->Init();
    saver->SetCurrentGameId(RandomExtension::GenerateId());
    const auto previous = keeper.DataSaver;
    keeper.DataSaver = saver;
    // Set before the game is built, so that the original strategies it keeps hold a value that can
    // be recognised after loading.
    home->GetStrategies().TackleStrategy = SoccerGameStrategies::TackleStrategies::Aggressive;
    auto game = std::make_shared<SoccerGame>(home, visitors);
    for (int action = 0; action < 40; ++action)
        game->PlayNextAction();
    keeper.SaveCurrentGame(game);
    // The write must be complete before the restart, since the game asked for afterwards is meant
    // to come from the slot.
    saver->WaitForPendingSaves();
    keeper.RestartGame();
    const auto loaded = keeper.GetCurrentGame();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->ActionsPlayed, 40);
    EXPECT_EQ(loaded->HomeScore, game->HomeScore);
    EXPECT_EQ(loaded->VisitorScore, game->VisitorScore);
    EXPECT_EQ(loaded->CurrentBallPositionY, game->CurrentBallPositionY);
    EXPECT_EQ(loaded->IsBallAtHomeTeam, game->IsBallAtHomeTeam);
    EXPECT_EQ(loaded->GetShotsCount(true), game->GetShotsCount(true));
    EXPECT_EQ(loaded->HomeTeam->ListPlayers.size(), home->ListPlayers.size());
    ASSERT_TRUE(loaded->homeTeamOriginalStrategies);
    EXPECT_EQ(loaded->homeTeamOriginalStrategies->TackleStrategy, SoccerGameStrategies::TackleStrategies::Aggressive);
    // The loaded game must also be playable: it goes on from action 40 and ends at 100 like an
    // uninterrupted one.
    while (!loaded->IsFinished())
        loaded->PlayNextAction();
    EXPECT_EQ(loaded->ActionsPlayed, 100);
    // Saving null removes the current game, so that it is not left behind in the shared container.
    // The old saver returns only after this write and the restart are done.
    keeper.SaveCurrentGame(nullptr);
    saver->WaitForPendingSaves();
    keeper.RestartGame();
    keeper.DataSaver = previous;
}

} // namespace
} // namespace xb
