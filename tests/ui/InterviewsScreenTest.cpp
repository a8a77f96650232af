// The press conference after a game played from the hub: the journalist's
// first question and the score line, answers and held lines turn by turn to
// the end, the coach's reputations stored, and the back key ignored. With no
// game on the day before, the conference is called off. An unhappy clubhouse
// is asked about.
#include "franchise/MirelEngine.h"
#include "model/PlayerProfile.h"
#include "sports/baseball/BaseballGameScore.h"
#include "state/DataContainer.h"
#include "ui/HubCareer.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/TranslationService.h"
#include "ui/framework/UiEnvironment.h"
#include "ui/season/InterviewsScreen.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;

// Null as soon as another screen is on top. The loops below use this as their sign that the
// conference has closed.
InterviewsScreen* Interview(HubScene& scene) {
    return qobject_cast<InterviewsScreen*>(scene.Top());
}

// Looks through the direct children of the responses' container and takes the first answer cell in
// their order. Null means that the container is missing or offers no answer, as may be the case
// while a held line waits for Continue.
QQuickItem* FirstResponse(HubScene& scene) {
    auto* content = qobject_cast<QQuickItem*>(scene.Find("ResponsesContent"));
    if (!content) return nullptr;
    for (QQuickItem* child : content->childItems())
        if (child->objectName().startsWith("InterviewResponseCell_")) return child;
    return nullptr;
}

// The user's game is played on day 0 and the season then stands on day 1, so the conference is
// about the day before. The test answers with the first response each time until the screen
// closes, then reloads the game to see that the result was stored.
TEST(InterviewsScreenTest, TheCoachAnswersEveryQuestionAndHisReputationsAreStored) {
    HubCareer career;
    career.PlayTheUsersGame();
    HubScene scene(career);
    scene.Settle();
    ASSERT_EQ(career.season->CurrentDay, 1);
    // Taken from the season itself, so the score line is compared with the game's record and not
    // with a fixed score.
    const auto game = career.season->GetGameDay(0)->getGameScoreByTeamId(career.UserTeam().Id);

    scene.stack.screens->LoadScreen("Game/Interviews", nullptr, false);
    scene.Advance(300);
    auto* interview = Interview(scene);
    ASSERT_TRUE(interview);
    EXPECT_EQ(interview->GetScreenNameForAnalytics(), "SCREEN_INTERVIEWS");
    EXPECT_FALSE(interview->journalistName.empty());
    EXPECT_EQ(scene.Text("ActorLabel").toStdString(), interview->journalistName);
    EXPECT_FALSE(scene.Text("QuestionText").isEmpty());
    EXPECT_FALSE(scene.Text("QuestionText").contains('{')) << "alternatives are chosen";
    EXPECT_TRUE(
        scene.Text("GamescoreLabel")
            .contains(QStringLiteral(" %1-%2 ").arg(game->homeTeamScore).arg(game->visitorTeamScore)));
    ASSERT_TRUE(FirstResponse(scene));
    EXPECT_FALSE(scene.IsShown("ContinueButton"));
    for (const bool dark : {false, true}) {
        UiEnvironment::Instance().SetDarkModeEnabled(dark);
        scene.Advance(400);
        scene.stack.scene.Screenshot(std::string("press_interview") + (dark ? "_dark.png" : "_light.png"));
    }
    // The look is shared with other tests, so it goes back to light.
    UiEnvironment::Instance().SetDarkModeEnabled(false);

    // The back key does not leave the conference.
    QKeyEvent keyPress(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers at once and does not take ownership, so the two events can live on the
    // stack. Both press and release are sent, in case the key is handled on either of them.
    QCoreApplication::sendEvent(&scene.stack.scene.Window(), &keyPress);
    QCoreApplication::sendEvent(&scene.stack.scene.Window(), &release);
    scene.Advance(100);
    ASSERT_EQ(Interview(scene), interview);

    // Answer after answer; a held line waits for Continue.
    bool sawHeldLine = false;
    // Forty turns is an upper bound: a conversation that never ended would fail the checks after
    // the loop instead of hanging the test.
    for (int turn = 0; turn < 40 && Interview(scene); ++turn) {
        if (scene.IsShown("ContinueButton")) {
            sawHeldLine = true;
            scene.Click("ContinueButton");
        } else {
            QQuickItem* response = FirstResponse(scene);
            ASSERT_TRUE(response) << "turn " << turn;
            test::Scene::Click(ObjectTreeUtils::FindDeepChild(response, "CellButton"));
        }
        scene.Advance(50);
        // The screen is asked for anew because the click may have closed it, and the older
        // interview pointer may then be dangling. When the conversation is finished but the screen
        // still open, Continue has to be there, since the next turn needs it to close the
        // conference.
        if (Interview(scene) && Interview(scene)->isConversationFinished) {
            ASSERT_TRUE(scene.IsShown("ContinueButton"));
        }
    }
    EXPECT_TRUE(sawHeldLine);
    ASSERT_TRUE(scene.Hub()) << "the conference closes back to the hub";
    EXPECT_EQ(scene.Top(), scene.Hub());

    // This hub is the data container, not the hub screen.
    auto& hub = DataContainer::Instance();
    const int players = hub.GetPlayer()->PlayersReputation;
    const int press = hub.GetPlayer()->PressReputation;
    EXPECT_NE(players + press, 0) << "the answers moved the reputations";
    // The save has to be finished before the restart, which would otherwise load an older state.
    // The player is then fetched again, so the values compared are the reloaded ones.
    career.saver->WaitForPendingSaves();
    hub.RestartGame();
    EXPECT_EQ(hub.GetPlayer()->PlayersReputation, players) << "stored";
    EXPECT_EQ(hub.GetPlayer()->PressReputation, press);
}

// No game is played here and the season stands on day 0, so there is no day before to talk about.
// The toast is read first, without letting time pass, and the screen is given its 100 to close
// only afterwards.
TEST(InterviewsScreenTest, WithoutAGameOnTheDayBeforeTheConferenceIsCalledOff) {
    HubCareer career;
    HubScene scene(career);
    scene.Settle();
    ASSERT_EQ(career.season->CurrentDay, 0);
    scene.stack.screens->LoadScreen("Game/Interviews", nullptr, false);
    scene.Advance(0);
    EXPECT_EQ(scene.stack.ShownToast(),
              QString::fromStdString(TranslationService::Instance()->GetString("interviews_canceled")));
    scene.Advance(100);
    EXPECT_EQ(scene.Top(), scene.Hub());
}

TEST(InterviewsScreenTest, AnUnhappyClubhouseIsAskedAbout) {
    HubCareer career;
    career.PlayTheUsersGame();
    // The mood is lowered for the entire team and saved before the hub opens, so it is in place
    // when the conference starts.
    for (const auto& player : career.UserTeam().GetListAllPlayers())
        MirelEngine::GetInstance().GetNpcPersonnality(*player, true)->Pleasure = -80;
    MirelEngine::GetInstance().SaveMirel();
    HubScene scene(career);
    scene.Settle();
    scene.stack.screens->LoadScreen("Game/Interviews", nullptr, false);
    scene.Advance(300);
    auto* interview = Interview(scene);
    ASSERT_TRUE(interview);
    ASSERT_TRUE(interview->Runner());
    // The players' -80 reaches the conversation as the value -2 of this variable. Checking it
    // first tells a wrong mood apart from a question that was never asked.
    EXPECT_EQ(interview->Runner()->GetInt("ClubhouseMood"), -2);

    bool askedAboutTheClubhouse = false;
    for (int turn = 0; turn < 40 && Interview(scene) && !askedAboutTheClubhouse; ++turn) {
        // The text is read before the click, because the click moves on to another line. The
        // question may come at any turn, so the loop answers until it appears, the conference
        // closes or forty turns have passed.
        askedAboutTheClubhouse = scene.Text("QuestionText").contains("frustration in your clubhouse");
        if (scene.IsShown("ContinueButton")) {
            scene.Click("ContinueButton");
        } else if (QQuickItem* response = FirstResponse(scene)) {
            test::Scene::Click(ObjectTreeUtils::FindDeepChild(response, "CellButton"));
        }
        scene.Advance(50);
    }
    EXPECT_TRUE(askedAboutTheClubhouse);
}

} // namespace
} // namespace xb
