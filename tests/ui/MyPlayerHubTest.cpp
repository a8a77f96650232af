// The franchise player's hub, opened from the season hub of a franchise-player
// career: what it shows of the player, rating upgrades, the new season's
// contract, the strategy picker, a legend bought with franchise points,
// retirement's conditions, the famous fans, and the refusals while the
// user's game is unfinished or the career is missing.

#include "careers/MyPlayerEngine.h"
#include "careers/MyPlayerMetadata.h"
#include "model/DotNetFormat.h"
#include "model/Strings.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballGame.h"
#include "sports/baseball/BaseballPitcher.h"
#include "state/DataContainer.h"
#include "ui/HubCareer.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/hub/NextGameScreen.h"
#include "ui/myplayer/MyFranchisePlayerScreen.h"
#include "ui/myplayer/MyPlayerManagerTalkScreen.h"
#include "ui/player/PlayerArrivalScreen.h"

#include <QQuickItem>
#include <algorithm>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;

using test::Tr;

// Drives the franchise player's hub by tapping through the season hub and compares three views of
// one career: the texts on screen, the live record held by the engine, and what the saver loads
// back. A fixture test first calls CreateCareer, usually writes the record's fields, then calls
// OpenHub, so that the screen is built from the prepared values. The engine, the data containers
// and the profile are reached through singletons and are shared with the scene, so a change made
// by a test acts on the running screens. The destructor clears the current game and resets the
// engine for the next test.
class MyPlayerHubTest : public ::testing::Test {
protected:
    // The mode flag is raised once the scene exists but before it settles, so the settled season
    // hub belongs to a franchise-player career and offers the button that OpenHub taps.
    MyPlayerHubTest() : scene(career) {
        career.season->SeasonConfig->IsMyFranchisePlayerMode = true;
        scene.Settle();
    }
    // Both singletons outlive the fixture, so a game left by StartTheUsersGame or a career left by
    // CreateCareer would otherwise show up in the next test. The body runs before the members are
    // destroyed, so the career and its saver still exist here.
    ~MyPlayerHubTest() override {
        BaseballDataContainer::Instance()->SaveCurrentGame(nullptr);
        MyPlayerEngine::GetInstance().RestartGame();
    }

    // The career of the user's first batter (or first pitcher).
    MyFranchisePlayer& CreateCareer(bool isPitcher = false) {
        auto& team = career.UserTeam();
        // Both arms are cast to the base pointer because a conditional needs one common type. Each
        // list must hold at least one player, since front() on an empty list is undefined.
        me = isPitcher ? std::static_pointer_cast<BaseballPlayer>(team.listPitchers.front())
                       : std::static_pointer_cast<BaseballPlayer>(team.listBatters.front());
        me->IsMyFranchisePlayer = true;
        MyPlayerEngine::GetInstance().CreateFranchisePlayer(*me, false, false);
        return Record();
    }
    // Returns the engine's own record by reference, so a field written by a test counts at once
    // for an open hub. The pointer is not checked, so CreateCareer has to come first.
    MyFranchisePlayer& Record() { return *MyPlayerEngine::GetInstance().GetPlayer(); }
    // Must be called from the season hub, where the button is. The cast gives null when another
    // screen is on top, which is why callers assert the result before going on.
    MyFranchisePlayerScreen* OpenHub() {
        Tap("MyFranchisePlayerButton", 600);
        return qobject_cast<MyFranchisePlayerScreen*>(scene.Top());
    }
    // The click alone proves nothing yet: time has to pass for popups, toasts and screen changes
    // to take place. The default of 400 ms serves taps within a screen, while most taps that
    // change the screen pass 600.
    void Tap(const char* name, int settleMs = 400) {
        scene.Click(name);
        scene.Advance(settleMs);
    }
    // The record as the slot holds it now.
    std::shared_ptr<MyFranchisePlayer> StoredRecord() {
        // Saves can still be pending after a tap, so the load waits for them; without that it
        // could return the record as it was before the change.
        career.saver->WaitForPendingSaves();
        return career.saver->Load<MyFranchisePlayer>(MyPlayerEngine::PREFS_MY_FRANCHISE);
    }
    std::shared_ptr<BaseballSeason> StoredSeason() {
        career.saver->WaitForPendingSaves();
        return career.saver->Load<BaseballSeason>(BaseballDataContainer::PREFS_SEASON);
    }
    // The game is never played. Its mere presence as the current game is what makes the hub answer
    // with the game-in-progress refusal.
    void StartTheUsersGame() {
        BaseballDataContainer::Instance()->SaveCurrentGame(
            std::make_shared<BaseballGame>(career.season->ListTeams[0], career.season->ListTeams[1]));
    }
    // Gives null when the content item is missing or the index is past the last row, so with three
    // rows index 3 yields null instead of reading outside the list.
    QQuickItem* PickerRow(const char* content, int index) {
        auto* list = qobject_cast<QQuickItem*>(scene.Find(content));
        return list && index < list->childItems().size() ? list->childItems()[index] : nullptr;
    }
    // The texts of the picker's rows, in order.
    QStringList PickerRows(QQuickItem* list) {
        // The first text found beneath a row stands for that row and the search stops there. A row
        // without any text adds nothing, so the result can be shorter than the list.
        QStringList rows;
        for (QQuickItem* row : list->childItems())
            for (QObject* child : row->findChildren<QObject*>())
                if (child->inherits("QQuickText")) {
                    rows.append(child->property("text").toString());
                    break;
                }
        return rows;
    }

    // The popup object can exist while it is hidden, so finding it is not enough: the visible
    // property of its FadeGroup decides. A missing popup or group counts as not shown.
    bool IsTradePopupShown() {
        auto* popup = scene.Find("AskForTradePopup");
        auto* group = popup ? ObjectTreeUtils::FindDeepChild(popup, QStringLiteral("FadeGroup")) : nullptr;
        return group && group->property("visible").toBool();
    }
    // The button is looked up beneath the trade popup because other popups use the same button
    // name. The search then runs until its waiting view is gone, so the caller checks a finished
    // result.
    void ConfirmTrade() {
        test::Scene::Click(ObjectTreeUtils::FindDeepChild(scene.Find("AskForTradePopup"), QStringLiteral("ConfirmButton")));
        scene.RunUntil([&] { return !scene.IsShown("TradeSearchWait"); });
    }

    // Declared before the scene on purpose of order: members are built in declaration order and
    // the scene takes the career in its constructor. They are destroyed in reverse, so the scene
    // goes first.
    HubCareer career;
    HubScene scene;
    // The roster's own player object, shared with the season. It is null until CreateCareer has
    // run.
    std::shared_ptr<BaseballPlayer> me;
};

TEST_F(MyPlayerHubTest, TheHubShowsTheBatterAndRaisesARatingForFranchisePoints) {
    auto& record = CreateCareer();
    record.Stat1 = 40;
    record.FranchisePoints = 50000;
    auto* hub = OpenHub();
    ASSERT_TRUE(hub);
    EXPECT_EQ(scene.Text("PlayerName"), QString::fromStdString(me->Name));
    // The expected score comes from the engine with the same season, player and record, so this
    // checks what the label shows and not the scoring rule itself.
    const int score = MyPlayerEngine::GetInstance().GetCareerScore(*career.season, *me, record);
    EXPECT_EQ(scene.Text("PlayerPosition"), Tr("my_player_end_score_formatter", {score}));
    EXPECT_EQ(scene.Text("RatingValue0"), QStringLiteral("40"));
    EXPECT_EQ(scene.Text("RatingLabel0"), QStringLiteral("Contact"));
    EXPECT_EQ(scene.Text("CurrencyLabel"), QStringLiteral("50000"));
    EXPECT_EQ(scene.Text("AvgValue"), QStringLiteral("0.000"));
    EXPECT_EQ(scene.Text("StealsValue"), QStringLiteral("0%"));
    EXPECT_EQ(scene.Text("CoachScoreLabel"), QStringLiteral("-")) << "no game played yet";
    EXPECT_EQ(scene.Text("SponsorTitle"), Tr("my_player_sponsors_none"));
    EXPECT_EQ(scene.Text("ItemsButtonText"), Tr("my_player_items_shop_short"));
    EXPECT_TRUE(scene.IsShown("BadgesEmpty"));
    EXPECT_FALSE(scene.IsShown("FriendsButton"));
    EXPECT_TRUE(scene.IsShown("StrategyButton"));
    EXPECT_FALSE(scene.IsShown("LeaderboardsButton"));
    // The circle needs time to reach its value, so the fill is read after a further wait: a rating
    // of 40 out of 100 fills 0.40 of it.
    scene.Advance(600);
    EXPECT_NEAR(scene.Find("RatingCircle0")->property("fillAmount").toDouble(), 0.40, 1e-6);
    scene.ScreenshotsInPlace("my_player_hub", 1200, [hub] { hub->UpdateUi(); });
    scene.Find("HubScroll")->setProperty("contentY", 600);
    scene.ScreenshotsInPlace("my_player_hub_doors");
    scene.Find("HubScroll")->setProperty("contentY", 0);

    Tap("CoachScoreButton");
    EXPECT_EQ(scene.stack.ShownToast(), Tr("my_player_approval_coach_hint"));

    const auto& metadata = MyPlayerEngine::GetInstance().Metadata();
    // The first argument is the rating's index from zero, so 0 means Stat1, and the second is the
    // number of points to buy. Both prices are taken before the purchase so that the expected
    // balance does not depend on the raised record.
    const int priceOfOne = record.GetUpgradePrice(0, 1, metadata);
    const int priceOfFive = record.GetUpgradePrice(0, 5, metadata);
    Tap("UpgradeStatButton0");
    // The popup starts with a quantity of one, hence 40 to 41. Choosing five only changes the
    // preview to 45; the record stays as it is until UpgradeButton is tapped.
    ASSERT_TRUE(scene.IsShown("UpgradeHint"));
    EXPECT_EQ(scene.Text("UpgradeCurrentSkillLevel"), QStringLiteral("40"));
    EXPECT_EQ(scene.Text("UpgradeNextSkillLevel"), QStringLiteral("41"));
    EXPECT_EQ(scene.Text("UpgradeHint"), Tr("my_player_upgrade_hint", {1, priceOfOne}));
    Tap("UpgradeQuantity5");
    EXPECT_EQ(scene.Text("UpgradeNextSkillLevel"), QStringLiteral("45"));
    EXPECT_EQ(scene.Text("UpgradeHint"), Tr("my_player_upgrade_hint", {5, priceOfFive}));
    EXPECT_TRUE(scene.Find("UpgradeButton")->property("enabled").toBool());
    scene.ScreenshotsInPlace("my_player_hub_upgrade");
    Tap("UpgradeButton");
    EXPECT_FALSE(scene.IsShown("UpgradeHint"));
    EXPECT_EQ(record.Stat1, 45);
    EXPECT_EQ(record.FranchisePoints, 50000 - priceOfFive);
    EXPECT_EQ(scene.Text("RatingValue0"), QStringLiteral("45"));
    EXPECT_EQ(StoredRecord()->Stat1, 45);
    EXPECT_EQ(career.analytics->Count("EVENT_MY_PLAYER_TRAIN"), 1);
    EXPECT_EQ(career.analytics->Count("EVENT_MY_PLAYER_TRAIN_DIX_4"), 0) << "still in the forties";

    // A second purchase of five takes the rating from 45 to 50 and so into a new ten, which counts
    // the event ending in 5 once. The step from 40 to 45 stayed within its ten and counted none.
    Tap("UpgradeStatButton0");
    Tap("UpgradeQuantity5");
    Tap("UpgradeButton");
    EXPECT_EQ(record.Stat1, 50);
    EXPECT_EQ(career.analytics->Count("EVENT_MY_PLAYER_TRAIN_DIX_5"), 1);
}

TEST_F(MyPlayerHubTest, ThePanelsShowTheSponsorTheGearTheLastBadgeAndTheFriends) {
    auto& record = CreateCareer();
    const auto& metadata = MyPlayerEngine::GetInstance().Metadata();
    ASSERT_FALSE(metadata.ListSponsors.empty());
    ASSERT_FALSE(metadata.MyPlayerItems.ListItems.empty());
    ASSERT_FALSE(metadata.BadgesCategories.ListCategories.empty());
    ASSERT_FALSE(metadata.ListFriends.empty());
    const auto& sponsor = metadata.ListSponsors.front();
    // The item must raise the first rating, because the check further down reads its bonus from
    // BonusLabel0 in the form "+n".
    const auto item = std::find_if(metadata.MyPlayerItems.ListItems.begin(), metadata.MyPlayerItems.ListItems.end(),
                                   [](const MyPlayerItem& i) { return i.Stat1Bonus > 0; });
    ASSERT_NE(item, metadata.MyPlayerItems.ListItems.end());
    const auto& badge = metadata.BadgesCategories.ListCategories.front().ListBadges.front();
    // All of this is written before the hub opens, so the panels have to show it on first display,
    // without a refresh.
    record.SponsorId = sponsor.Id;
    record.ListOwnedItems = {item->Id};
    record.CurrentItemId = item->Id;
    record.UnlockBadge(badge.Id);
    record.AddFriend(metadata.ListFriends.front().Id);
    record.HasNewMessages = true;
    record.FollowersCount = 12500;
    // Portraits are looked up by player id. With an entry for him the hub shows the avatar
    // container and hides the team logo.
    DataContainer::Instance().GetPlayerAvatars()[me->Id] = "default/npc_portrait_male_3";
    ASSERT_TRUE(OpenHub());
    EXPECT_TRUE(scene.IsShown("AvatarContainer"));
    EXPECT_FALSE(scene.IsShown("TeamLogo")) << "the portrait takes the crest's place";
    EXPECT_EQ(scene.Text("SponsorTitle"), QString::fromStdString(sponsor.Name));
    EXPECT_EQ(scene.Text("SponsorsButtonText"), Tr("my_player_sponsors_my_see"));
    EXPECT_EQ(scene.Text("ItemsTitle"), QString::fromStdString(item->Name));
    EXPECT_EQ(scene.Text("ItemsHint"), Tr("my_player_items_my_selected"));
    EXPECT_EQ(scene.Text("BonusLabel0"), QStringLiteral("+%1").arg(item->Stat1Bonus));
    EXPECT_TRUE(scene.IsShown("LastUnlockedBadge"));
    EXPECT_FALSE(scene.IsShown("BadgesEmpty"));
    EXPECT_EQ(scene.Find("LastUnlockedBadgeCell")->property("badgeName").toString(), QString::fromStdString(badge.Name));
    EXPECT_TRUE(scene.IsShown("FriendsButton"));
    // The mark after the button's text stands for the unread messages set through HasNewMessages
    // above.
    EXPECT_EQ(scene.Text("FriendsButtonText"), Tr("my_player_friends") + " (*)");
    EXPECT_EQ(scene.Text("FollowersValue"), QString::fromStdString(Strings::formatLargeNumber(12500)));
    scene.ScreenshotsInPlace("my_player_hub_portrait");
    scene.Find("HubScroll")->setProperty("contentY", 500);
    scene.ScreenshotsInPlace("my_player_hub_panels");
}

TEST_F(MyPlayerHubTest, TheDoorsOpenTheCardTheSkillsAndTheHelp) {
    CreateCareer();
    ASSERT_TRUE(OpenHub());
    for (const char* door : {"PlayerCardButton", "SkillsButton", "HelpButton"}) {
        SCOPED_TRACE(door);
        Tap(door, 600);
        // A door passes when the hub is no longer on top after the tap and is on top again after
        // going back; which screen opened is not checked.
        EXPECT_FALSE(qobject_cast<MyFranchisePlayerScreen*>(scene.Top()));
        Tap("BackButton", 600);
        EXPECT_TRUE(qobject_cast<MyFranchisePlayerScreen*>(scene.Top()));
    }
    EXPECT_EQ(career.analytics->Count("EVENT_MY_PLAYER_HELP"), 1);
    // The game starts only after the loop, because the same skills door had to open there first.
    // With the game in place the tap leaves the hub on top.
    StartTheUsersGame();
    Tap("SkillsButton", 600);
    EXPECT_TRUE(qobject_cast<MyFranchisePlayerScreen*>(scene.Top())) << "no skills during the user's game";
}

TEST_F(MyPlayerHubTest, AnUpgradeStopsAtNinetyNineAndNeedsThePrice) {
    auto& record = CreateCareer();
    // Three ratings cover three situations: one at the cap, one a single point below it, and one
    // far from it that the empty balance cannot pay for.
    record.Stat1 = 99;
    record.Stat2 = 98;
    record.Stat3 = 10;
    record.FranchisePoints = 0;
    ASSERT_TRUE(OpenHub());

    Tap("UpgradeStatButton0");
    EXPECT_FALSE(scene.IsShown("UpgradeHint")) << "a rating of 99 offers no upgrade";

    Tap("UpgradeStatButton1");
    ASSERT_TRUE(scene.IsShown("UpgradeHint"));
    // Ten points on top of 98 would make 108, so the quantity is cut to the one point left below
    // the cap. The hint and the price therefore speak of one point, not ten.
    Tap("UpgradeQuantity10");
    EXPECT_EQ(scene.Text("UpgradeNextSkillLevel"), QStringLiteral("99"));
    const int price = record.GetUpgradePrice(1, 1, MyPlayerEngine::GetInstance().Metadata());
    EXPECT_EQ(scene.Text("UpgradeHint"), Tr("my_player_upgrade_hint", {1, price}));
    EXPECT_FALSE(scene.Find("UpgradeButton")->property("enabled").toBool());
    Tap("UpgradeCancelButton");
    EXPECT_FALSE(scene.IsShown("UpgradeHint"));
    EXPECT_EQ(record.Stat2, 98);

    // A tap on the disabled button pays nothing and raises nothing.
    Tap("UpgradeStatButton2");
    Tap("UpgradeButton");
    EXPECT_EQ(record.Stat3, 10);
    EXPECT_EQ(record.FranchisePoints, 0);
}

TEST_F(MyPlayerHubTest, ANewSeasonsContractIsSignedOnEnteringTheHub) {
    // The last price decides the path. At 100 it lies below the 132 he could ask for, so talks are
    // shown; at 132 it already matches that sum, so the contract is signed on entry.
    struct Case {
        int lastPrice;
        bool showsTalks;
    };
    // Ratings of 1 give the lowest raise factor: 120 proposed, 132 asked.
    for (const Case& c : {Case{100, true}, Case{132, false}}) {
        SCOPED_TRACE(c.lastPrice);
        auto& record = CreateCareer();
        record.HasToNegotiateContract = true;
        record.LastNegotiatedContractPrice = c.lastPrice;
        record.FranchisePoints = 1000;
        // Read before the hub opens, since opening it can already sign the contract and change the
        // record.
        const int proposed = MyPlayerEngine::GetInstance().GetProposedContractAmount();
        ASSERT_TRUE(OpenHub());
        EXPECT_EQ(scene.IsShown("ContractRaiseText"), c.showsTalks);
        if (c.showsTalks) {
            // 132 is the proposed 120 raised by a factor of 0.10, and 79 is the chance in percent
            // that RaiseChancePercent gives for that factor.
            EXPECT_EQ(scene.Text("ContractRaiseText"), Tr("my_player_negotiate_raise", {132, 79}));
            EXPECT_EQ(scene.Text("ContractAcceptText"), Tr("my_player_negotiate_accept", {proposed}));
            scene.ScreenshotsInPlace("my_player_hub_contract");
            Tap("ContractAcceptButton");
            // The second tap checks that a repeated acceptance has no effect: the balance must be
            // 1000 + 120 = 1120 and not 1240.
            Tap("ContractAcceptButton");
            EXPECT_EQ(record.FranchisePoints, 1000 + proposed) << "paid once";
            EXPECT_FALSE(scene.IsShown("ContractRaiseText"));
        } else {
            EXPECT_EQ(record.FranchisePoints, 1000 + 132) << "the last price again, without talks";
        }
        EXPECT_FALSE(record.HasToNegotiateContract);
        EXPECT_FALSE(StoredRecord()->HasToNegotiateContract);
        // Returns to the season hub, because the next round's OpenHub needs the button found
        // there.
        Tap("BackButton");
    }
}

TEST_F(MyPlayerHubTest, TheSeasonHubCountsFranchisePointsAndGivesTheRosterPlayerHisRatings) {
    auto& record = CreateCareer();
    record.Stat4 = 93;
    record.FranchisePoints = 321;
    // A value far from the record's 93 makes the final comparison meaningful: the ratings can
    // agree only if the season hub has copied them from the record on return.
    me->DefenseRating = 20;
    // Back on the season hub from the franchise player's screen.
    ASSERT_TRUE(OpenHub());
    scene.Click("BackButton");
    scene.Advance(600);
    ASSERT_EQ(scene.Top(), scene.Hub());
    EXPECT_EQ(scene.Text("TrainingPointsLabel"), QStringLiteral("321"));
    EXPECT_EQ(me->DefenseRating, record.GetTotalStat4Rating()) << "the league plays him with his own ratings";
}

TEST_F(MyPlayerHubTest, AfterATradeTheSeasonHubTakesHisNewClubFromTheProfile) {
    CreateCareer();
    auto& oldClub = career.UserTeam();
    const auto newClub = career.season->ListTeams.back();
    ASSERT_NE(newClub->Id, oldClub.Id);
    // The trade is carried out by hand. CreateCareer picked the first batter, so erasing the first
    // entry removes exactly him, and the cast down to a batter holds for the same reason. The
    // profile's TeamId must change as well, since the season hub takes his club from there.
    oldClub.listBatters.erase(oldClub.listBatters.begin());
    newClub->listBatters.push_back(std::static_pointer_cast<BaseballBatter>(me));
    DataContainer::Instance().GetPlayer()->TeamId = newClub->Id;
    ASSERT_TRUE(OpenHub());
    scene.Click("BackButton");
    scene.Advance(600);
    ASSERT_EQ(scene.Top(), scene.Hub());
    EXPECT_EQ(scene.Hub()->coachTeam->Id, newClub->Id);
}

TEST(MyPlayerHubRaiseChanceTest, TheChanceTruncatesTheSinglePrecisionFactor) {
    struct Case {
        float factor;
        int percent;
    };
    // The cases fit 100 × (1 − 2 × factor) with the fraction cut off: 0.25 gives 50 and 0.5 gives
    // 0. As a float, 0.10 is stored slightly above one tenth, so the result lies just under 80 and
    // becomes 79.
    for (const Case& c : {Case{0.10f, 79}, Case{0.175f, 65}, Case{0.25f, 50}, Case{0.5f, 0}}) {
        EXPECT_EQ(MyFranchisePlayerScreen::RaiseChancePercent(c.factor), c.percent) << c.factor;
    }
}

TEST_F(MyPlayerHubTest, ChangesAreRefusedWhileTheUsersGameIsUnfinished) {
    auto& record = CreateCareer();
    // He owns exactly the price of a legend, so a refused purchase cannot be put down to missing
    // points.
    record.FranchisePoints = MyPlayerEngine::GetInstance().Metadata().LegendaryPlayerPrice;
    ASSERT_TRUE(OpenHub());
    StartTheUsersGame();
    const auto rosterSize = career.UserTeam().GetListAllPlayers().size();
    for (const char* button : {"BuyLegendButton", "UpgradeStatButton0", "StrategyButton", "SponsorsButton",
                               "TalkWithCoachButton"}) {
        SCOPED_TRACE(button);
        Tap(button);
        EXPECT_EQ(scene.stack.ShownToast(), Tr("game_in_progress_error"));
        EXPECT_TRUE(qobject_cast<MyFranchisePlayerScreen*>(scene.Top()));
        EXPECT_FALSE(scene.IsShown("UpgradeHint"));
        // The refusals share one text, so the toast has to disappear before the next button is
        // tapped; otherwise the old message would satisfy the check for the new one.
        scene.Advance(4000);
    }
    EXPECT_EQ(career.UserTeam().GetListAllPlayers().size(), rosterSize);
    EXPECT_EQ(record.FranchisePoints, MyPlayerEngine::GetInstance().Metadata().LegendaryPlayerPrice);
}

TEST_F(MyPlayerHubTest, ALegendIsPaidWithFranchisePointsAndReachesTheSavedSeason) {
    auto& record = CreateCareer();
    const int price = MyPlayerEngine::GetInstance().Metadata().LegendaryPlayerPrice;
    // One point short must be refused. Later price + 7 must leave exactly 7, which shows that the
    // full price was taken once.
    record.FranchisePoints = price - 1;
    ASSERT_TRUE(OpenHub());
    Tap("BuyLegendButton");
    EXPECT_EQ(scene.stack.ShownToast(), Tr("my_player_iap_legendary_buy_tp_error"));
    scene.Advance(4000);

    record.FranchisePoints = price + 7;
    const auto before = career.UserTeam().GetListAllPlayers();
    Tap("BuyLegendButton");
    auto* arrival = qobject_cast<PlayerArrivalScreen*>(scene.Top());
    ASSERT_TRUE(arrival);
    // The arrival screen carries the bought player, and his id is what the test then looks for in
    // the reloaded season.
    ASSERT_TRUE(arrival->selectedPlayer);
    EXPECT_EQ(record.FranchisePoints, 7);
    EXPECT_EQ(StoredRecord()->FranchisePoints, 7);
    const auto stored = StoredSeason();
    ASSERT_TRUE(stored);
    const auto storedTeam = stored->GetTeamById(career.UserTeam().Id);
    ASSERT_TRUE(storedTeam);
    EXPECT_TRUE(storedTeam->getPlayerById(arrival->selectedPlayer->Id)) << "the legend is in the saved season";
    EXPECT_EQ(career.analytics->Count("EVENT_MY_PLAYER_LEGEND_TP"), 1);
}

TEST_F(MyPlayerHubTest, TheStrategyPickerSavesTheTappedStrategy) {
    CreateCareer();
    ASSERT_TRUE(OpenHub());
    Tap("StrategyButton");
    // Rows count from zero, so this is the third one, which stands for FocusOnContact.
    QQuickItem* row = PickerRow("Content", 2);
    ASSERT_TRUE(row);
    scene.ScreenshotsInPlace("my_player_hub_strategy");
    test::Scene::Click(row);
    scene.Advance(400);
    EXPECT_EQ(me->Strategy, BaseballPlayer::IndividualStategy::FocusOnContact);
    EXPECT_EQ(scene.stack.ShownToast(), Tr("my_player_strategy_success"));
    const auto stored = StoredSeason();
    ASSERT_TRUE(stored);
    const auto storedMe = std::dynamic_pointer_cast<BaseballPlayer>(stored->GetPlayerById(me->Id));
    ASSERT_TRUE(storedMe);
    EXPECT_EQ(storedMe->Strategy, BaseballPlayer::IndividualStategy::FocusOnContact);
}

TEST_F(MyPlayerHubTest, RetirementWaitsForTheSeasonsEndPastThirtyFour) {
    // A null toast marks the case in which retirement is allowed and the confirmation must appear.
    // It stands last because that confirmation is left unanswered.
    struct Case {
        int age;
        bool seasonOver;
        const char* toast;
    };
    CreateCareer();
    ASSERT_TRUE(OpenHub());
    const int lastDay = career.season->DaysInSeason();
    for (const Case& c : {Case{35, false, "my_player_retire_condition_timing"},
                          Case{34, true, "my_player_retire_condition_age"}, Case{35, true, nullptr}}) {
        SCOPED_TRACE(c.age);
        me->Age = c.age;
        // The day after the last one counts as a finished season, while day 1 is well within it.
        career.season->CurrentDay = c.seasonOver ? lastDay + 1 : 1;
        Tap("RetireButton");
        EXPECT_EQ(scene.IsShown("ConfirmTitle"), c.toast == nullptr);
        if (c.toast) {
            EXPECT_EQ(scene.stack.ShownToast(), Tr(c.toast));
        }
        scene.Advance(4000);
    }
    EXPECT_FALSE(Record().HasForcedRetirement) << "nothing is decided before the answer";
}

TEST_F(MyPlayerHubTest, FamousFansAreListedByTheirNames) {
    auto& record = CreateCareer();
    ASSERT_TRUE(OpenHub());
    Tap("FamousFansButton");
    EXPECT_EQ(scene.stack.ShownToast(), Tr("my_player_famous_fans_empty"));
    scene.Advance(4000);

    const auto& fans = MyPlayerEngine::GetInstance().Metadata().ListFamousFans;
    ASSERT_GE(fans.size(), 3u);
    QStringList expected;
    // The fans are unlocked out of order and the expected names are sorted afterwards, so a list
    // in order of unlocking would fail if it differs from the sorted one.
    for (std::size_t i : {2u, 0u, 1u}) {
        record.UnlockFamousFan(fans[i].Id);
        expected.append(QString::fromStdString(fans[i].GetCompleteName()));
    }
    // An id that matches no fan must add no row, so it is left out of the expected names.
    record.UnlockFamousFan("NO_SUCH_FAN");
    expected.sort();
    Tap("FamousFansButton");
    auto* screen = scene.Top()->Root();
    QQuickItem* list = nullptr;
    // The strategy picker has an item named Content too, so the visible one with rows is taken as
    // the fans' list.
    for (auto* content : screen->findChildren<QQuickItem*>(QStringLiteral("Content")))
        if (content->isVisible() && !content->childItems().isEmpty()) list = content;
    ASSERT_TRUE(list);
    EXPECT_EQ(PickerRows(list), expected);
    test::Scene::Click(list->childItems()[0]);
    scene.Advance(600);
    EXPECT_TRUE(screen->findChildren<QQuickItem*>(QStringLiteral("Content")).size() == 1)
        << "only the strategy picker is left";
}

TEST_F(MyPlayerHubTest, APitcherReadsHisOwnRatingsAndRates) {
    auto& record = CreateCareer(true);
    record.LastGameStats1 = 6.2;
    record.LastGameStats2 = 5;
    auto pitcher = std::dynamic_pointer_cast<BaseballPitcher>(me);
    ASSERT_TRUE(OpenHub());
    EXPECT_EQ(scene.Text("RatingLabel0"), QStringLiteral("Control"));
    EXPECT_EQ(scene.Text("SeasonStatsLabel0"), QStringLiteral("ERA"));
    // A pitcher reuses the batter's value fields with other rates and precisions: AvgValue holds
    // the ERA with two decimals, OpsValue the WHIP with three, and RunsValue the K/9 with one.
    EXPECT_EQ(scene.Text("AvgValue"), QString::fromStdString(DotNetFormat::Format("{0:0.00}", {pitcher->SeasonEra()})));
    EXPECT_EQ(scene.Text("OpsValue"), QString::fromStdString(DotNetFormat::Format("{0:0.000}", {pitcher->SeasonWhip()})));
    EXPECT_EQ(scene.Text("RunsValue"), QString::fromStdString(DotNetFormat::Format("{0:0.0}", {pitcher->SeasonK9()})));
    EXPECT_FALSE(scene.IsShown("StrategyButton"));
    // Formatting with an empty argument yields the label's fixed beginning, so the pitcher's
    // wording is checked without fixing the numbers that follow.
    EXPECT_TRUE(scene.Text("LastGameLabel").startsWith(Tr("my_player_stats_last_game_pitcher", {""})));
    Tap("CoachScoreButton");
    EXPECT_EQ(scene.stack.ShownToast(), Tr("my_player_approval_coach_hint_pitcher"));
}

TEST_F(MyPlayerHubTest, AMissingCareerClosesTheHubWithAMessage) {
    auto& record = CreateCareer();
    // The record still exists but its id matches nobody on the team, so the hub cannot find its
    // player and has to close itself.
    record.PlayerId = "not-on-this-team";
    Tap("MyFranchisePlayerButton", 100);
    EXPECT_TRUE(scene.Hub()) << "back on the season hub";
    EXPECT_EQ(scene.Top(), static_cast<AbstractScreen*>(scene.Hub()));
    EXPECT_EQ(scene.stack.ShownToast(), Tr("my_player_error_no_career"));
}

TEST_F(MyPlayerHubTest, TheTalkDoorOpensOnceTheCooldownIsOverAndItsTradeRequestMovesTheCareer) {
    auto& record = CreateCareer();
    // A rookie's trade request is refused, so he must be above that level before he asks.
    me->PlayerLevel = SportsPlayer::PLAYER_LEVEL_NORMAL;
    auto& oldTeam = career.UserTeam();
    oldTeam.SetSkillPoints(40);
    record.DaysUntilNextTalk = 1;
    ASSERT_TRUE(OpenHub());
    Tap("TalkWithCoachButton");
    EXPECT_EQ(scene.stack.ShownToast(), Tr("mirel_talk_talked_to_already", {oldTeam.CoachName}));
    EXPECT_TRUE(qobject_cast<MyFranchisePlayerScreen*>(scene.Top()));
    scene.Advance(4000);

    record.DaysUntilNextTalk = 0;
    Tap("TalkWithCoachButton", 600);
    ASSERT_TRUE(qobject_cast<MyPlayerManagerTalkScreen*>(scene.Top()));
    // The wait covers the longest possible reply delay and then the usual 400 ms, so the manager
    // has answered whichever delay was used.
    Tap("AskForTradeButton", MyPlayerManagerTalkScreen::MAX_REPLY_DELAY_MS + 400);
    ASSERT_TRUE(record.IsAskingForATrade);
    Tap("BackButton", 600);
    ASSERT_TRUE(qobject_cast<MyFranchisePlayerScreen*>(scene.Top()));
    // The flag passes the request from the talk screen to the hub: the talk sets it, and the hub
    // clears it and opens the trade popup on return.
    EXPECT_FALSE(record.IsAskingForATrade) << "the request starts on coming back";
    ASSERT_TRUE(IsTradePopupShown());
    scene.ScreenshotsInPlace("my_player_hub_trade_request");

    ConfirmTrade();
    const auto newTeam = career.season->GetPlayerTeamById(me->Id);
    // The toast is printed on failure because it carries the reason the search gives for not
    // finding a club.
    ASSERT_NE(newTeam->Id, oldTeam.Id) << scene.stack.ShownToast().toStdString();
    EXPECT_EQ(scene.stack.ShownToast(), Tr("my_player_ask_trade_success", {newTeam->City}));
    scene.Advance(600);
    EXPECT_EQ(scene.Top(), static_cast<AbstractScreen*>(scene.Hub())) << "the hub closes";
    EXPECT_EQ(DataContainer::Instance().GetPlayer()->TeamId, newTeam->Id);
    EXPECT_TRUE(StoredRecord()->HasAskedForTrade);
    const auto stored = StoredSeason();
    EXPECT_EQ(stored->GetPlayerTeamById(me->Id)->Id, newTeam->Id);
}

TEST_F(MyPlayerHubTest, TheTradeButtonRefusesARookieAndASpentRequestBeforeAnyPopup) {
    struct Case {
        int level;
        bool hasAsked;
        const char* toast;
    };
    // Each case breaks one condition: the rookie has not asked yet, and the other player is past
    // that level but has used his request. The flag must come out as it went in.
    for (const Case& c : {Case{SportsPlayer::PLAYER_LEVEL_ROOKIE, false, "my_player_ask_trade_rookie"},
                          Case{SportsPlayer::PLAYER_LEVEL_NORMAL, true, "my_player_ask_trade_already"}}) {
        SCOPED_TRACE(c.toast);
        auto& record = CreateCareer();
        me->PlayerLevel = c.level;
        record.HasAskedForTrade = c.hasAsked;
        ASSERT_TRUE(OpenHub());
        Tap("AskForTradeButton");
        EXPECT_EQ(scene.stack.ShownToast(), Tr(c.toast));
        EXPECT_FALSE(IsTradePopupShown());
        EXPECT_EQ(record.HasAskedForTrade, c.hasAsked);
        scene.Advance(4000);
        Tap("BackButton");
    }
}

} // namespace
} // namespace xb
