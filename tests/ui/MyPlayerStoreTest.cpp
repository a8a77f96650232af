// The franchise player's shops and trophies driven as a player would: buying
// at the item store, wearing gear from the locker, signing a sponsor and
// reading its page, and browsing the badges.

#include "careers/MyPlayerEngine.h"
#include "careers/MyPlayerItem.h"
#include "careers/MyPlayerItemsStoreRules.h"
#include "careers/MyPlayerMetadata.h"
#include "model/TimeUtils.h"
#include "online/PlayfabService.h"
#include "sports/baseball/BaseballTeam.h"
#include "ui/HubCareer.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/ScreenManager.h"
#include "ui/myplayer/AbstractMyFranchisePlayerScreen.h"
#include "ui/myplayer/MyPlayerShoeView.h"

#include <QColor>
#include <QQuickItem>
#include <algorithm>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;
using test::STORE_DAY;

// Fixture that puts a hub scene over a career whose first batter is the franchise player. The
// members are built before the constructor body runs, so the hub exists before the clock is pinned
// and the player is created. That is why the tests call scene.Settle() once their own data is
// ready, and then open a screen.
class MyPlayerStoreTest : public ::testing::Test {
protected:
    MyPlayerStoreTest() {
        // The store's picks depend on the date, so the clock is pinned to the same day the
        // expected rows are worked out for.
        TimeUtils::SetClock([] { return STORE_DAY; });
        PlayfabService::ResetInstance();
        // The mode is flagged twice, on the season and on the batter; a test that changes the
        // player has to move the batter's flag as well.
        career.season->SeasonConfig->IsMyFranchisePlayerMode = true;
        me = career.UserTeam().listBatters.front();
        me->IsMyFranchisePlayer = true;
        // One game played this season opens the first sponsors.
        me->SeasonGames = 1;
        engine.CreateFranchisePlayer(*me, false, false);
        // The price checks subtract from this balance, and they read the record back from disk, so
        // it has to be saved before a test starts.
        engine.GetPlayer()->FranchisePoints = 500000;
        engine.SaveFranchisePlayer();
    }
    // Both settings outlive the fixture, so they are undone here. The service matters most after
    // the featured drop test, whose transports capture that test's local variables by reference.
    ~MyPlayerStoreTest() override {
        PlayfabService::ResetInstance();
        TimeUtils::SetClock({});
    }

    void Open(const char* route) {
        // No arguments are passed, so the screen takes its data from the engine. The 400 ms let
        // the new screen fade in before it is tapped or captured.
        scene.stack.screens->LoadScreen(route, nullptr, false);
        scene.Advance(400);
    }
    // Null both when the name is not found and when the object is not a visual item.
    QQuickItem* Item(const char* name) const { return qobject_cast<QQuickItem*>(scene.Find(name)); }
    QString Property(const char* name, const char* property) const {
        // Values are compared as text, so a boolean reads "true" or "false". A missing object
        // gives an empty string, which means a check that something is not "true" also passes when
        // the cell is absent.
        QObject* object = scene.Find(name);
        return object ? object->property(property).toString() : QString();
    }
    // The record as the slot holds it, read again from disk.
    std::shared_ptr<MyFranchisePlayer> Reloaded() {
        // Saves may still be under way, so they are waited for before the engine restarts;
        // otherwise the record read back could be an older one. Use the returned pointer
        // afterwards, not one fetched before the call.
        career.saver->WaitForPendingSaves();
        engine.RestartGame();
        return engine.GetPlayer();
    }
    // The drawing of the item a cell shows: its kind and its six part colours.
    QQuickItem* ShoeViewOf(const char* cell) const {
        // The view is looked up inside its own cell because the cells share the object name
        // ShoeView.
        QQuickItem* item = Item(cell);
        return item ? item->findChild<QQuickItem*>(QStringLiteral("ShoeView")) : nullptr;
    }
    std::vector<QColor> PartColorsOf(const char* cell) const {
        std::vector<QColor> colors;
        // The cell must exist and hold a ShoeView, as the result is dereferenced at once; callers
        // assert the view first or use cells known to be shown.
        for (const QVariant& color : ShoeViewOf(cell)->property("partColors").toList())
            colors.push_back(color.value<QColor>());
        return colors;
    }
    // The id must be in the catalogue, since the pointer is dereferenced unchecked.
    const MyPlayerItem& Catalogue(const std::string& id) const { return *engine.GetItemMeta(id); }
    // The first half keeps two null pointers from comparing equal when there is no hub.
    bool OnHub() const { return scene.Hub() && scene.Top() == scene.Hub(); }
    bool Sent(const std::string& event) const {
        // The list is not cleared during these tests, so a negative check covers the whole run up
        // to that moment.
        const auto& events = career.analytics->events;
        return std::find(events.begin(), events.end(), event) != events.end();
    }
    // The toast that `tap` shows, once the earlier ones have gone.
    std::string ToastOf(const std::function<void()>& tap) {
        // Waiting first matters where two taps follow each other: without it an earlier message
        // could be read as the answer to this tap.
        scene.Advance(4000);
        tap();
        scene.Advance(400);
        return scene.stack.ShownToast().toStdString();
    }

    HubCareer career;
    // The engine is shared by the whole process, so the constructor gives it a new player for each
    // test.
    MyPlayerEngine& engine = MyPlayerEngine::GetInstance();
    std::shared_ptr<BaseballBatter> me;
    // Takes career by reference, so it is declared after it and destroyed before it.
    HubScene scene{career};
};

// Follows one purchase from the franchise player's page through the store and the saved record to
// the locker, then adds a second item to see how the worn one is chosen and ordered.
TEST_F(MyPlayerStoreTest, TheDealIsBoughtAtItsPriceAndWornFromTheLocker) {
    scene.Settle();
    Open("MyPlayer/MyFranchisePlayerScreen2");
    scene.Click("ItemsButton");
    scene.Advance(400);
    // The expected rows come from the store's own rules for the pinned day, with four picks and no
    // featured item, so the test does not depend on which items the catalogue offers that day.
    const auto rows = MyPlayerItemsStoreRules::GetStoreRows(
        engine.Metadata().MyPlayerItems, false, MyPlayerStoreDate::FromTimestamp(STORE_DAY), 4, std::nullopt);
    // Row 0 is a section title without an item, so the first item is row 1, and the screen shows
    // it as StoreItem0.
    const MyPlayerItem& deal = *rows[1].Item;
    ASSERT_TRUE(rows[1].HasDeal);
    EXPECT_EQ(Property("StoreItem0", "name").toStdString(), deal.Name);
    EXPECT_TRUE(Property("StoreItem0", "hasDeal") == "true");
    EXPECT_EQ(scene.Text("CurrencyLabel"), "500000");
    EXPECT_FALSE(scene.Find("StoreItem4")) << "four picks and no featured item without the backend";
    // Cells are numbered apart from rows, because titles take a row but no StoreItem number.
    // Counting rows instead would look for the first item under StoreItem1.
    int shown = 0;
    for (const auto& row : rows) {
        if (!row.Item) continue;  // a section title
        const MyPlayerItem& item = *row.Item;
        const std::string cell = "StoreItem" + std::to_string(shown++);
        QQuickItem* view = ShoeViewOf(cell.c_str());
        ASSERT_NE(view, nullptr) << cell;
        EXPECT_EQ(view->property("kind").toInt(), static_cast<int>(item.Type)) << cell;
        const auto colors = PartColorsOf(cell.c_str());
        // The size is checked before std::equal, which walks as many expected colours as the cell
        // has and would run past the end if the cell had more.
        ASSERT_EQ(colors.size(), 6U) << cell;
        const auto expected = MyPlayerShoeView::PartColors(item);
        EXPECT_TRUE(std::equal(colors.begin(), colors.end(), expected.begin())) << cell;
    }
    EXPECT_EQ(shown, 4);
    scene.ScreenshotsInPlace("my_player_items_store");

    scene.Click("StoreItem0");
    scene.Advance(400);
    EXPECT_TRUE(scene.IsShown("DetailsBuyButton"));
    // Back has two stages here: the first press closes the details and leaves the store open, so
    // the same cell can be tapped again.
    scene.Click("BackButton");
    scene.Advance(400);
    EXPECT_FALSE(scene.IsShown("DetailsBuyButton")) << "back closes the details first";
    ASSERT_FALSE(OnHub());
    scene.Click("StoreItem0");
    scene.Advance(400);
    EXPECT_EQ(Property("DetailsItemCell", "name").toStdString(), deal.Name);
    // The purchase closes the store, yet its toast must still be readable on the page underneath.
    EXPECT_EQ(ToastOf([&] { scene.Click("DetailsBuyButton"); }), deal.Name + " is yours. Wear it well!");
    EXPECT_FALSE(scene.Find("DetailsBuyButton")) << "the store closed on the purchase";
    EXPECT_TRUE(scene.IsShown("ItemsButton")) << "back on the franchise player's page";

    // Read back from disk, so the checks show that the purchase was saved and not just changed in
    // memory.
    auto saved = Reloaded();
    // Passing true asks for the deal price. If the deal cost 900, the record would hold 499100.
    EXPECT_EQ(saved->FranchisePoints, 500000 - deal.GetPrice(true));
    EXPECT_EQ(saved->ListOwnedItems, std::vector<std::string>{deal.Id});
    EXPECT_EQ(saved->CurrentItemId, deal.Id) << "the first item is worn at once";

    Open("MyPlayer/MyPlayerItemsStore");
    // Tapping an owned item answers with a toast, so there is no second way to pay for it.
    EXPECT_EQ(ToastOf([&] { scene.Click("StoreItem0"); }), "That one is already in your locker.");
    scene.Click("BackButton");
    scene.Advance(400);

    // A second item, bought at full price, waits in the locker until worn.
    const MyPlayerItem& other = Catalogue(deal.Id == "ITM0016" ? "ITM0017" : "ITM0016");
    // The id is whichever of the two the deal is not, which keeps the locker at two different
    // items. Buying through the engine avoids relying on the day's picks to offer it.
    ASSERT_TRUE(engine.BuyItem(*career.season, other, false, false));
    Open("MyPlayer/MyPlayerMyShoes");
    // The first number counts owned items, the second the whole catalogue, whoever the items are
    // meant for.
    EXPECT_EQ(scene.Text("CollectorCountLabel").toStdString(),
              "2/" + std::to_string(engine.Metadata().MyPlayerItems.ListItems.size()));
    // The deal leads because it is the worn item; the new purchase did not replace it.
    EXPECT_EQ(Property("LockerItem0", "name").toStdString(), deal.Name);
    EXPECT_EQ(Property("LockerItem1", "name").toStdString(), other.Name);
    scene.Advance(4000);
    scene.ScreenshotsInPlace("my_player_locker");
    // One tap wears the item, with no details in between. The list is then ordered again, so the
    // same item is found under LockerItem0 straight after.
    scene.Click("LockerItem1");
    scene.Advance(100);
    EXPECT_EQ(Property("LockerItem0", "name").toStdString(), other.Name) << "the worn item leads";
    EXPECT_EQ(Reloaded()->CurrentItemId, other.Id);
}

TEST(MyPlayerShoeViewTest, ThePartsTakeTheItemsColoursWithTheBaseShadedDarker) {
    MyPlayerItem item;
    // Colours are packed as red, green, blue and alpha bytes from the top: 0xC86432FF is red 200,
    // green 100, blue 50, fully opaque.
    item.BaseColor = 0xC86432FFu;
    item.AccentColor = 0x102030FFu;
    item.PrimaryColor = 0x3D7BD9FFu;
    item.BaseBottomColor = 0x0E1C2EFFu;
    const auto colors = MyPlayerShoeView::PartColors(item);
    // The first part is the base colour at 95 percent: red 200 / 255 is 0.784, and times 0.95
    // gives 0.745. The tolerance leaves room for rounding inside QColor.
    EXPECT_NEAR(colors[0].redF(), 200 / 255.0 * 0.95, 1e-3);
    EXPECT_NEAR(colors[0].greenF(), 100 / 255.0 * 0.95, 1e-3);
    EXPECT_NEAR(colors[0].blueF(), 50 / 255.0 * 0.95, 1e-3);
    // The second part is the same base colour without the shading.
    EXPECT_EQ(colors[1], QColor(0xC8, 0x64, 0x32));
    EXPECT_EQ(colors[2], QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(colors[3], QColor(0x3D, 0x7B, 0xD9));
    EXPECT_EQ(colors[4], QColor(0x0E, 0x1C, 0x2E));
    EXPECT_EQ(colors[5], colors[3]) << "the detail repeats the primary colour";
}

// Plays the backend by hand. Title data decides whether a drop is featured and how many are left
// when the store opens; the cloud script then decides whether the purchase goes through.
TEST_F(MyPlayerStoreTest, TheFeaturedDropNeedsTheBackendsYes) {
    const MyPlayerItem& drop = Catalogue("ITM0005");
    // The transport below captures reply and answers by reference, so changing them later changes
    // the next answer without installing it again.
    std::string reply = R"({"success": false})";
    bool answers = true;
    auto& service = PlayfabService::GetInstance();
    PlayfabService::Reply pendingTitleData;
    // The callback is kept instead of called, which lets the test choose the moment the title data
    // arrives.
    service.titleDataTransport = [&](PlayfabService::Reply done) { pendingTitleData = std::move(done); };
    // Purchases are answered at once inside the call, and an empty optional stands for a request
    // that got no answer.
    service.cloudScriptTransport = [&](const std::string&, const std::string&, PlayfabService::Reply done) {
        answers ? done(reply) : done(std::nullopt);
    };
    scene.Settle();
    Open("MyPlayer/MyPlayerItemsStore");
    EXPECT_FALSE(Property("StoreItem0", "hero") == "true") << "no title data is held yet";
    // A request must have gone out by now, because calling an empty std::function throws.
    ASSERT_TRUE(pendingTitleData);
    pendingTitleData(R"({"my_player_daily_deal": "ITM0005"})");
    scene.Advance(100);
    EXPECT_FALSE(Property("StoreItem0", "hero") == "true") << "the refresh does not redraw the list";
    scene.Click("BackButton");
    scene.Advance(400);

    // Named but with no stock given, the drop is listed sold out.
    Open("MyPlayer/MyPlayerItemsStore");
    ASSERT_TRUE(Property("StoreItem0", "hero") == "true");
    // A drop without a quantity counts as having none left, so the store refuses it before the
    // details open.
    EXPECT_EQ(Property("StoreItem0", "limitedText"), "Sold out");
    EXPECT_EQ(ToastOf([&] { scene.Click("StoreItem0"); }), "This drop is sold out.");
    EXPECT_FALSE(scene.IsShown("DetailsBuyButton"));
    // The stock arrives while the store is open, so it shows after the next opening. Both values
    // are sent as text, the quantity included.
    pendingTitleData(R"({"my_player_daily_deal": "ITM0005", "my_player_daily_quantity": "3"})");
    scene.Click("BackButton");
    scene.Advance(400);

    Open("MyPlayer/MyPlayerItemsStore");
    ASSERT_TRUE(Property("StoreItem0", "hero") == "true");
    EXPECT_EQ(Property("StoreItem0", "name").toStdString(), drop.Name);
    EXPECT_EQ(Property("StoreItem0", "limitedText"), "Only 3 left");
    scene.ScreenshotsInPlace("my_player_items_store_featured");

    // A well-formed refusal means sold out. An empty, unreadable or missing answer means the shop
    // could not be reached, so the player is told to try again.
    const struct {
        const char* name;
        bool answers;
        std::string reply;
        std::string toast;
    } refusals[] = {{"sold out", true, R"({"success": false})", "This drop is sold out."},
                    {"empty answer", true, "", "The shop could not be reached. Try again soon."},
                    {"garbled answer", true, "<html>", "The shop could not be reached. Try again soon."},
                    {"no answer", false, "", "The shop could not be reached. Try again soon."}};
    for (const auto& refusal : refusals) {
        answers = refusal.answers;
        reply = refusal.reply;
        scene.Click("StoreItem0");
        EXPECT_EQ(ToastOf([&] { scene.Click("DetailsBuyButton"); }), refusal.toast) << refusal.name;
        // The loading cover has to go after a failure too, or the player would be stuck behind it.
        EXPECT_FALSE(scene.IsShown("LoadingLayout")) << refusal.name;
        // A refusal must leave no trace in the record or the events, whichever way it came about.
        EXPECT_TRUE(engine.GetPlayer()->ListOwnedItems.empty()) << refusal.name;
        EXPECT_FALSE(Sent("EVENT_MY_PLAYER_BUY_ITEM")) << refusal.name;
        // A refused purchase leaves the details open, so they are closed to start the next case
        // from the list.
        scene.Click("DetailsCloseButton");
        scene.Advance(400);
    }

    answers = true;
    reply = R"({"success": true})";
    scene.Click("StoreItem0");
    scene.Click("DetailsBuyButton");
    scene.Advance(400);
    // This store was opened straight from the hub, so closing it leads there and not to the
    // franchise player's page.
    EXPECT_TRUE(OnHub());
    // A featured purchase sends its own event in addition to the ordinary one.
    EXPECT_TRUE(Sent("EVENT_MY_PLAYER_BUY_ITEM_LIMITED"));
    EXPECT_TRUE(Sent("EVENT_MY_PLAYER_BUY_ITEM"));
    const auto saved = Reloaded();
    EXPECT_EQ(saved->ListOwnedItems, std::vector<std::string>{drop.Id});
    // Passing false asks for the full price: being featured brings no discount.
    EXPECT_EQ(saved->FranchisePoints, 500000 - drop.GetPrice(false));
}

TEST_F(MyPlayerStoreTest, ASponsorIsSignedFromTheListAndItsPageShowsTheTiers) {
    scene.Settle();
    Open("MyPlayer/MyPlayerSponsors");
    const auto& sponsors = engine.Metadata().ListSponsors;
    EXPECT_FALSE(scene.Find("Sponsor_SPN0005")) << "a secret sponsor waits until it opens";
    // An ordinary sponsor is listed while still closed, together with the condition that opens it.
    ASSERT_TRUE(scene.Find("Sponsor_SPN0003"));
    EXPECT_TRUE(
        Property("Sponsor_SPN0003", "conditionText").startsWith("To open: Reach an average rating of 40"));
    scene.ScreenshotsInPlace("my_player_sponsors");
    // The refusal keeps the list open, so the next sponsor can be tapped right away.
    EXPECT_EQ(ToastOf([&] { scene.Click("Sponsor_SPN0003"); }), "This sponsor is not interested yet.");
    // The one game played in the fixture is what makes this sponsor available.
    EXPECT_EQ(ToastOf([&] { scene.Click("Sponsor_SPN0001"); }),
              sponsors.front().Name + " signs " + me->Name + "!");
    EXPECT_TRUE(OnHub());
    auto saved = Reloaded();
    EXPECT_EQ(saved->SponsorId, "SPN0001");
    EXPECT_EQ(saved->SponsorLevel, 1);
    // Signing also brings the sponsor's friend into the player's list.
    EXPECT_EQ(saved->ListFriendsId, std::vector<std::string>{sponsors.front().SigningNewFriendId});

    Open("MyPlayer/MyPlayerSponsorDetails");
    EXPECT_EQ(scene.Text("SponsorName").toStdString(), sponsors.front().Name);
    EXPECT_FALSE(scene.Text("SponsorDescription").contains("CITY"));
    auto* stars = Item("Stars");
    ASSERT_TRUE(stars);
    int lit = 0;
    // The repeater that creates the stars is a child item as well and would count as one more, so
    // it is left out.
    for (QQuickItem* star : stars->childItems())
        lit += star->inherits("QQuickRepeater") ? 0 : star->isVisible();
    EXPECT_EQ(lit, 1);
    const auto cells = Item("RewardCells")->childItems();
    ASSERT_EQ(cells.size(), 3);
    EXPECT_EQ(cells[0]->property("levelText").toString(), "Level 1");
    EXPECT_EQ(cells[0]->property("rewardText").toString(), "+250 FP");
    EXPECT_EQ(cells[0]->property("conditionText").toString(), "1+ hits in a game");
    // Level 1 opens the first tier, and the second stays closed.
    EXPECT_FALSE(cells[1]->property("unlocked").toBool());
    scene.ScreenshotsInPlace("my_player_sponsor_details");

    EXPECT_EQ(ToastOf([&] { scene.Click("ChangeSponsorButton"); }),
              "Grow your current sponsorship to level 2 first.");
    // Raised in memory alone, on a record fetched anew because Reloaded restarted the engine. The
    // open page takes the new level into account at the next tap.
    engine.GetPlayer()->SponsorLevel = 2;
    scene.Click("ChangeSponsorButton");
    scene.Advance(400);
    EXPECT_TRUE(scene.Find("Sponsor_SPN0002")) << "the list took the page's place";
}

TEST_F(MyPlayerStoreTest, APitcherReadsThePitchersTiersAndIsOfferedNoBat) {
    const auto pitcher = career.UserTeam().listPitchers.front();
    // The flag moves from the batter to the pitcher before the new record is made, so the team
    // does not have two franchise players.
    me->IsMyFranchisePlayer = false;
    pitcher->IsMyFranchisePlayer = true;
    engine.CreateFranchisePlayer(*pitcher, false, false);
    engine.GetPlayer()->FranchisePoints = 500000;
    const MyPlayerSponsor& sponsor = engine.Metadata().ListSponsors.front();
    // Signed through the engine, since the list has its own test; the level is then set directly
    // to have one tier open beyond the first.
    engine.SignWithSponsor(sponsor);
    engine.GetPlayer()->SponsorLevel = 2;

    scene.Settle();
    Open("MyPlayer/MyPlayerSponsorDetails");
    const auto cells = Item("RewardCells")->childItems();
    ASSERT_EQ(cells.size(), 3);
    // Passing true asks for the pitchers' tiers, whose conditions speak of strikeouts and innings
    // where a batter's speak of hits.
    const auto& tiers = sponsor.GetListRewards(true);
    EXPECT_EQ(cells[0]->property("conditionText").toString().toStdString(),
              std::to_string(tiers[0].UnlockConditionValue) + "+ strikeouts in a game");
    EXPECT_EQ(cells[1]->property("conditionText").toString().toStdString(),
              std::to_string(tiers[1].UnlockConditionValue) + "+ innings in a game");
    EXPECT_TRUE(cells[1]->property("unlocked").toBool()) << "level 2 opens the second tier";
    EXPECT_FALSE(cells[2]->property("unlocked").toBool());
    scene.Click("BackButton");
    scene.Advance(400);

    Open("MyPlayer/MyPlayerItemsStore");
    // Checks the day's four picks, each of which must be something a pitcher can wear.
    for (int i = 0; i < 4; ++i) {
        const std::string cell = "StoreItem" + std::to_string(i);
        ASSERT_TRUE(scene.Find(cell.c_str())) << cell;
        EXPECT_NE(ShoeViewOf(cell.c_str())->property("kind").toInt(), static_cast<int>(MyPlayerItem::ItemType::Bat))
            << cell;
    }
}

TEST_F(MyPlayerStoreTest, TheBadgesShowTheBattersCategoriesAndTheTotalWon) {
    const auto& tuning = engine.Metadata().BadgesCategories;
    const auto batterCategories = tuning.GetListCategoriesForPlayer(me.get());
    const MyPlayerBadge& first = batterCategories.front()->ListBadges.front();
    engine.GetPlayer()->UnlockBadge(first.Id);
    // Relies on the first and last eligible categories being different ones; otherwise the same
    // badge would be unlocked twice and the count would not reach 2.
    engine.GetPlayer()->UnlockBadge(batterCategories.back()->ListBadges.front().Id);
    engine.SaveFranchisePlayer();
    std::size_t total = 0;
    // The total runs over the whole tuning, categories closed to batters included, although the
    // screen does not show those.
    for (const auto& category : tuning.ListCategories)
        total += category.ListBadges.size();

    scene.Settle();
    Open("MyPlayer/MyPlayerBadges");
    EXPECT_EQ(scene.Text("BadgesCountLabel").toStdString(), "2/" + std::to_string(total));
    for (const auto& category : tuning.ListCategories)
        EXPECT_EQ(scene.Find(("BadgeCategory_" + category.Id).c_str()) != nullptr,
                  category.IsEligibleForPlayer(me.get()))
            << category.Id;
    const std::string firstCell = "BadgeCategory_" + batterCategories.front()->Id;
    EXPECT_EQ(Property(firstCell.c_str(), "countText").toStdString(),
              "1 of " + std::to_string(batterCategories.front()->ListBadges.size()) + " won");
    scene.ScreenshotsInPlace("my_player_badges");
    // Three badges in the main row, the others in the row below.
    for (const auto* category : batterCategories) {
        QObject* cell = scene.Find(("BadgeCategory_" + category->Id).c_str());
        ASSERT_TRUE(cell) << category->Id;
        // Counts the children whose names start with Badge, passing over helpers such as a
        // repeater. A missing row gives -1, so it fails the check instead of passing for an empty
        // one.
        const auto badges = [&](const char* row) {
            const auto* content = qobject_cast<QQuickItem*>(ObjectTreeUtils::FindDeepChild(cell, row));
            if (!content) return -1L;
            const auto items = content->childItems();
            return static_cast<long>(std::count_if(items.begin(), items.end(), [](const QQuickItem* item) {
                return item->objectName().startsWith(QStringLiteral("Badge"));
            }));
        };
        const auto count = static_cast<long>(category->ListBadges.size());
        // With five badges the rows hold 3 and 2; with two they hold 2 and 0.
        EXPECT_EQ(badges("Content"), std::min(count, 3L)) << category->Id;
        EXPECT_EQ(badges("SecondaryContent"), std::max(count - 3, 0L)) << category->Id;
    }

    // Badge0 occurs in more than one category, so the search starts inside the first cell.
    QObject* badge = ObjectTreeUtils::FindDeepChild(scene.Find(firstCell.c_str()), "Badge0");
    ASSERT_TRUE(badge);
    EXPECT_EQ(ToastOf([&] { test::Scene::Click(badge); }), first.GetCompleteDescription());
}

TEST_F(MyPlayerStoreTest, WithoutACareerTheScreensCloseOnTheNextFrameAndNotAfterTheyAreGone) {
    scene.Settle();
    // A record whose player is in no team: without any record the hub would open the creation.
    engine.GetPlayer()->PlayerId = "not-in-the-league";
    const int below = scene.stack.StackSize();
    for (const char* route :
         {"MyPlayer/MyPlayerItemsStore", "MyPlayer/MyPlayerMyShoes", "MyPlayer/MyPlayerSponsors",
          "MyPlayer/MyPlayerSponsorDetails", "MyPlayer/MyPlayerBadges"}) {
        scene.stack.screens->LoadScreen(route, nullptr, false);
        // The screen is pushed first and closes later, so the load itself must still end with one
        // more screen on the stack.
        EXPECT_EQ(scene.stack.StackSize(), below + 1) << route;
        // The extra 16 ms give the timer one more frame to act once its wait is over.
        scene.Advance(AbstractMyFranchisePlayerScreen::MISSING_CAREER_CLOSE_MS + 16);
        EXPECT_EQ(scene.stack.StackSize(), below) << route;
    }

    // Closed by hand first, the screen's wait ends with it: the hub stays.
    scene.stack.screens->LoadScreen("MyPlayer/MyPlayerBadges", nullptr, false);
    scene.stack.screens->GoBack(true, nullptr);
    // A wait that outlived its screen would close whatever is on top by then, and the stack would
    // drop below its starting size.
    scene.Advance(200);
    EXPECT_EQ(scene.stack.StackSize(), below);
    EXPECT_TRUE(OnHub());
}

} // namespace
} // namespace xb
