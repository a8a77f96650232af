// A franchise player's first days, driven through the app's own window from
// a clean data folder: a new career whose player starts in college at a
// random club, the college cup and its draft show to the summary, then the
// player's hub, where he buys and wears an item, signs a sponsor, looks at
// his badges and plays a home-run contest with the sponsor's friend.

#include "careers/MyPlayerEngine.h"
#include "careers/MyPlayerMetadata.h"
#include "model/TimeUtils.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/MyPlayerCollegeCup.h"
#include "sports/baseball/WorldCupEngine.h"
#include "state/DataContainer.h"
#include "store/DataSaver.h"
#include "ui/AppRoadFixture.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/GamePopup.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/UiEnvironment.h"
#include "ui/hub/NextGameScreen.h"
#include "ui/myplayer/MyFranchisePlayerCreateScreen.h"
#include "ui/myplayer/MyFranchisePlayerScreen.h"
#include "ui/myplayer/MyPlayerBadgesScreen.h"
#include "ui/myplayer/MyPlayerCollegeCupScreen.h"
#include "ui/myplayer/MyPlayerFriendsScreen.h"
#include "ui/myplayer/MyPlayerItemsStoreScreen.h"
#include "ui/myplayer/MyPlayerMyShoesScreen.h"
#include "ui/season/GameScoreScreen.h"
#include "ui/start/SceneStart.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::STORE_DAY;
using test::TestClock;

// One long test runs on this fixture, with the app's real window on one side and the saved career
// on the other. Clicks and keys go in through the window, TestClock moves the screens on, and
// Saved reads back what each step left in the slot. The stages depend on one another: the player
// drafted in the cup is the one who later buys, signs and plays.
class MyPlayerCollegeJourneyTest : public ::testing::Test {
protected:
    // The clock, the cup and the franchise record are global and outlive the fixture. The empty
    // function takes away the fixed day the test sets, which would otherwise hold for whatever
    // runs next.
    ~MyPlayerCollegeJourneyTest() override {
        TimeUtils::SetClock({});
        WorldCupEngine::GetInstance().DeleteWorldCup();
        WorldCupEngine::GetInstance().RestartGame();
        MyPlayerEngine::GetInstance().RestartGame();
    }

    QString Text(const char* name) const {
        QObject* item = app.Find(name);
        return item ? item->property("text").toString() : QString();
    }
    // Sends Escape as a user would press it, to the window and not to a screen. sendEvent delivers
    // before it returns and does not take ownership, so events on the stack are fine; the clock
    // then gives the closing screen its time.
    void PressBack() const {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(app.window, &press);
        QCoreApplication::sendEvent(app.window, &release);
        TestClock::Instance().Advance(400);
    }
    // Takes the light look first, then the dark, so "journey_store" gives journey_store_light.png
    // and journey_store_dark.png. It ends in the light look again, so the steps after it do not
    // depend on whether pictures were taken.
    void Shots(const std::string& name) const {
        for (const bool dark : {false, true}) {
            UiEnvironment::Instance().SetDarkModeEnabled(dark);
            TestClock::Instance().Advance(400);
            app.Screenshot(name + (dark ? "_dark.png" : "_light.png"));
        }
        UiEnvironment::Instance().SetDarkModeEnabled(false);
        TestClock::Instance().Advance(400);
    }
    // The career as the slot holds it, read anew.
    static std::shared_ptr<MyFranchisePlayer> Saved() {
        auto& saver = DataContainer::Instance().DataSaver;
        // Saves may still be pending when a click returns, and loading too soon could read the
        // career as it was before the step. The cast gives null for another kind of saver, and the
        // wait is then skipped.
        if (auto* files = dynamic_cast<DataSaver*>(saver.get())) files->WaitForPendingSaves();
        return saver->Load<MyFranchisePlayer>(MyPlayerEngine::PREFS_MY_FRANCHISE);
    }
    // Null when the top screen is of another type, which lets the same call serve as a question
    // and as an assertion.
    template <class T> T* Top() const { return dynamic_cast<T*>(app.screens->CurrentScreen()); }

    test::AppRoad app;
};

TEST_F(MyPlayerCollegeJourneyTest, FromCollegeAtARandomClubToTheHubsShopsSponsorBadgesAndAContest) {
    app.OpenCreation();
    app.Click("CityCell_Portland");
    app.Type("TeamNameInput", QStringLiteral("Comets"));
    app.Type("CoachNameInput", QStringLiteral("Ada Marsh"));
    app.Click("ForceMyPlayerButton");
    app.Click("ConfigureValidateButton");
    app.Click("ValidateButton");
    // Two things are awaited in turn: the hub's route, with up to 20000 ms for the new career to
    // be made, and then the player's creation screen, which opens on top of it.
    ASSERT_TRUE(app.WaitForScreen(SceneStart::HUB_ROUTE, 20000));
    TestClock::Instance().Advance(400);
    ASSERT_TRUE(app.IsOnTop<MyFranchisePlayerCreateScreen>());

    // A shortstop, to be able to swing in the contest, starting in college.
    app.Click("IntroButton");
    app.Click("PositionButton_SS");
    app.Click("PositionValidateButton");
    app.Type("NameField", QStringLiteral("Rafa Ortiz"));
    app.Click("RandomTeamToggle");
    app.Click("NameValidateButton");
    const auto record = MyPlayerEngine::GetInstance().GetPlayer();
    ASSERT_TRUE(record);
    // Both ids are copied now, before the cup, so that the player can be found later at the club
    // in the live season and again in the saved one.
    const std::string playerId = record->PlayerId;
    const std::string clubId = DataContainer::Instance().getPlayerTeamId();
    // The same button name is tapped for four steps in a row, and only after the last is the cup
    // expected on top.
    app.Click("CollegeButton0");
    app.Click("CollegeButton0");
    app.Click("CollegeButton0");
    app.Click("CollegeButton0");

    auto* cup = Top<MyPlayerCollegeCupScreen>();
    ASSERT_TRUE(cup) << "a college start goes on to the college cup";
    ASSERT_EQ(cup->CurrentPage(), MyPlayerCollegeCupScreen::START);
    app.Click("ReadyToStartButton");
    ASSERT_EQ(cup->CurrentPage(), MyPlayerCollegeCupScreen::GAME_DAY);
    Shots("journey_college_cup");
    // Five days at most, so a cup that never ends fails at the assertion below instead of hanging
    // the test.
    for (int day = 0; day < 5 && cup->CurrentPage() != MyPlayerCollegeCupScreen::CHAMPION; ++day) {
        app.Click("PlayNextGameButton");
        TestClock::Instance().Advance(100);
        // Only a day with a game of his university brings the score screen; otherwise the cup is
        // already on top and Escape would leave it.
        if (Top<GameScoreScreen>()) PressBack();
        ASSERT_EQ(Top<MyPlayerCollegeCupScreen>(), cup);
    }
    ASSERT_EQ(cup->CurrentPage(), MyPlayerCollegeCupScreen::CHAMPION);
    // Pick and outcome are read before the finish button, which closes the cup; the saved career
    // and the saved season are compared with them further down.
    const int pick = cup->DraftPick();
    const bool isChampion = cup->Cup()->IsPlayerTeamChampion();

    app.Click("FinishCupButton");
    ASSERT_EQ(cup->CurrentPage(), MyPlayerCollegeCupScreen::DRAFT);
    // One pick of the show for each turn, until the user's club is on the clock or 40 turns have
    // gone by.
    for (int turn = 0; turn < 40 && !cup->DraftEndButton->isVisible(); ++turn)
        TestClock::Instance().Advance(cup->DraftRoundWaitingTimeMs);
    ASSERT_TRUE(cup->DraftEndButton->isVisible());
    Shots("journey_draft_show");
    app.Click("DraftEndButton");
    ASSERT_EQ(cup->CurrentPage(), MyPlayerCollegeCupScreen::SUMMARY);
    TestClock::Instance().Advance(MyPlayerCollegeCupScreen::SUMMARY_DURATION_MS);
    ASSERT_TRUE(app.IsOnTop<NextGameScreen>()) << "the summary hands the career to the season hub";

    auto saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->HasSelectedCollegeIntro);
    EXPECT_TRUE(saved->HasPlayedCollegeIntro);
    EXPECT_EQ(saved->HasWonCollegeCup, isChampion);
    // This is the season in memory. The stored one is loaded separately below, so a draft that was
    // made but never saved would show up as a difference between the two.
    const auto season = BaseballDataContainer::Instance()->GetSeason();
    ASSERT_TRUE(season);
    const auto club = season->GetBaseballTeamById(clubId);
    ASSERT_TRUE(club);
    const auto me = club->getPlayerById(playerId);
    ASSERT_TRUE(me) << "drafted by the club the career runs";
    EXPECT_GE(pick, isChampion ? 1 : MyPlayerCollegeCup::LOSER_FIRST_PICK);
    // The upper end depends on the outcome: the champion's limit is a constant, the loser's is the
    // number of clubs less one.
    EXPECT_LE(pick, isChampion ? MyPlayerCollegeCup::CHAMPION_LAST_PICK
                               : static_cast<int>(season->ListTeams.size()) - 1);
    // Loaded straight from the saver without another wait: Saved has just let the pending writes
    // finish, and only reads have happened since.
    const auto storedSeason =
        DataContainer::Instance().DataSaver->Load<BaseballSeason>(BaseballDataContainer::PREFS_SEASON);
    ASSERT_TRUE(storedSeason);
    const auto storedClub = storedSeason->GetBaseballTeamById(clubId);
    ASSERT_TRUE(storedClub);
    const auto drafted = storedClub->getPlayerById(playerId);
    ASSERT_TRUE(drafted) << "the saved season has him at his club";
    EXPECT_EQ(drafted->DraftRound, 1);
    EXPECT_EQ(drafted->DraftPick, pick);

    // The college start leaves too few points for any item: the season's
    // first games would bring the rest.
    EXPECT_GT(saved->FranchisePoints, 0);
    // Set on the engine's live record, which the store spends from, and not on the loaded copy.
    // The amount covers both purchases and makes the sum easy to follow: an item at 120000 would
    // leave 380000.
    MyPlayerEngine::GetInstance().GetPlayer()->FranchisePoints = 500000;
    // From here on the app's time stands at one fixed day, so that what depends on the date does
    // not change with the day the test is run.
    TimeUtils::SetClock([] { return STORE_DAY; });

    // The player's hub, and the item store it opens while the locker is empty.
    app.Click("MyFranchisePlayerButton");
    ASSERT_TRUE(app.IsOnTop<MyFranchisePlayerScreen>());
    EXPECT_EQ(Text("PlayerName"), QString::fromStdString(me->Name));
    app.Click("ItemsButton");
    ASSERT_TRUE(app.IsOnTop<MyPlayerItemsStoreScreen>());
    Shots("journey_store");
    // Names and deal are read before the purchase, because buying closes the store and its cells
    // with it.
    const std::string firstName = app.Find("StoreItem0")->property("name").toString().toStdString();
    const bool firstHasDeal = app.Find("StoreItem0")->property("hasDeal").toBool();
    const std::string secondName = app.Find("StoreItem1")->property("name").toString().toStdString();
    app.Click("StoreItem0");
    app.Click("DetailsBuyButton");
    ASSERT_TRUE(app.IsOnTop<MyFranchisePlayerScreen>()) << "the purchase closes the store";
    saved = Saved();
    ASSERT_EQ(saved->ListOwnedItems.size(), 1u);
    const MyPlayerItem* first = MyPlayerEngine::GetInstance().GetItemMeta(saved->ListOwnedItems.front());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Name, firstName);
    // The price depends on whether the item had a deal when it was bought, so the flag read from
    // the cell goes into the calculation.
    EXPECT_EQ(saved->FranchisePoints, 500000 - first->GetPrice(firstHasDeal));
    // The first item is worn as soon as it is bought; the second, below, is not.
    EXPECT_EQ(saved->CurrentItemId, first->Id);

    // A second item from the locker's shop, then worn from the locker.
    app.Click("ItemsButton");
    // The same button led to the store before. Now that an item is owned it opens the locker, and
    // the store is one tap further.
    ASSERT_TRUE(app.IsOnTop<MyPlayerMyShoesScreen>());
    app.Click("ShopButton");
    ASSERT_TRUE(app.IsOnTop<MyPlayerItemsStoreScreen>());
    TestClock::Instance().Advance(4000);
    app.Click("StoreItem1");
    app.Click("DetailsBuyButton");
    saved = Saved();
    ASSERT_EQ(saved->ListOwnedItems.size(), 2u) << secondName << ": " << app.ShownToast().toStdString() << " on " << app.CurrentRoute();
    EXPECT_EQ(saved->CurrentItemId, first->Id) << "a later item waits in the locker";
    // Back is pressed only if the purchase did not already lead to the player's hub, since Escape
    // on the hub itself would leave it.
    if (!app.IsOnTop<MyFranchisePlayerScreen>()) PressBack();
    app.Click("ItemsButton");
    ASSERT_TRUE(app.IsOnTop<MyPlayerMyShoesScreen>());
    ASSERT_EQ(app.Find("LockerItem1")->property("name").toString().toStdString(), secondName);
    app.Click("LockerItem1");
    // Two readings are compared: a fresh one for the item worn now, and the earlier one, whose
    // last owned item is the second purchase.
    EXPECT_EQ(Saved()->CurrentItemId, saved->ListOwnedItems.back()) << "worn once tapped";
    PressBack();
    ASSERT_TRUE(app.IsOnTop<MyFranchisePlayerScreen>());

    // The first sponsor, who opens after a game of the season and brings a
    // friend of his own.
    me->SeasonGames = 1;
    // The sponsor comes from the metadata, so the button's name, the signed id and the friend
    // expected below all follow from the same entry.
    const MyPlayerSponsor& sponsor = MyPlayerEngine::GetInstance().Metadata().ListSponsors.front();
    app.Click("SponsorsButton");
    app.Click(("Sponsor_" + sponsor.Id).c_str());
    ASSERT_TRUE(app.IsOnTop<MyFranchisePlayerScreen>()) << app.ShownToast().toStdString();
    saved = Saved();
    EXPECT_EQ(saved->SponsorId, sponsor.Id);
    // The whole list is compared, so the sponsor's friend must be there and nobody else.
    EXPECT_EQ(saved->ListFriendsId, std::vector<std::string>{sponsor.SigningNewFriendId});

    app.Click("BadgesButton");
    ASSERT_TRUE(app.IsOnTop<MyPlayerBadgesScreen>());
    // The slash is part of the comparison: with 1 badge unlocked, "1/" must open the label, and a
    // label starting with "12/" would not pass.
    EXPECT_TRUE(Text("BadgesCountLabel").startsWith(QString::number(saved->ListUnlockedBadges.size()) + "/"))
        << Text("BadgesCountLabel").toStdString();
    PressBack();
    ASSERT_TRUE(app.IsOnTop<MyFranchisePlayerScreen>());

    // A home-run contest with the sponsor's friend.
    app.Click("FriendsButton");
    auto* friends = Top<MyPlayerFriendsScreen>();
    ASSERT_TRUE(friends);
    QObject* cell = app.Find("FriendCell0");
    ASSERT_TRUE(cell);
    // The button is searched for inside this cell, so that the tap lands on the first friend and
    // not on another cell's button.
    test::Scene::Click(ObjectTreeUtils::FindDeepChild(cell, QStringLiteral("CellButton")));
    TestClock::Instance().Advance(400);
    app.Click("AskForGameButton");
    const auto rows = friends->ActionsPicker->Content->childItems();
    // The row is picked by its position in the list, so the list must be longer than that index
    // before it is used.
    ASSERT_GT(rows.size(), MyPlayerFriendsScreen::HOME_RUN_CONTEST);
    test::Scene::Click(rows[MyPlayerFriendsScreen::HOME_RUN_CONTEST]);
    TestClock::Instance().Advance(400);
    ASSERT_TRUE(friends->GamePopup->FadeGroup->isVisible());
    Shots("journey_contest");
    // The contest runs for its full time with no further input, and the close button is expected
    // only at its end.
    TestClock::Instance().Advance(MyPlayerFriendsScreen::GAME_DURATION_MS);
    EXPECT_TRUE(app.Item("CloseGameButton")->isVisible());
    saved = Saved();
    EXPECT_TRUE(saved->HasDoneActivityToday);
    // Winning is left to chance, so the sum is checked: exactly one game has been counted, as a
    // win or as a loss.
    EXPECT_EQ(saved->FriendGameWins + saved->FriendGameLoses, 1);
}

} // namespace
} // namespace xb
