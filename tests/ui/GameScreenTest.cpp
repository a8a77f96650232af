// The live game on a career of the real game: opened from the hub, played by
// taps, a reliever brought in, left and taken up again, then played on the
// timer to the end and closed into the final score.

#include "baseball/BaseballDataContainer.h"
#include "baseball/BaseballGameScore.h"
#include "state/GameSettings.h"
#include "state/SettingsService.h"
#include "ui/HubCareer.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/UiEnvironment.h"
#include "ui/game/BullpenBottomSheet.h"
#include "ui/game/GameScreen.h"
#include "ui/season/GameScoreScreen.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;

// Where the game stands: every plate appearance moves a batting order on.
std::string Standing(const BaseballGame& game) {
    return std::to_string(game.currentInning) + "/" + std::to_string(game.currentTurn) + "/" +
           std::to_string(game.homeCurrentBatterIndex) + "/" + std::to_string(game.visitorCurrentBatterIndex) +
           "/" + std::to_string(game.HomeTeamScore) + "-" + std::to_string(game.VisitorTeamScore);
}

class GameScreenTest : public ::testing::Test {
protected:
    GameScreenTest() { SetPlayByPlay(true); }
    ~GameScreenTest() override { SetPlayByPlay(false); }

    static void SetPlayByPlay(bool on) { SettingsService::GetInstance().GetGameSettings()->HasPlayByPlayEnabled = on; }
    GameScreen* Game(HubScene& scene) const { return qobject_cast<GameScreen*>(scene.Top()); }
    void Screenshots(HubScene& scene, const std::string& name) {
        auto& ui = UiEnvironment::Instance();
        for (const bool dark : {false, true}) {
            ui.SetDarkModeEnabled(dark);
            scene.Advance(300);
            scene.stack.scene.Screenshot(name + (dark ? "_dark.png" : "_light.png"));
        }
        ui.SetDarkModeEnabled(false);
        scene.Advance(16);
    }

    HubCareer career;
};

TEST_F(GameScreenTest, TodaysGameIsPlayedByTapsResumedAndAutoPlayedIntoTheFinalScore) {
    HubScene scene(career);
    scene.Settle();
    scene.Click("PlayButton");
    GameScreen* game = Game(scene);
    ASSERT_TRUE(game);
    ASSERT_TRUE(game->CurrentGame());
    EXPECT_TRUE(scene.IsShown("NextPlayButton"));
    EXPECT_FALSE(scene.IsShown("PauseButton"));

    // The first play came with the entry; taps less than 0.3 s apart play once.
    const std::string first = Standing(*game->CurrentGame());
    scene.Advance(400);
    scene.Click("NextPlayButton");
    const std::string second = Standing(*game->CurrentGame());
    EXPECT_NE(second, first);
    scene.Advance(200);
    scene.Click("NextPlayButton");
    EXPECT_EQ(Standing(*game->CurrentGame()), second);
    for (int tap = 0; tap < 12; ++tap) {
        scene.Advance(320);
        scene.Click("NextPlayButton");
    }
    EXPECT_TRUE(scene.Text("OutsLabel").endsWith(QStringLiteral("outs")));
    EXPECT_FALSE(scene.Text("CurrentInningLabel").isEmpty());
    Screenshots(scene, "game_innings");
    scene.Click("FieldButton");
    EXPECT_TRUE(scene.IsShown("FieldView"));
    EXPECT_FALSE(scene.IsShown("InningsView"));
    Screenshots(scene, "game_field");
    scene.Click("FieldButton");

    // A reliever from the bullpen sheet.
    scene.Click("BullpenButton");
    ASSERT_TRUE(game->IsLoopStopped());
    QQuickItem* rows = qobject_cast<QQuickItem*>(scene.Find("BullpenContent"));
    ASSERT_TRUE(rows);
    scene.Advance(200);
    ASSERT_FALSE(rows->childItems().isEmpty());
    Screenshots(scene, "game_bullpen");
    scene.Click(rows->childItems().front()->objectName().toUtf8().constData());
    scene.Advance(200);
    EXPECT_FALSE(game->IsLoopStopped());
    EXPECT_EQ(career.analytics->Count("EVENT_GAME_BULLPEN"), 1);

    // Left half-way and taken up again: the same game, where it stood.
    const auto played = game->CurrentGame();
    const std::string left = Standing(*played);
    scene.Click("BackButton");
    scene.Advance(100);
    ASSERT_EQ(scene.Top(), scene.Hub());
    EXPECT_EQ(Standing(*played), left);
    SetPlayByPlay(false);
    scene.Click("PlayButton");
    game = Game(scene);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->CurrentGame(), played);
    EXPECT_TRUE(scene.IsShown("PauseButton"));

    // Auto-play: one play every 900 ms with the innings list.
    const std::string resumed = Standing(*played);
    EXPECT_NE(resumed, left);
    scene.Advance(860);
    EXPECT_EQ(Standing(*played), resumed);
    scene.Advance(64);
    EXPECT_NE(Standing(*played), resumed);

    scene.RunUntil([&] { return scene.Top() && scene.Top()->GetScreenNameForAnalytics() == "SCREEN_GAMESCORE"; });
    EXPECT_TRUE(played->IsFinished);
    const auto* scoreScreen = qobject_cast<GameScoreScreen*>(scene.Top());
    ASSERT_TRUE(scoreScreen);
    const auto gameScore = career.season->GetTodayTeamGameScore(career.UserTeam().Id);
    ASSERT_TRUE(scoreScreen->currentGamescore);
    EXPECT_EQ(scoreScreen->currentGamescore->id, gameScore->id);
    EXPECT_EQ(gameScore->homeTeamScore, played->HomeTeamScore);
    EXPECT_EQ(gameScore->visitorTeamScore, played->VisitorTeamScore);
    EXPECT_TRUE(career.season->HasToFinishDay);
    EXPECT_FALSE(BaseballDataContainer::Instance()->GetCurrentGame());
}

TEST_F(GameScreenTest, SkippingPlaysTheRestAtOnceAndClosesOnce) {
    SetPlayByPlay(false);
    HubScene scene(career);
    scene.Settle();
    scene.Click("PlayButton");
    GameScreen* game = Game(scene);
    ASSERT_TRUE(game && game->CurrentGame());
    const auto played = game->CurrentGame();
    scene.Click("SkipGameButton");
    EXPECT_TRUE(played->IsFinished);
    ASSERT_TRUE(scene.Top());
    EXPECT_EQ(scene.Top()->GetScreenNameForAnalytics(), "SCREEN_GAMESCORE");
    EXPECT_EQ(career.analytics->Count("EVENT_GAME_SKIP"), 1);
    scene.Advance(2000);
    EXPECT_EQ(scene.Top()->GetScreenNameForAnalytics(), "SCREEN_GAMESCORE");
    EXPECT_EQ(scene.stack.StackSize(), 3);
    const auto& stats = *career.season->GetTeamStatsById(career.UserTeam().Id);
    EXPECT_EQ(stats.Wins + stats.Loses, 1);
}

TEST_F(GameScreenTest, AnEmptyBullpenToastsAndTheGameGoesOn) {
    SetPlayByPlay(false);
    HubScene scene(career);
    scene.Settle();
    scene.Click("PlayButton");
    GameScreen* game = Game(scene);
    ASSERT_TRUE(game && game->CurrentGame());
    BaseballTeam& team = career.UserTeam();
    BullpenManager& bullpen = game->CurrentGame()->GetBullpenManager(team);
    for (const auto& reliever : team.ListRelievers())
        bullpen.listUsedRelieversId.push_back(reliever->Id);

    scene.Click("BullpenButton");
    EXPECT_FALSE(game->IsLoopStopped());
    EXPECT_EQ(scene.stack.ShownToast(), QString::fromStdString(game->GetString("bullpen_empty")));
    const std::string before = Standing(*game->CurrentGame());
    scene.Advance(1000);
    EXPECT_NE(Standing(*game->CurrentGame()), before);
}

TEST_F(GameScreenTest, PauseAndResumeNeverDoubleThePaceNorPlayAtOnce) {
    SetPlayByPlay(false);
    HubScene scene(career);
    scene.Settle();
    scene.Click("PlayButton");
    GameScreen* game = Game(scene);
    ASSERT_TRUE(game && game->CurrentGame());
    // Paused and resumed at once after the entry's play: no extra play now.
    const std::string entered = Standing(*game->CurrentGame());
    scene.Click("PauseButton");
    EXPECT_TRUE(scene.IsShown("ResumeGameIcon"));
    scene.Click("PauseButton");
    EXPECT_EQ(Standing(*game->CurrentGame()), entered);
    scene.Advance(500);
    // Paused again later: the resumed chain alone plays, one play per 900 ms.
    scene.Click("PauseButton");
    scene.Advance(200);
    scene.Click("PauseButton");
    const std::string resumed = Standing(*game->CurrentGame());
    scene.Advance(860);
    EXPECT_EQ(Standing(*game->CurrentGame()), resumed);
    scene.Advance(64);
    const std::string next = Standing(*game->CurrentGame());
    EXPECT_NE(next, resumed);
    scene.Advance(800);
    EXPECT_EQ(Standing(*game->CurrentGame()), next);
}

} // namespace
} // namespace xb
