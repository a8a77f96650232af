// The weekly event's shop and the event players' album against the local
// services: coins earned in the event buy a player into the save's team, one
// purchase at a time; refusals and failures toast; a paid player the save
// could not take waits in the slot and joins on the next opening; the album,
// opened from the new player's card, counts him.

#include "model/GlobalPlayerProfile.h"
#include "online/MakerServer.h"
#include "online/PellumService.h"
#include "online/VelkornApiHelper.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballTeam.h"
#include "state/DataContainer.h"
#include "ui/PlayerCardSteps.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/ScreenManager.h"
#include "ui/online/EventPlayerGrants.h"
#include "ui/online/MpEventPlayersCollectionScreen.h"
#include "ui/online/MpLiveShopCell.h"
#include "ui/online/MpLiveShopScreen.h"
#include "ui/online/OnlineScreensFixture.h"
#include "ui/player/PlayerDetailsScreen.h"

#include <QQuickItem>
#include <fstream>

namespace xb::test {
namespace {

constexpr int PRICE = 600;
constexpr int PROMO_PRICE = 350;
// The harvest collection, in its order: Rufus, Marlo, Jonah, August and the secret Silas, featured.
constexpr const char* FEATURED = "EVP_SILAS_GRAVEN";

// One week whose goal of a single point pays enough coins for a few players.
nlohmann::json ShopWeek() {
    return {{"weeklyEvents",
             {{{"Name", "Shop Week"},
               {"Type", "Challenge"},
               {"PointsGoal", 1},
               {"GoalReward", 1000},
               {"FeaturedPlayerId", FEATURED},
               {"ShopAvailableCollections", {"EVT_NOWHERE", "EVT_HARVEST_MOON"}},
               {"EventPlayerPrice", PRICE},
               {"EventPlayerPricePromo", PROMO_PRICE},
               {"WinPointsBonus", 40},
               {"LossPointsBonus", 10},
               {"RunsPointsFactor", 1.0},
               {"ShutoutBonus", 0},
               {"TenRunsBonus", 0},
               {"HasSides", false}}}}};
}

class MpLiveShopScreensTest : public OnlineScreensFixture {
protected:
    MpLiveShopScreensTest() {
        // The week patches the maker's built-in rules, which it reads from a file.
        const auto rules = shopMakerFolder.Path() / "rules.json";
        std::ofstream(rules) << ShopWeek().dump();
        maker = server::testing::StartTestMaker(shopMakerFolder.Path(), backend->Port(), {},
                                                {{"rulesFile", rules.string()}});
        MakerServer::SetBaseUrl(MakerUrl());
        // The device's album outlives a test: each starts with none of the players.
        if (const auto profile = DataContainer::Instance().GetGlobalPlayerProfile())
            profile->ListEventPlayerPurchased.clear();
    }

    // Logged in with the week's event cached and, when `earn`, the coins of one event game.
    void EnterTheWeek(bool earn) {
        LogIn();
        if (earn) {
            MakerPost("game/lineup", {{"team", nlohmann::json(career.UserTeam()).dump()},
                                      {"trainingPoints", "0"},
                                      {"achievementLevel", "1"},
                                      {"platform", "android"},
                                      {"meta", "23"}});
            MakerPost("liveEvent/weeklyGame", {});
        }
        const auto weekly = VelkornApiHelper::GetWeeklyLiveEvent(Ticket()).get();
        ASSERT_TRUE(weekly && weekly->WeeklyLiveEvent);
        PellumService::SaveWeeklyLiveEvent(weekly->WeeklyLiveEvent);
        const auto account = VelkornApiHelper::GetUserAccount(Ticket()).get();
        ASSERT_TRUE(account);
        PellumService::SaveUserAccount(std::make_shared<PellumUser>(*account));
    }
    // The toast on show, waited out so that the next one shows.
    QString TakenToast() { return QString::fromStdString(TakeToast(scene)); }
    MpLiveShopScreen* OpenShop() {
        Open("MP/LiveEvents/MpLiveShop");
        return Top<MpLiveShopScreen>();
    }
    QObject* Cell(int index) const { return Find(("ShopCell_" + std::to_string(index)).c_str()); }
    QVariant CellPart(int index, const char* part, const char* property) const {
        QObject* cell = Cell(index);
        QObject* item = cell ? ObjectTreeUtils::FindDeepChild(cell, QString::fromLatin1(part)) : nullptr;
        return item ? item->property(property) : QVariant();
    }
    void TapCell(int index) {
        QObject* cell = Cell(index);
        ASSERT_TRUE(cell) << index;
        Scene::Click(cell);
        scene.Advance(400);
    }
    bool IsConfirmShown() const {
        QObject* popup = Find("ConfirmPopup");
        QObject* group = popup ? ObjectTreeUtils::FindDeepChild(popup, QStringLiteral("FadeGroup")) : nullptr;
        return group && group->property("visible").toBool();
    }
    int MadeFrom(const std::string& eventId) const {
        int count = 0;
        for (const auto& batter : career.UserTeam().listBatters)
            count += batter->EventId == eventId;
        for (const auto& pitcher : career.UserTeam().listPitchers)
            count += pitcher->EventId == eventId;
        return count;
    }
    int ServerCoins() const { return MakerGet("users/me").value("liveCurrency", -1); }

    TempDir shopMakerFolder;
};

TEST_F(MpLiveShopScreensTest, CoinsBuyTheFeaturedPlayerIntoTheTeamAndHisCardOpensTheAlbum) {
    EnterTheWeek(true);
    const int coins = PellumService::GetUserAccount()->LiveCurrency;
    ASSERT_GE(coins, PRICE + PROMO_PRICE);
    auto* shop = OpenShop();
    ASSERT_TRUE(shop);
    EXPECT_EQ(Text("CurrencyLabel").toInt(), coins);

    // An unknown collection is skipped: the harvest players fill the list.
    EXPECT_EQ(CellPart(0, "PlayerName", "text").toString(), "Rufus Aberly \"Scarecrow\"");
    EXPECT_EQ(CellPart(0, "Subtitle", "text").toString(),
              Tr("mp_live_shop_subtitle_formatter", {35, "Left field"}));
    EXPECT_EQ(CellPart(0, "PriceLabel", "text").toInt(), PRICE);
    EXPECT_FALSE(CellPart(0, "PromoBadge", "visible").toBool());
    EXPECT_EQ(CellPart(2, "Subtitle", "text").toString(),
              Tr("mp_live_shop_subtitle_formatter", {30, Tr("starter").toStdString()}));
    // The featured player is named although secret and not obtained.
    EXPECT_EQ(CellPart(4, "PlayerName", "text").toString(), "Silas Graven \"The Lantern\"");
    EXPECT_TRUE(CellPart(4, "PromoBadge", "visible").toBool());
    EXPECT_EQ(CellPart(4, "PriceLabel", "text").toInt(), PROMO_PRICE);
    EXPECT_FALSE(CellPart(4, "AlreadyCollectedLabel", "visible").toBool());
    scene.ScreenshotsInPlace("mp_live_shop");

    // The confirmation names him as his row does, so it never seems to speak
    // of another row's player; so do the loading text and the toast.
    TapCell(4);
    ASSERT_TRUE(IsConfirmShown());
    EXPECT_EQ(Text("ConfirmTitle"), "Silas Graven");
    EXPECT_EQ(Text("ConfirmHint"), Tr("mp_live_shop_confirm_hint", {"Silas Graven", PROMO_PRICE}));
    scene.ScreenshotsInPlace("mp_live_shop_confirm");
    // A second tap while the first purchase runs starts nothing.
    EXPECT_TRUE(shop->IsPurchasing());
    TapCell(0);
    EXPECT_EQ(Text("ConfirmTitle"), "Silas Graven");
    Click("ConfirmButton");
    scene.RunUntil([&] { return !shop->IsPurchasing(); });
    Settle();
    EXPECT_EQ(Text("LoadingText"), Tr("mp_live_shop_confirm_loading", {"Silas Graven"}));

    EXPECT_EQ(TakenToast(), Tr("mp_live_shop_buy_success", {"Silas Graven"}));
    EXPECT_EQ(MadeFrom(FEATURED), 1);
    EXPECT_EQ(MadeFrom("EVP_RUFUS_ABERLY"), 0);
    EXPECT_TRUE(DataContainer::Instance().GetGlobalPlayerProfile()->HasUnlockedEventPlayer(FEATURED));
    EXPECT_EQ(ServerCoins(), coins - PROMO_PRICE);
    EXPECT_EQ(PellumService::GetUserAccount()->LiveCurrency, coins - PROMO_PRICE);
    EXPECT_EQ(Text("CurrencyLabel").toInt(), coins - PROMO_PRICE);
    EXPECT_TRUE(CellPart(4, "AlreadyCollectedLabel", "visible").toBool());
    EXPECT_TRUE(EventPlayerGrants::Pending().ListPlayers.empty());

    // His card's event chip opens the album, which counts him and names him.
    std::shared_ptr<SportsPlayer> silas;
    for (const auto& pitcher : career.UserTeam().listPitchers)
        if (pitcher->EventId == FEATURED) silas = pitcher;
    ASSERT_TRUE(silas);
    shop->SeePlayerDetails(silas);
    scene.Advance(400);
    ASSERT_TRUE(Top<PlayerDetailsScreen>());
    QQuickItem* chips = qobject_cast<QQuickItem*>(Find("AwardsContainer"));
    ASSERT_TRUE(chips);
    QQuickItem* eventChip = nullptr;
    for (QQuickItem* chip : chips->childItems())
        if (chip->property("text").toString() == Tr("event_player_title")) eventChip = chip;
    ASSERT_TRUE(eventChip);
    Scene::Click(eventChip);
    scene.Advance(400);
    auto* album = Top<MpEventPlayersCollectionScreen>();
    ASSERT_TRUE(album);
    int players = 0;
    for (const auto& collection : album->PlayersCollections.ListCollections)
        players += static_cast<int>(collection.ListPlayers.size());
    EXPECT_EQ(Text("TotalCountLabel"), QString("1/%1").arg(players));
    QObject* list = Find("Content");
    ASSERT_TRUE(list);
    const QVariantList rows = list->property("model").toList();
    ASSERT_GE(rows.size(), 6);
    for (const QVariant& row : rows) {
        const QVariantMap map = row.toMap();
        if (map.value("isSection").toBool()) continue;
        const QVariantMap cell = map.value("cell").toMap();
        EXPECT_FALSE(cell.value("showPrice").toBool()) << "the album sells nothing";
        if (cell.value("name").toString().startsWith("Silas")) {
            EXPECT_TRUE(cell.value("isCollected").toBool());
        }
    }
    scene.ScreenshotsInPlace("mp_live_collection");
}

TEST_F(MpLiveShopScreensTest, TheBalanceGatesAPurchaseAndEveryFailureToasts) {
    EnterTheWeek(false);
    auto* shop = OpenShop();
    ASSERT_TRUE(shop);
    const struct {
        int localCoins;
        int cell;
        bool confirms;
        QString toast;
    } gates[] = {
        {PRICE - 1, 0, false, Tr("mp_live_shop_confirm_error", {"Rufus Aberly"})},
        // The featured player's balance toast names him as his row does.
        {PROMO_PRICE - 1, 4, false, Tr("mp_live_shop_confirm_error", {"Silas Graven"})},
        {PRICE, 0, true, {}},
    };
    for (const auto& gate : gates) {
        shop->currentMpProfile->LiveCurrency = gate.localCoins;
        TapCell(gate.cell);
        EXPECT_EQ(IsConfirmShown(), gate.confirms) << gate.localCoins;
        if (!gate.toast.isEmpty()) {
            EXPECT_EQ(TakenToast(), gate.toast);
        }
        if (IsConfirmShown()) Click("CancelButton");
        scene.Advance(400);
        EXPECT_FALSE(shop->IsPurchasing()) << "a declined confirmation frees the buttons";
    }

    // The device believes in coins the server does not have: its refusal is toasted as sent.
    shop->currentMpProfile->LiveCurrency = 5000;
    TapCell(0);
    Click("ConfirmButton");
    scene.RunUntil([&] { return !shop->IsPurchasing(); });
    const QString refusal = TakenToast();
    EXPECT_TRUE(refusal.contains("event coins")) << refusal.toStdString();
    EXPECT_EQ(MadeFrom("EVP_RUFUS_ABERLY"), 0);

    // No server to answer: the purchase error, and nothing changes.
    MakerServer::SetBaseUrl("http://127.0.0.1:1");
    TapCell(0);
    Click("ConfirmButton");
    scene.RunUntil([&] { return !shop->IsPurchasing(); });
    EXPECT_EQ(TakenToast(), Tr("mp_live_shop_buy_error", {"Rufus Aberly"}));
    EXPECT_EQ(MadeFrom("EVP_RUFUS_ABERLY"), 0);
    EXPECT_EQ(shop->currentMpProfile->LiveCurrency, 5000);
    Settle();
    EXPECT_FALSE(Find("LoadingLayout")->property("visible").toBool());
    MakerServer::SetBaseUrl(MakerUrl());
}

TEST_F(MpLiveShopScreensTest, APaidPlayerTheSaveCouldNotTakeJoinsOnTheNextOpening) {
    EnterTheWeek(true);
    const int coins = PellumService::GetUserAccount()->LiveCurrency;
    auto* shop = OpenShop();
    ASSERT_TRUE(shop);
    // Without its season the save cannot make the player.
    const auto season = shop->season;
    shop->season = nullptr;
    TapCell(0);
    Click("ConfirmButton");
    scene.RunUntil([&] { return !shop->IsPurchasing(); });
    EXPECT_EQ(TakenToast(), Tr("mp_live_shop_buy_error", {"Rufus Aberly"}));
    EXPECT_EQ(ServerCoins(), coins - PRICE) << "the server charged";
    EXPECT_EQ(MadeFrom("EVP_RUFUS_ABERLY"), 0);
    const auto pending = EventPlayerGrants::Pending();
    ASSERT_EQ(pending.ListPlayers.size(), 1u) << "kept in the save";
    EXPECT_EQ(pending.ListPlayers.front().EventId, "EVP_RUFUS_ABERLY");
    shop->season = season;

    scene.stack.screens->GoBack(true, nullptr);
    scene.Advance(300);
    ASSERT_TRUE(OpenShop());
    EXPECT_EQ(TakenToast(), Tr("mp_live_shop_buy_success", {"Rufus Aberly"}));
    EXPECT_EQ(MadeFrom("EVP_RUFUS_ABERLY"), 1);
    EXPECT_TRUE(EventPlayerGrants::Pending().ListPlayers.empty());
    EXPECT_TRUE(CellPart(0, "AlreadyCollectedLabel", "visible").toBool());
}

TEST_F(MpLiveShopScreensTest, APositionOutsideTheListsHasNoWords) {
    EnterTheWeek(false);
    auto* shop = OpenShop();
    ASSERT_TRUE(shop);
    const struct {
        const char* code;
        QString words;
    } cases[] = {
        {"P", Tr("starter")}, {"SS", "Shortstop"}, {"DH", "Designated hitter"}, {"XX", ""}, {"", ""}};
    for (const auto& entry : cases)
        EXPECT_EQ(QString::fromStdString(MpLiveShopCell::GetPositionText(*shop, entry.code)), entry.words)
            << entry.code;
}

TEST_F(MpLiveShopScreensTest, WithoutAnOpenEventTheShopClosesItself) {
    LogIn();
    PellumService::SaveWeeklyLiveEvent(nullptr);
    Open("MP/LiveEvents/MpLiveShop");
    scene.Advance(300);
    EXPECT_FALSE(Top<MpLiveShopScreen>());
}

} // namespace
} // namespace xb::test
