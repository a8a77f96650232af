// A football game snap by snap: the clock, the score, possession changes, the
// field's bounds, the end of the game and what it leaves for the box score.

#include "sports/football/FootballGame.h"

#include "sports/FootballLeagueFixture.h"
#include "sports/football/FootballDataContainer.h"
#include "sports/football/FootballGameDriver.h"
#include "sports/football/FootballSilentPersonaEngine.h"
#include "store/RecordCodec.h"
#include "support/RecordingAnalytics.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

using Play = FootballGameStrategy;
using Result = GameDriveResult;

class FootballGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::UsePackagedFootballData();
        RandomExtension::Seed(11);
        home = test::GeneratedFootballTeam("Harbor Point", "home");
        visitor = test::GeneratedFootballTeam("Ridgefield", "visitor");
        game = std::make_unique<FootballGame>(home, visitor);
    }
    const FootballGameStrategies& Catalogue() {
        return FootballDataContainer::Instance()->getGameStrategies();
    }
    const Play& Offence(int type) { return *Catalogue().FirstOffenseOfType(type); }
    const Play& Defence() { return Catalogue().listDefenseStrategies.front(); }
    Result Snap(int type) { return game->playNextAction(persona, Offence(type), Defence()); }

    std::shared_ptr<FootballTeam> home;
    std::shared_ptr<FootballTeam> visitor;
    std::unique_ptr<FootballGame> game;
    FootballSilentPersonaEngine persona;
};

TEST_F(FootballGameTest, AKickAtTheLastSecondEndsTheQuarterAndATieGoesToSuddenDeath) {
    game->currentQuarter = 4;
    game->SecondsPlayed = 199;
    game->distanceToGoal = 90; // a kick of 100 yards always misses
    const Result miss = Snap(Play::TYPE_FG);
    EXPECT_EQ(miss.actionType, Result::TYPE_FG);
    EXPECT_FALSE(miss.isFieldGoal);
    EXPECT_TRUE(game->isOvertime);
    EXPECT_EQ(game->currentQuarter, -1);
    EXPECT_EQ(game->SecondsPlayed, 0);
    EXPECT_FALSE(game->isFinished);

    int madeKicks = 0;
    while (!game->isFinished) {
        game->distanceToGoal = 5;
        madeKicks += Snap(Play::TYPE_FG).isFieldGoal ? 1 : 0;
    }
    EXPECT_EQ(madeKicks, 1);
    EXPECT_EQ(game->winnerScore(), 3);
    EXPECT_EQ(game->loserScore(), 0);
}

TEST_F(FootballGameTest, ATouchdownScoresSevenAndHandsOverWithoutClock) {
    for (int tries = 0; tries < 200; ++tries) {
        game->currentTurn = FootballGame::TURN_HOME_TEAM;
        game->distanceToGoal = 1;
        game->driveNumber = 0;
        const int seconds = game->SecondsPlayed;
        const int before = game->homeTeamScore;
        const Result result = Snap(Play::TYPE_RUNNING_PLAY);
        if (!result.isTouchDown) continue;
        EXPECT_EQ(game->homeTeamScore, before + 7);
        EXPECT_EQ(game->currentTurn, FootballGame::TURN_AWAY_TEAM);
        EXPECT_GE(game->distanceToGoal, 48);
        EXPECT_LE(game->distanceToGoal, 81);
        EXPECT_EQ(game->SecondsPlayed, seconds);
        EXPECT_EQ(game->driveNumber, 0);
        return;
    }
    FAIL() << "no run from the 1 scored";
}

TEST_F(FootballGameTest, AFailedFourthDownGivesTheBallBackFromTheMirroredSpot) {
    for (int tries = 0; tries < 200; ++tries) {
        game->currentTurn = FootballGame::TURN_HOME_TEAM;
        game->driveNumber = 3;
        game->driveDistance = 10;
        game->distanceToGoal = 40;
        if (Snap(Play::TYPE_PASSING_SHORT_PLAY).actionType != Result::TYPE_PASS_FAILED) continue;
        EXPECT_EQ(game->currentTurn, FootballGame::TURN_AWAY_TEAM);
        EXPECT_EQ(game->distanceToGoal, 60);
        EXPECT_EQ(game->driveNumber, 0);
        EXPECT_EQ(game->driveDistance, 10);
        return;
    }
    FAIL() << "no pass fell incomplete";
}

TEST_F(FootballGameTest, TheBallNeverLeavesTheFieldAndEveryGameEnds) {
    // Sacks near the offence's own goal line are where the distance could run out.
    const auto& catalogue = Catalogue();
    for (int gameIndex = 0; gameIndex < 12; ++gameIndex) {
        FootballGame played(test::GeneratedFootballTeam("North", "n"),
                            test::GeneratedFootballTeam("South", "s"));
        int snaps = 0;
        while (!played.isFinished && snaps < FootballGameDriver::MAX_SNAPS) {
            const FootballTeam& offence = played.currentOffenseTeam();
            if (snaps % 7 == 0) played.distanceToGoal = 97;
            const auto* offencePlay =
                offence.GetOffensiveStrategy(played.driveNumber, played.driveDistance, played.distanceToGoal,
                                             catalogue.listOffenseStrategies, played.isOvertime);
            const auto* defencePlay =
                offence.GetDefensiveStrategy(played.driveNumber, played.driveDistance, played.distanceToGoal,
                                             catalogue.listDefenseStrategies);
            played.playNextAction(persona, *offencePlay, *defencePlay);
            ++snaps;
            ASSERT_GE(played.distanceToGoal, FootballGame::MIN_DISTANCE_TO_GOAL);
            ASSERT_LE(played.distanceToGoal, FootballGame::MAX_DISTANCE_TO_GOAL);
        }
        EXPECT_TRUE(played.isFinished);
        EXPECT_NE(played.homeTeamScore, played.visitorTeamScore);
    }
}

TEST_F(FootballGameTest, AGameGivenUpOnEndsThreeToNothingAndClosesOnce) {
    const auto quarterback = home->GetQuarterback();
    const auto bench = home->ListPlayers.back();
    const int games = quarterback->SeasonGames;
    const int benchGames = bench->SeasonGames;
    game->visitorTeamScore = 14;
    game->onImpossibleGameSimulated();
    game->onImpossibleGameSimulated();
    EXPECT_TRUE(game->isFinished);
    EXPECT_EQ(game->homeTeamScore, 3);
    EXPECT_EQ(game->visitorTeamScore, 0);
    EXPECT_EQ(&game->WinnerTeam(), home.get());
    EXPECT_EQ(quarterback->SeasonGames, games + 1);
    EXPECT_EQ(bench->SeasonGames, benchGames + (bench->isInSpecialTeam() ? 1 : 0));
}

// The close credits a game to the players of the lineup the first snap took,
// though the roster has moved since: a newcomer ahead of everyone else gets none.
TEST_F(FootballGameTest, TheCloseCreditsTheLineupOfTheFirstSnapThoughTheRosterMoved) {
    const auto quarterback = home->GetQuarterback();
    const auto bench = home->ListPlayers.back();
    Snap(Play::TYPE_RUNNING_PLAY);
    const int games = quarterback->SeasonGames;
    const int benchGames = bench->SeasonGames;
    const auto newcomer = std::make_shared<FootballPlayer>();
    newcomer->Id = "newcomer";
    newcomer->playerPosition = FootballPlayer::POSITION_QUATERBACK;
    home->ListPlayers.insert(home->ListPlayers.begin(), newcomer);
    game->onImpossibleGameSimulated();
    EXPECT_EQ(newcomer->SeasonGames, 0);
    EXPECT_EQ(quarterback->SeasonGames, games + 1);
    EXPECT_EQ(bench->SeasonGames, benchGames + (bench->isInSpecialTeam() ? 1 : 0));
}

TEST_F(FootballGameTest, AWholeGameAddsUpAcrossItsRecords) {
    const int snaps = FootballGameDriver::PlayToEnd(*game, Catalogue(), persona);
    ASSERT_TRUE(game->isFinished);
    EXPECT_GT(snaps, 60);
    EXPECT_EQ(game->homeTeamScore + game->visitorTeamScore > 0, true);
    const auto quarterback = home->GetQuarterback();
    const FootballGameStats& line = game->GetGameStatsByPlayerId(quarterback->Id, true);
    EXPECT_EQ(line.PassingAttempts, quarterback->seasonPassingAttempts);
    EXPECT_EQ(line.TotalPassingYards, quarterback->seasonPassingTotalYards);
    EXPECT_EQ(game->homeTeamStats[FootballGame::GAME_STAT_PASSING_YARDS],
              quarterback->seasonPassingTotalYards);
    EXPECT_EQ(game->homeTeamStats[FootballGame::GAME_STAT_PASSING_PLAYS], quarterback->seasonPassingAttempts);
    // Each run or pass leaves an offensive and a defensive result with the side that had the ball.
    int homeSnapsWithResults = 0;
    for (const auto& result : game->HomeStrategiesResults)
        homeSnapsWithResults += result.IsDefense ? 0 : 1;
    EXPECT_EQ(static_cast<int>(game->HomeStrategiesResults.size()), 2 * homeSnapsWithResults);
    EXPECT_EQ(homeSnapsWithResults, game->homeTeamStats[FootballGame::GAME_STAT_PASSING_PLAYS] +
                                        game->homeTeamStats[FootballGame::GAME_STAT_RUSHING_PLAYS] +
                                        static_cast<int>(quarterback->seasonPassingSacks));

    const auto copy = RecordCodec::Copy(*game);
    EXPECT_EQ(RecordCodec::Encode(copy),
              RecordCodec::Encode(std::make_shared<FootballGame>(std::move(*game))));
}

// Play numbers are remembered by the play's address from snap to snap and game
// to game: a result must still name the id the play has when it is called.
TEST_F(FootballGameTest, AResultNamesThePlayAsCalledThoughAnotherOnceStoodInItsPlace) {
    Play run = Offence(Play::TYPE_RUNNING_PLAY);
    const Play defence = Defence();
    // The offensive result of one snap, the first of the two it leaves with the side that had the ball.
    const auto calledOnSnap = [&](FootballGame& played) {
        const auto homeBefore = played.HomeStrategiesResults.size();
        const auto awayBefore = played.VisitorStrategiesResults.size();
        played.playNextAction(persona, run, defence);
        const bool homeHadIt = played.HomeStrategiesResults.size() > homeBefore;
        const auto& results = homeHadIt ? played.HomeStrategiesResults : played.VisitorStrategiesResults;
        EXPECT_EQ(results.size(), (homeHadIt ? homeBefore : awayBefore) + 2);
        return results.size() < 2 ? std::string() : results[results.size() - 2].StrategyId();
    };
    for (const std::string& id : {std::string("first_run"), std::string("second_run"), std::string(40, 'r'),
                                  std::string("first_run")}) {
        run.id = id;
        EXPECT_EQ(calledOnSnap(*game), id);
    }
    FootballGame next(home, visitor);
    run.id = "second_run";
    EXPECT_EQ(calledOnSnap(next), "second_run");
}

class RemoteFactor : public test::RecordingAnalytics {
public:
    explicit RemoteFactor(int value) : value(value) {}
    int GetRemoteConfigInt(const std::string& key, int) override {
        reads += key == FootballGame::DIFFICULTY_FACTOR_KEY ? 1 : 0;
        return value;
    }
    int value;
    int reads = 0;
};

TEST_F(FootballGameTest, TheRemoteDifficultyIsReadOnceAndKeptSmall) {
    const auto play = [&](int factor) {
        RandomExtension::Seed(5);
        auto user = test::GeneratedFootballTeam("Harbor Point", "user");
        auto other = test::GeneratedFootballTeam("Ridgefield", "other");
        FootballGame played(user, other);
        played.CoachTeamId = "user";
        RemoteFactor remote(factor);
        played.AttachEngines({.analytics = &remote});
        FootballGameDriver::PlayToEnd(played, Catalogue(), persona);
        EXPECT_EQ(remote.reads, 1);
        return RecordCodec::Encode(std::make_shared<FootballGame>(std::move(played)));
    };
    EXPECT_EQ(play(500), play(FootballGame::MAX_DIFFICULTY_FACTOR));
    EXPECT_NE(play(500), play(0));
}

TEST(FootballGameStatsTest, TheGameScoreOfAPasser) {
    FootballGameStats line;
    line.PassingAttempts = 30;
    line.PassingMade = 24;
    line.TotalPassingYards = 277;
    line.Touchdowns = 2;
    EXPECT_EQ(line.GetGamescore(), 43);
    line.Interceptions = 20;
    EXPECT_EQ(line.GetGamescore(), 0);
}

TEST(FootballGameEventsTest, PointsOfAGameDivideTowardZero) {
    FootballPlayer receiver;
    receiver.playerPosition = FootballPlayer::POSITION_WIDE_RECEIVER;
    receiver.onReception(true, -5);
    EXPECT_EQ(receiver.lastGameScore, -2);
    receiver.onReception(false, 7);
    EXPECT_EQ(receiver.lastGameScore, -5);
    EXPECT_EQ(receiver.seasonReceivingTargets, 2);
    EXPECT_EQ(receiver.seasonReceivingReceptions, 1);

    FootballPlayer quarterback;
    quarterback.onPassSuccessful(-4);
    EXPECT_EQ(quarterback.lastGameScore, -1);
    quarterback.onSack();
    quarterback.onPassInterception();
    EXPECT_EQ(quarterback.lastGameScore, -76);
    EXPECT_EQ(quarterback.seasonPassingInterceptions, 1);
    receiver.onPassInterception();
    EXPECT_EQ(receiver.seasonDefenseInterceptions, 1);
}

} // namespace
} // namespace xb
