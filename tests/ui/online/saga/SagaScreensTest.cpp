// The saga mode through its screens against the local services: the list
// pages its maps and gates them, the shop sells items for tokens, and a map
// is played from the list through the level sheet, the items and every
// series to the boss's reward and the next map's unlock.

#include "model/GlobalPlayerProfile.h"
#include "online/MakerServer.h"
#include "online/saga/EconomicsEngine.h"
#include "state/DataContainer.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/online/OnlineScreensFixture.h"
#include "ui/online/saga/MpSagaMapScreen.h"
#include "ui/online/saga/MpSagaShopScreen.h"
#include "ui/online/saga/MpSagasScreen.h"
#include "ui/season/GameScoreScreen.h"

#include <fstream>

namespace xb::test {
namespace {

// The tests click the saga widgets by name, then compare what the screen shows with the live
// progression and wallet and with what the saver reads back. The fixture first restarts the maker
// service with its own rules, so each test begins with LogIn, then Open and Settle, against that
// service. SAGA_ENERGY goes into the rules file, and the energy label, the cap on games and the
// final balance are all worked out from it, so they move together when it changes.
constexpr int SAGA_ENERGY = 80;

class SagaScreensTest : public OnlineScreensFixture {
protected:
    SagaScreensTest() {
        // The engine is a process-wide instance: tokens and items left by an earlier test would
        // upset the exact counts checked here. The destructor resets it again for whichever test
        // runs next.
        EconomicsEngine::ResetInstance();
        // A whole map takes more games than a day's usual saga energy.
        const auto rules = rulesFolder.Path() / "rules.json";
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the service below is given the file's path.
        std::ofstream(rules) << nlohmann::json{{"energy", {{"saga", SAGA_ENERGY}}}}.dump();
        // Released before the new start: a plain assignment would build the new service over the
        // same folder while the old one was still held.
        maker.reset();
        maker = server::testing::StartTestMaker(makerFolder.Path(), backend->Port(), {},
                                                {{"rulesFile", rules.string()}});
        // The address is asked for after the restart, so the client talks to the maker that has
        // the test's rules.
        MakerServer::SetBaseUrl(MakerUrl());
    }
    ~SagaScreensTest() override { EconomicsEngine::ResetInstance(); }

    SagaProgression& Progression() { return DataContainer::Instance().GetGlobalPlayerProfile()->SagaProgression; }
    // A missing item counts as not shown, and so does one that is still visible but faded to half
    // opacity or less.
    bool Shown(const char* name) const {
        QObject* item = Find(name);
        return item && item->property("visible").toBool() && item->property("opacity").toDouble() > 0.5;
    }
    bool Enabled(const char* name) const { return Find(name) && Find(name)->property("enabled").toBool(); }
    void Back() {
        scene.Top()->OnBackPressed();
        scene.Advance(400);
    }
    std::int64_t Tokens() { return EconomicsEngine::GetInstance().GetCurrencyAmount("ST"); }
    // Loads a new copy from the saver at each call, so a purchase that changed only the engine's
    // memory is caught. Tokens above reads that memory instead.
    std::shared_ptr<Wallet> StoredWallet() {
        return DataContainer::Instance().Saver().Load<Wallet>(EconomicsEngine::PREFS_WALLET, false);
    }
    void OpenLevel(int level) {
        const std::string name = "LevelCell_" + std::to_string(level);
        Click(name.c_str());
        scene.Advance(300);
    }

    TempDir rulesFolder;
};

TEST_F(SagaScreensTest, TheListGatesItsMapsAndTheShopSellsForTokens) {
    LogIn();
    Open("MP/Saga/MpSagas");
    Settle();
    auto* list = Top<MpSagasScreen>();
    ASSERT_TRUE(list);
    EXPECT_EQ(Text("MapName"), "Coastline Classic");
    EXPECT_EQ(Text("JoinSagaButtonText"), "Start this saga");
    EXPECT_TRUE(Enabled("JoinSagaButton"));
    EXPECT_FALSE(Find("LockIcon")->property("visible").toBool());
    EXPECT_EQ(Text("MapCurrentStars"), "★ 0 / 12");
    EXPECT_EQ(Text("EnergyLabel"), QString("Energy: %1").arg(SAGA_ENERGY));
    EXPECT_EQ(Text("SagaTokensLabel"), "0");
    scene.ScreenshotsInPlace("saga_list");

    Click("NextButton");
    EXPECT_EQ(Text("MapName"), "Desert Highway");
    EXPECT_EQ(Text("JoinSagaButtonText"), "Locked");
    EXPECT_FALSE(Enabled("JoinSagaButton"));
    EXPECT_TRUE(Find("LockIcon")->property("visible").toBool());
    // The click on the disabled button must change neither the top screen nor the joined map,
    // which is -1 while there is none.
    Click("JoinSagaButton");
    EXPECT_EQ(Top<MpSagasScreen>(), list) << "a locked map does not open";
    EXPECT_EQ(Progression().CurrentSagaMapId, -1);
    // From the second map, one step back reaches the first and the other wraps round to the last.
    Click("PreviousButton");
    Click("PreviousButton");
    EXPECT_EQ(Text("MapName"), "Northern Frontier") << "left of the first map is the last";
    Click("NextButton");
    EXPECT_EQ(Text("MapName"), "Coastline Classic") << "right of the last map is the first";

    // Tokens won elsewhere: exactly the price of two fresh starts.
    EconomicsEngine::GetInstance().AddCurrency("ST", 300);
    EconomicsEngine::GetInstance().SaveWallet();
    Click("ShopButton");
    ASSERT_TRUE(Top<MpSagaShopScreen>());
    EXPECT_EQ(Text("SagaTokensLabel"), "300");
    QObject* firstCell = Find("StoreCell_0");
    ASSERT_TRUE(firstCell);
    EXPECT_EQ(ObjectTreeUtils::FindDeepChild(firstCell, "ItemName")->property("text").toString(), "Fresh start");
    EXPECT_EQ(ObjectTreeUtils::FindDeepChild(firstCell, "ItemPrice")->property("text").toString(), "150");
    // Cells count from 0, so a cell 3 without a cell 4 means four items on sale.
    ASSERT_TRUE(Find("StoreCell_3"));
    EXPECT_FALSE(Find("StoreCell_4"));
    // Two purchases at 150 take the balance from 300 to 150 to 0 and put two resets in the bag.
    Click("StoreCell_0");
    Click("StoreCell_0");
    EXPECT_EQ(Toast(), "Bought! The item is in your saga bag.");
    EXPECT_EQ(Text("SagaTokensLabel"), "0");
    EXPECT_EQ(StoredWallet()->GetItemsCount("reset"), 2);
    EXPECT_EQ(StoredWallet()->GetCurrencyAmount("ST"), 0);
    Click("StoreCell_1");
    EXPECT_EQ(StoredWallet()->GetItemsCount("autowin"), 0) << "no tokens left: refused";
    EXPECT_EQ(ObjectTreeUtils::FindDeepChild(Find("StoreCell_0"), "ItemHeld")->property("text").toString(),
              "In your bag: 2");
    scene.ScreenshotsInPlace("saga_shop");
    Back();
    // The same pointer as before: the list stayed under the shop and was not built anew.
    EXPECT_EQ(Top<MpSagasScreen>(), list);
}

TEST_F(SagaScreensTest, AMapIsPlayedThroughItsSeriesToTheBossRewardAndTheNextMap) {
    LogIn();
    auto& economics = EconomicsEngine::GetInstance();
    // One of each item, given before the map opens, so that the sheet shows a count of 1 and a
    // single use brings the stored count to 0.
    economics.AddItemToWallet("easy_mode");
    economics.AddItemToWallet("legend");
    economics.AddItemToWallet("autowin");
    economics.SaveWallet();
    Open("MP/Saga/MpSagas");
    Settle();
    Click("JoinSagaButton");
    ASSERT_TRUE(Top<MpSagaMapScreen>());
    EXPECT_EQ(Progression().CurrentSagaMapId, 0);
    EXPECT_EQ(Progression().CurrentSagaMapLevelId, 0);
    EXPECT_TRUE(Find("LevelCell_0")->property("opacity").toDouble() > 0.9);
    EXPECT_LT(Find("LevelCell_1")->property("opacity").toDouble(), 0.9) << "later levels wait";
    scene.ScreenshotsInPlace("saga_map");

    // The level sheet: a reset with no game played is refused and keeps nothing.
    OpenLevel(0);
    auto* map = Top<MpSagaMapScreen>();
    QObject* sheet = Find("SagaGamePreviewDialog");
    ASSERT_TRUE(sheet);
    EXPECT_EQ(ObjectTreeUtils::FindDeepChild(sheet, "TeamName")->property("text").toString(),
              "The Portland Fogcutters");
    EXPECT_EQ(Text("TeamSeriesState"), "Ready to play");
    EXPECT_EQ(Text("ItemEasyModeCount"), "1");
    Click("ItemResetButton");
    EXPECT_EQ(Toast(), "There is nothing to reset yet: play a game of this series first.");
    Click("ItemEasyModeButton");
    Click("ItemLegendHelpButton");
    EXPECT_TRUE(map->IsEasyModeActive());
    EXPECT_TRUE(map->IsLegendActive());
    // The items leave the stored wallet as soon as they are switched on, before any game is
    // played.
    EXPECT_EQ(StoredWallet()->GetItemsCount("easy_mode"), 0);
    EXPECT_EQ(StoredWallet()->GetItemsCount("legend"), 0);
    scene.ScreenshotsInPlace("saga_preview");

    // The auto-win counts as a won game of this series, and the items stay for
    // one recorded game only.
    Click("ItemAutoWinButton");
    EXPECT_EQ(Progression().CurrentSeriesWins, 1);
    EXPECT_FALSE(map->IsEasyModeActive());
    EXPECT_EQ(StoredWallet()->GetItemsCount("autowin"), 0);

    std::int64_t paid = 0;
    int games = 0;
    bool wonTheBoss = false;
    // Each game costs one unit, so the cap of 80 - 5 = 75 games ends the loop before the energy
    // can run out. A map still unfinished by then fails on the assertion after the loop.
    while (!wonTheBoss && games < SAGA_ENERGY - 5) {
        if (!Top<MpSagaMapScreen>()) {
            // A lost series closed the map: the list starts it again.
            ASSERT_TRUE(Top<MpSagasScreen>());
            EXPECT_EQ(Text("JoinSagaButtonText"), "Start this saga");
            Click("JoinSagaButton");
            ASSERT_TRUE(Top<MpSagaMapScreen>());
        }
        // Read before the game, because a won series can move the level on, and the expected
        // reward depends on the level that was played.
        const int level = Progression().CurrentSagaMapLevelId;
        OpenLevel(level);
        Click("PlayButton");
        Settle();
        ++games;
        ASSERT_TRUE(dynamic_cast<GameScoreScreen*>(scene.Top())) << "the game's score is shown";
        if (games == 1) scene.ScreenshotsInPlace("saga_game_score");
        Back();
        ASSERT_TRUE(Top<MpSagaMapScreen>());
        // Without the result panel the series is still undecided, so the next pass plays another
        // game of it.
        if (!Shown("ResultLayout")) continue;
        if (Text("ResultTitle") == "Series won!") {
            // The label's target is the full amount, whatever figure it is showing at this moment.
            const std::int64_t reward = Find("ResultMoneyBonus")->property("target").toLongLong();
            EXPECT_EQ(reward, level == 3 ? 600 : 100);
            // Summed as it is won, not fixed in advance. Levels 0 to 2 and the boss won once each
            // give 3 x 100 + 600 = 900, but a lost series may lead to a level being won again.
            paid += reward;
            if (level == 3) {
                wonTheBoss = true;
                EXPECT_TRUE(Find("VictoryParticles")->property("visible").toBool());
                scene.ScreenshotsInPlace("saga_result");
            }
        } else {
            EXPECT_EQ(Text("ResultTitle"), "Series lost");
            EXPECT_FALSE(Find("ResultMoneyLayout")->property("visible").toBool());
        }
        Click("CloseResultButton");
        scene.Advance(400);
    }
    ASSERT_TRUE(wonTheBoss) << "the map was not completed in " << games << " games";
    EXPECT_EQ(Tokens(), paid);
    EXPECT_EQ(StoredWallet()->GetCurrencyAmount("ST"), paid);
    // The auto-win is not in `games`, so this balance also shows that it used no energy.
    EXPECT_EQ(MakerGet("users/me").value("sagaEnergy", -1), SAGA_ENERGY - games) << "one unit a game";

    // The map closed with the panel; the list now shows the newly unlocked map.
    ASSERT_TRUE(Top<MpSagasScreen>());
    EXPECT_EQ(Progression().CurrentSagaMapId, -1);
    // Progress 1 is the index of the second map, the one the list now offers.
    EXPECT_EQ(Progression().CurrentSagaMapProgression, 1);
    EXPECT_EQ(Text("MapName"), "Desert Highway");
    EXPECT_EQ(Text("JoinSagaButtonText"), "Start this saga");
    Click("PreviousButton");
    EXPECT_NE(Text("MapCurrentStars"), "★ 0 / 12");
    // Read back from the saver, since the live profile would show the unlock even if it had not
    // been written.
    const auto stored = DataContainer::Instance().Saver().Load<GlobalPlayerProfile>(
        DataContainer::PREFS_PLAYER_GLOBAL, false);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->SagaProgression.CurrentSagaMapProgression, 1) << "the unlock is saved";
}

} // namespace
} // namespace xb::test
