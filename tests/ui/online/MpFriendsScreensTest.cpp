// Friends and friendly-game opponents against the local services: a recent
// opponent is added as friend from the practice screen, his profile card
// opens, picking him goes back through the practice screen to the screen
// below, and he is removed; typed tags are checked and a practice tier
// returns its opponent.

#include "online/PellumService.h"
#include "online/PlayfabService.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/ScreenManager.h"
#include "ui/hub/NextGameScreen.h"
#include "ui/online/MpFriendsScreen.h"
#include "ui/online/MpPracticeScreen.h"
#include "ui/online/MpProfilePopup.h"
#include "ui/online/OnlineScreensFixture.h"

namespace xb::test {
namespace {

// The tests act on list rows as a user does: ClickIn presses a row or a widget in it, and Pick
// then chooses from the menu that opened. The ASSERT checks in these void helpers end the helper
// alone, so the calling test goes on after such a failure.
class MpFriendsScreensTest : public OnlineScreensFixture {
protected:
    // The other coach as the friends history knows him, from a past friendly game.
    std::string RecentOpponent() {
        // The tag serves both as the opponent's gamer tag and as the name he is saved under, and
        // it is returned so that tests can find him again.
        const std::string tag = AnotherCoach("friend-coach-7");
        PellumUser opponent;
        opponent.gamerTag = tag;
        opponent.TeamCity = "Port Alder";
        opponent.TeamName = "Comets";
        opponent.TeamLogo = "Comets";
        opponent.TeamColor = "#1E6FD9";
        PellumService::SaveFriendInHistory(opponent, tag);
        return tag;
    }
    // A null widget means the row itself. The row is then tapped by invoking its "tapped" by name,
    // while a named widget inside it gets a click.
    void ClickIn(const char* row, const char* widget) {
        QObject* cell = Find(row);
        ASSERT_TRUE(cell) << row;
        QObject* target = widget ? ObjectTreeUtils::FindDeepChild(cell, QString::fromLatin1(widget)) : cell;
        ASSERT_TRUE(target) << widget;
        if (widget)
            Scene::Click(target);
        else
            QMetaObject::invokeMethod(target, "tapped");
        scene.Advance(400);
    }
    // The item is the zero-based place in the menu, and its meaning depends on the row: 1 adds a
    // friend from a recent opponent's row but removes him from a friend's row, where 2 opens the
    // profile card.
    void Pick(int item) {
        auto* picker = scene.Top()->Root()->findChild<GenericStringPickerPopup*>();
        ASSERT_TRUE(picker);
        picker->OnItemSelected(item);
        scene.Advance(400);
    }
    // The hub here is NextGameScreen, the screen that lies below the practice screen when a test
    // opens it.
    bool BackOnTheHub() const { return qobject_cast<NextGameScreen*>(scene.Top()) != nullptr; }
};

TEST_F(MpFriendsScreensTest, ARecentOpponentIsAddedOpenedPickedAndRemoved) {
    LogIn();
    // The history is filled before the practice screen opens, because its first row is looked up
    // right after the opening.
    const std::string tag = RecentOpponent();
    Open("Mp/MpPractice");
    ASSERT_TRUE(Top<MpPracticeScreen>());
    // Ends the test when the row is missing, as the next check reads through the pointer to it.
    ASSERT_TRUE(Find("RecentCell_0"));
    EXPECT_EQ(ObjectTreeUtils::FindDeepChild(Find("RecentCell_0"), "GamerTag")
                  ->property("text")
                  .toString()
                  .toStdString(),
              tag);
    EXPECT_TRUE(Find("FriendsTitle")->property("visible").toBool());
    scene.ScreenshotsInPlace("mp_practice_friendly");

    // The row's menu: "add as friend" opens the friends screen, which adds him.
    ClickIn("RecentCell_0", "MenuButton");
    Pick(1);
    auto* friends = Top<MpFriendsScreen>();
    ASSERT_TRUE(friends);
    // Adding the friend goes through the online service, so the list is read once the requests
    // have settled.
    Settle();
    ASSERT_EQ(friends->Friends().size(), 1u);
    EXPECT_EQ(friends->Friends()[0].displayName, tag);
    // The service's friend entry is joined with the history: city "Port Alder" and name "Comets"
    // give the team line.
    EXPECT_EQ(ObjectTreeUtils::FindDeepChild(Find("FriendCell_0"), "TeamName")->property("text").toString(),
              "The Port Alder Comets")
        << "a friend of the history shows his team";
    EXPECT_FALSE(Find("EmptyView")->property("visible").toBool());
    scene.ScreenshotsInPlace("mp_friends");

    // His profile card, in visitor mode.
    ClickIn("FriendCell_0", "MenuButton");
    Pick(2);
    Settle();
    ASSERT_TRUE(friends->ProfilePopup());
    EXPECT_TRUE(friends->ProfilePopup()->FadeGroup->isVisible());
    EXPECT_EQ(friends->ProfilePopup()->user.gamerTag, tag);
    EXPECT_FALSE(friends->ProfilePopup()->RankNextProgressFrame->isVisible());
    scene.ScreenshotsInPlace("mp_friend_profile");
    friends->ProfilePopup()->Hide();
    scene.Advance(400);

    // Picking him goes back through the practice screen to the screen below.
    ClickIn("FriendCell_0", nullptr);
    scene.Advance(100);
    EXPECT_TRUE(BackOnTheHub());
    // A single screen on the stack shows that neither of the two was left behind under the hub.
    EXPECT_EQ(scene.stack.screens->Screens().size(), 1u);

    // Removed from a friends screen of his own.
    Open("MP/Profile/MpFriends");
    // The pointer is fetched anew, because the earlier friends screen was closed by the pick.
    friends = Top<MpFriendsScreen>();
    ASSERT_TRUE(friends);
    Settle();
    ClickIn("FriendCell_0", "MenuButton");
    Pick(1);
    Settle();
    EXPECT_TRUE(friends->Friends().empty());
    EXPECT_TRUE(Find("EmptyView")->property("visible").toBool());
}

TEST_F(MpFriendsScreensTest, TypedTagsAreCheckedTrimmedAndUpperCased) {
    LogIn();
    // This coach exists on the service but is not saved in the history, so the title of the recent
    // opponents stays hidden.
    const std::string other = AnotherCoach("typed-coach-5");
    Open("Mp/MpPractice");
    ASSERT_TRUE(Top<MpPracticeScreen>());
    EXPECT_FALSE(Find("FriendsTitle")->property("visible").toBool()) << "no recent opponents";

    // The user's own tag in lower case: it is recognised as his own only if the typed text is put
    // in upper case before the comparison.
    const QString own = QString::fromStdString(GamerTag()).toLower();
    struct Typed {
        QString text;
        const char* toast;
    };
    // "ABC12" has five characters and "  C0FFE5  " has six once trimmed. Both get the general
    // error, while the user's own tag has a message of its own.
    for (const Typed& typed :
         {Typed{"ABC12", "mp_gamer_tag_error"}, Typed{"  C0FFE5  ", "mp_gamer_tag_error"},
          Typed{QStringLiteral(" %1 ").arg(own), "mp_gamer_tag_error_same"}}) {
        Type("GamerTagField", typed.text);
        Click("ValidateFriendlyGameButton");
        scene.Advance(400);
        EXPECT_EQ(Toast(), Tr(typed.toast)) << typed.text.toStdString();
        EXPECT_TRUE(Top<MpPracticeScreen>());
        // Waits the toast out. The first two cases expect the same text, so one left on show would
        // let the second pass without a new message.
        scene.Advance(3500);
    }
    // A valid tag in lower case with blanks around it must be taken, which closes the practice
    // screen.
    Type("GamerTagField", QStringLiteral("  %1 ").arg(QString::fromStdString(other).toLower()));
    Click("ValidateFriendlyGameButton");
    EXPECT_TRUE(BackOnTheHub());
}

TEST_F(MpFriendsScreensTest, ACoachIsAddedByTheGamerTagTypedOnTheFriendsScreen) {
    LogIn();
    const std::string other = AnotherCoach("tagged-coach-3");
    Open("MP/Profile/MpFriends");
    auto* friends = Top<MpFriendsScreen>();
    ASSERT_TRUE(friends);
    Settle();
    EXPECT_TRUE(Find("EmptyView")->property("visible").toBool());

    Click("AddFriendButton");
    scene.Advance(400);
    EXPECT_TRUE(Find("AddFriendSheet")->property("visible").toBool());
    scene.ScreenshotsInPlace("mp_friends_add");
    const QString own = QString::fromStdString(GamerTag()).toLower();
    struct Typed {
        QString text;
        const char* toast;
    };
    // "C0FFEE33" is too long with eight characters, as "ABC12" is too short with five. The tags in
    // use have seven, as "B0B0B0B" in the practice tiers does.
    for (const Typed& typed : {Typed{"ABC12", "mp_gamer_tag_error"}, Typed{"C0FFEE33", "mp_gamer_tag_error"},
                               Typed{QStringLiteral(" %1 ").arg(own), "mp_gamer_tag_error_same"}}) {
        Type("AddFriendTagField", typed.text);
        Click("ValidateAddFriendButton");
        scene.Advance(400);
        EXPECT_EQ(Toast(), Tr(typed.toast)) << typed.text.toStdString();
        // A refused tag must leave the list as it was, not just show its message.
        EXPECT_TRUE(friends->Friends().empty());
        scene.Advance(3500);
    }
    Type("AddFriendTagField", QStringLiteral("  %1 ").arg(QString::fromStdString(other).toLower()));
    Click("ValidateAddFriendButton");
    // The new friend arrives with the service's answer, so the scene runs until the list has an
    // entry, then settles before the rows are read.
    scene.RunUntil([&] { return !friends->Friends().empty(); });
    Settle();
    ASSERT_EQ(friends->Friends().size(), 1u);
    // Compared with the tag as the service gave it, so the blanks and the lower case typed above
    // must be gone.
    EXPECT_EQ(MpFriendsScreen::GetFriendDisplayLabel(friends->Friends().front()), other);
    EXPECT_FALSE(Find("EmptyView")->property("visible").toBool());
}

TEST_F(MpFriendsScreensTest, APracticeTierReturnsItsOpponentAndATierWithoutOneStays) {
    LogIn();
    // Both tiers are set before the screen opens: bronze has no opponent and platinium has one.
    SetTitleData("mp_practice_bronze", "");
    SetTitleData("mp_practice_platinium", "B0B0B0B");
    Open("Mp/MpPractice");
    Click("PracticeGameTab");
    scene.Advance(400);
    EXPECT_TRUE(Find("PracticeGameCanvas")->property("visible").toBool());
    EXPECT_FALSE(Find("FriendlyGameCanvas")->property("visible").toBool());
    scene.ScreenshotsInPlace("mp_practice_tiers");
    // An index far past the tiers clicked here still gives the platinium key instead of failing.
    EXPECT_STREQ(MpPracticeScreen::PracticeKey(7), "mp_practice_platinium");

    Click("PracticeTier0");
    EXPECT_TRUE(Top<MpPracticeScreen>()) << "no bronze opponent in the title data";
    // Stops the test if the screen has closed, because the next click needs its tier buttons.
    ASSERT_TRUE(Top<MpPracticeScreen>());
    Click("PracticeTier3");
    EXPECT_TRUE(BackOnTheHub());
}

} // namespace
} // namespace xb::test
