// The franchise player's friends through their screen: the list with a
// friend made on the way, a friend's letters, and a home-run contest with a
// friend, once between two games, whose wait dies with the screen.

#include "careers/MyPlayerEngine.h"
#include "careers/MyPlayerMetadata.h"
#include "sports/baseball/BaseballBatter.h"
#include "state/DataContainer.h"
#include "store/IDataSaver.h"
#include "ui/HubCareer.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/GamePopup.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/myplayer/MyPlayerFriendsScreen.h"

#include <QQuickItem>
#include <functional>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;

using test::Tr;

// Gives each test a hub with a batter as the franchise player, and the last batter of the same
// team to be made his friend when a test wants it.
class MyPlayerFriendsScreenTest : public ::testing::Test {
protected:
    MyPlayerFriendsScreenTest() : scene(career) {
        career.season->SeasonConfig->IsMyFranchisePlayerMode = true;
        me = career.UserTeam().listBatters.front();
        teammate = career.UserTeam().listBatters.back();
        me->IsMyFranchisePlayer = true;
        engine.CreateFranchisePlayer(*me, false, false);
        // Settling comes last, once the mode and the player are both in place, because a hub in
        // this mode without a player would open his creation.
        scene.Settle();
    }
    ~MyPlayerFriendsScreenTest() override { engine.RestartGame(); }

    // Returns null when the friends screen is not on top after the wait, so the callers check the
    // result before they use it.
    MyPlayerFriendsScreen* Open() {
        scene.Hub()->NavigateToScreen(MyPlayerFriendsScreen::ROUTE);
        scene.Advance(400);
        return qobject_cast<MyPlayerFriendsScreen*>(scene.Top());
    }
    void Back() {
        scene.Click("BackButton");
        scene.Advance(400);
    }
    // Cells are named by their row from 0. A row without a friend gives null, which the tests use
    // to check where the list ends.
    QQuickItem* Cell(int row) const {
        return qobject_cast<QQuickItem*>(scene.Find(("FriendCell" + std::to_string(row)).c_str()));
    }
    // A missing cell or label gives an empty text, so the comparison fails in the test instead of
    // a null pointer being read.
    QString CellText(int row, const char* widget) const {
        QObject* label =
            Cell(row) ? ObjectTreeUtils::FindDeepChild(Cell(row), QString::fromLatin1(widget)) : nullptr;
        return label ? label->property("text").toString() : QString();
    }
    void TapCell(int row) {
        ASSERT_TRUE(Cell(row)) << row;
        test::Scene::Click(ObjectTreeUtils::FindDeepChild(Cell(row), QStringLiteral("CellButton")));
        scene.Advance(400);
    }
    // The texts of the letter bubbles the list view has made.
    QStringList ShownLetters() const {
        QStringList letters;
        // The function calls itself by name, which a plain lambda cannot do, hence the
        // std::function. It goes down the whole tree and collects the letters in the order it
        // meets them.
        std::function<void(QObject*)> walk = [&](QObject* object) {
            for (QObject* child : ObjectTreeUtils::ChildrenOf(object)) {
                if (child->objectName() == QStringLiteral("MessageText"))
                    letters << child->property("text").toString();
                walk(child);
            }
        };
        walk(scene.Find("DetailsContent"));
        return letters;
    }
    // The popup object can exist while hidden, so its fade group decides whether the player sees
    // it. No popup or no group counts as not shown.
    bool IsPopupShown(GamePopup* popup) const {
        return popup && popup->FadeGroup && popup->FadeGroup->isVisible();
    }
    // The career as the slot holds it, not as the engine caches it.
    std::shared_ptr<MyFranchisePlayer> Stored() const {
        return DataContainer::Instance().DataSaver->Load<MyFranchisePlayer>(
            MyPlayerEngine::PREFS_MY_FRANCHISE);
    }

    HubCareer career;
    HubScene scene;
    MyPlayerEngine& engine = MyPlayerEngine::GetInstance();
    std::shared_ptr<BaseballBatter> me;
    std::shared_ptr<BaseballBatter> teammate;
};

TEST_F(MyPlayerFriendsScreenTest, FriendsTheirLettersAndAHomeRunContestOncePerGame) {
    // Passing the player lets the friend write a welcome that names him. The tests that pass null
    // get a friend without letters.
    engine.AddCustomFriend(*teammate, me.get());
    auto* screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(CellText(0, "FriendName"), QString::fromStdString(teammate->Name));
    EXPECT_FALSE(Cell(1));
    EXPECT_FALSE(Stored()->HasNewMessages) << "opening the friends reads their letters";
    Back();

    // A sponsor brings a friend of his own, who writes at once.
    const MyPlayerSponsor& sponsor = engine.Metadata().ListSponsors.front();
    // The sponsor carries only the id of the friend he brings, so the name, subtitle and letter
    // expected below are looked up here.
    const MyPlayerFriend* sponsorFriend = engine.Metadata().GetFriendById(sponsor.SigningNewFriendId);
    ASSERT_TRUE(sponsorFriend);
    engine.SignWithSponsor(sponsor);
    screen = Open();
    ASSERT_TRUE(screen);
    // The friends are expected in the order of their names. If the sponsor's friend comes first he
    // has row 0, and 1 - 0 gives the teammate row 1; otherwise the two swap.
    const bool sponsorFirst = sponsorFriend->Name < teammate->Name;
    const int sponsorRow = sponsorFirst ? 0 : 1;
    EXPECT_EQ(CellText(sponsorRow, "FriendName"), QString::fromStdString(sponsorFriend->Name));
    EXPECT_EQ(CellText(sponsorRow, "FriendSubtitle"), QString::fromStdString(sponsorFriend->Subtitle));
    EXPECT_EQ(CellText(1 - sponsorRow, "FriendName"), QString::fromStdString(teammate->Name));
    scene.ScreenshotsInPlace("my_player_friends");

    TapCell(sponsorRow);
    EXPECT_TRUE(scene.IsShown("DetailsLayout"));
    EXPECT_EQ(scene.Text("DetailsTitle"), QString::fromStdString(sponsorFriend->Name));
    EXPECT_EQ(ShownLetters(), QStringList{QString::fromStdString(sponsorFriend->BecomeFriendMessage)});
    EXPECT_FALSE(scene.IsShown("DetailsEmptyView"));
    EXPECT_TRUE(scene.IsShown("WritingSection"));
    scene.ScreenshotsInPlace("my_player_friends_letters");
    scene.Click("CloseDetailsButton");
    scene.Advance(400);
    EXPECT_FALSE(scene.IsShown("DetailsLayout"));

    // The teammate's contest: picked from the menu, a wait, then the score.
    TapCell(1 - sponsorRow);
    // Exactly one letter must be there before the first is read, as an empty list has no front.
    ASSERT_EQ(ShownLetters().size(), 1);
    EXPECT_TRUE(ShownLetters().front().contains(QString::fromStdString(me->Name)))
        << "the welcome names the player";
    scene.Click("AskForGameButton");
    scene.Advance(400);
    ASSERT_TRUE(IsPopupShown(screen->ActionsPicker));
    const auto rows = screen->ActionsPicker->Content->childItems();
    ASSERT_EQ(rows.size(), 3);
    // The picker's rows follow the order of the screen's actions, so the action's own constant
    // serves as the row index.
    test::Scene::Click(rows[MyPlayerFriendsScreen::HOME_RUN_CONTEST]);
    scene.Advance(400);
    ASSERT_TRUE(IsPopupShown(screen->GamePopup));
    const QString friendName = QString::fromStdString(teammate->Name);
    EXPECT_EQ(scene.Text("GameHint"), Tr("my_player_friends_game_batting_hint", {teammate->Name}));
    // No way to close is offered during the wait, only the progress bar. Once the score is known
    // the two change places.
    EXPECT_FALSE(scene.IsShown("CloseGameButton"));
    EXPECT_TRUE(scene.IsShown("GameProgressBarContainer"));
    EXPECT_TRUE(Stored()->HasDoneActivityToday) << "the day's challenge is spent before the result shows";
    EXPECT_EQ(career.analytics->Count("EVENT_MY_PLAYER_FRIENDS_SHOOTING"), 1);
    scene.ScreenshotsInPlace("my_player_friends_contest", 600);

    // Some of the wait has already passed in the steps above, so a full duration from here surely
    // goes beyond its end.
    scene.Advance(MyPlayerFriendsScreen::GAME_DURATION_MS);
    const QString result = scene.Text("GameHint");
    EXPECT_TRUE(result.startsWith("<b>" + Tr("my_player_friends_game_results") + "</b>"))
        << result.toStdString();
    EXPECT_TRUE(result.contains(QString::fromStdString(me->Name) + ": ")) << result.toStdString();
    EXPECT_TRUE(result.contains(friendName + ": ")) << result.toStdString();
    const auto stored = Stored();
    // The test does not decide who wins. It reads the winner from the saved record and then holds
    // the text and the friend's own score to it.
    const bool playerWon = stored->FriendGameWins == 1;
    // Wins and losses together must make 1, so the contest was counted once and did not end in a
    // tie.
    EXPECT_EQ(stored->FriendGameWins + stored->FriendGameLoses, 1);
    EXPECT_TRUE(result.endsWith(
        "<b>" + Tr("my_player_friends_game_batting_result", {playerWon ? me->Name : teammate->Name}) +
        "</b>"))
        << result.toStdString();
    // The teammate is the only custom friend, so he is the first. If the player won, the friend
    // has 0 wins out of 1 game, and otherwise 1 out of 1.
    const MyPlayerFriend& custom = stored->ListCustomFriends.front();
    EXPECT_EQ(custom.Wins, playerWon ? 0 : 1) << "the friend keeps the other side of the score";
    EXPECT_EQ(custom.GamesPlayed(), 1);
    EXPECT_TRUE(scene.IsShown("CloseGameButton"));
    EXPECT_FALSE(scene.IsShown("GameProgressBarContainer"));
    scene.ScreenshotsInPlace("my_player_friends_contest_result");

    scene.Click("CloseGameButton");
    scene.Advance(400);
    EXPECT_FALSE(IsPopupShown(screen->GamePopup));
    // The day's challenge is already spent, so asking again must bring the toast and leave the
    // menu closed.
    scene.Click("AskForGameButton");
    scene.Advance(100);
    EXPECT_EQ(scene.stack.ShownToast(), Tr("my_player_friends_activity_done"));
    EXPECT_FALSE(IsPopupShown(screen->ActionsPicker)) << "one challenge between two games";
}

TEST_F(MyPlayerFriendsScreenTest, LeavingDuringTheContestGivesNoSecondTry) {
    engine.AddCustomFriend(*teammate, nullptr);
    auto* screen = Open();
    ASSERT_TRUE(screen);
    TapCell(0);
    EXPECT_TRUE(scene.IsShown("DetailsEmptyView")) << "a friend who never wrote";
    scene.Click("AskForGameButton");
    scene.Advance(400);
    test::Scene::Click(screen->ActionsPicker->Content->childItems().front());
    scene.Advance(400);
    ASSERT_TRUE(IsPopupShown(screen->GamePopup));
    // Leaves while the contest is still waiting for its score, after the day's challenge has
    // already been spent.
    Back();
    EXPECT_EQ(scene.Top(), scene.Hub());
    // Waits beyond the moment the score was due, so a timer that had survived the screen would
    // have fired by now.
    scene.Advance(MyPlayerFriendsScreen::GAME_DURATION_MS + 400);
    EXPECT_EQ(scene.Top(), scene.Hub()) << "the pending result died with its screen";
    EXPECT_TRUE(Stored()->HasDoneActivityToday);
}

TEST_F(MyPlayerFriendsScreenTest, WithoutTheCareersPlayerInTheTeamTheScreenClosesItself) {
    // Only the record in memory is changed, and it then points to nobody in the team.
    engine.GetPlayer()->PlayerId = "nobody";
    scene.Hub()->NavigateToScreen(MyPlayerFriendsScreen::ROUTE);
    // With no time passed the screen is still there, and it closes itself during the 400 ms that
    // follow.
    scene.Advance(0);
    EXPECT_TRUE(qobject_cast<MyPlayerFriendsScreen*>(scene.Top()));
    scene.Advance(400);
    EXPECT_EQ(scene.Top(), scene.Hub());
}

TEST_F(MyPlayerFriendsScreenTest, APitcherSeesHisFriendsButCannotChallengeThem) {
    const auto pitcher = career.UserTeam().listPitchers.front();
    // The career is handed to a pitcher by changing the record's id alone. The letters stay open
    // to him, but the section with the challenge must be hidden.
    engine.GetPlayer()->PlayerId = pitcher->Id;
    engine.AddCustomFriend(*teammate, nullptr);
    ASSERT_TRUE(Open());
    TapCell(0);
    EXPECT_TRUE(scene.IsShown("DetailsLayout"));
    EXPECT_FALSE(scene.IsShown("WritingSection"));
}

} // namespace
} // namespace xb
