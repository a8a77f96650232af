// The saga wallet and shop: purchases against the device-wide wallet, which
// every save slot shares, and the item uses that save it.

#include "online/saga/EconomicsEngine.h"
#include "state/DataContainer.h"
#include "store/DataSaver.h"
#include "store/WorkerPool.h"
#include "support/TestEnvironment.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace xb {
namespace {

Currency Coin(const std::string& id) {
    Currency currency;
    currency.Id = id;
    return currency;
}

// Currencies and prices are parallel lists: the price at an index belongs to the currency at the
// same index, so both are pushed together. A currency given twice stays in twice, in the given
// order.
InventoryItemDefinition Item(const std::string& id, std::vector<std::pair<std::string, std::int64_t>> prices) {
    InventoryItemDefinition item;
    item.Id = id;
    item.ListTags = {"Saga"};
    for (const auto& [currency, price] : prices) {
        item.ListPriceCurrencies.push_back(Coin(currency));
        item.ListPrices.push_back(price);
    }
    return item;
}

// The order of the pushes matters, because the shop listing is compared with it item by item.
InventoryItemDefinitions Catalogue() {
    InventoryItemDefinitions catalogue;
    catalogue.ListItems.push_back(Item("reset", {{"ST", 300}}));
    auto single = Item("legend", {{"ST", 100}});
    // A second copy is refused while one is held, and nothing is charged for the refusal.
    single.IsStackable = false;
    catalogue.ListItems.push_back(single);
    auto gone = Item("autowin", {{"ST", 50}});
    // Buying it takes the price but adds nothing to the wallet.
    gone.IsStorable = false;
    catalogue.ListItems.push_back(gone);
    // Two currencies, and "ST" listed twice: its first price counts.
    catalogue.ListItems.push_back(Item("easy_mode", {{"GEM", 5}, {"ST", 70}, {"ST", 10}}));
    auto hidden = Item("hidden", {{"ST", 1}});
    // Keeps the item out of the shop listing even though it has the "Saga" tag; a lookup by id
    // still finds it.
    hidden.CanBeSold = false;
    catalogue.ListItems.push_back(hidden);
    return catalogue;
}

class SagaEconomyTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the engine already exists when the hub is
    // switched to the saver over the temporary folder.
    SagaEconomyTest() {
        saver->Init();
        previousSaver = hub.DataSaver;
        hub.DataSaver = saver;
    }
    // Pending writes must end while the folder is still there. The hub gets its earlier saver
    // back, and the members then go in reverse order, the folder after the saver and the pool.
    ~SagaEconomyTest() override {
        saver->WaitForPendingSaves();
        hub.DataSaver = previousSaver;
    }
    // Reads the wallet through the saver, not from the engine's memory, and gives null when none
    // has been stored.
    std::shared_ptr<Wallet> Stored() { return saver->Load<Wallet>(EconomicsEngine::PREFS_WALLET, false); }

    DataContainer& hub = DataContainer::Instance();
    test::TempDir folder;
    std::shared_ptr<WorkerPool> pool = std::make_shared<WorkerPool>(1);
    std::shared_ptr<DataSaver> saver = std::make_shared<DataSaver>(folder.Path(), pool);
    std::shared_ptr<IDataSaver> previousSaver;
    EconomicsEngine engine{Catalogue()};
};

TEST_F(SagaEconomyTest, PurchasesChargeTheAskedCurrencyAndKeepWhatTheItemAllows) {
    struct Case {
        const char* item;
        const char* currency;
        std::int64_t tokens;
        std::int32_t held;
        bool bought;
        std::int64_t tokensAfter;
        std::int32_t heldAfter;
    };
    // The easy_mode row shows which price counts: 70 tokens fall to 0, where the later price of 10
    // would leave 60.
    const Case cases[] = {
        {"reset", "ST", 300, 0, true, 0, 1},          // exactly the price
        {"reset", "ST", 299, 0, false, 299, 0},       // one short
        {"reset", "ST", 900, 2, true, 600, 3},        // stacks
        {"legend", "ST", 500, 1, false, 500, 1},      // does not stack
        {"legend", "ST", 500, 0, true, 400, 1},
        {"autowin", "ST", 50, 0, true, 0, 0},         // paid for, not kept
        {"easy_mode", "ST", 70, 0, true, 0, 1},       // its first "ST" price
        {"easy_mode", "XX", 999, 0, false, 999, 0},   // no price in that currency
        {"unknown", "ST", 999, 0, false, 999, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.currency);
        // This is a reference to the engine's own wallet, so the assignment below empties it and
        // each row starts from its own tokens and items.
        Wallet& wallet = engine.GetWallet();
        wallet = Wallet{};
        wallet.AddCurrency(c.currency, c.tokens);
        for (int i = 0; i < c.held; ++i)
            wallet.AddItem(c.item);
        // Removes what an earlier row stored; otherwise a refused purchase would still find a
        // wallet on disk.
        saver->Delete(EconomicsEngine::PREFS_WALLET, false);
        EXPECT_EQ(engine.PurchaseItem(c.item, c.currency), c.bought);
        EXPECT_EQ(engine.GetCurrencyAmount(c.currency), c.tokensAfter);
        EXPECT_EQ(engine.GetItemsCount(c.item), c.heldAfter);
        const auto stored = Stored();
        // Checks both directions: a purchase must leave a stored wallet, and a refusal must leave
        // none.
        ASSERT_EQ(stored != nullptr, c.bought) << "only a purchase saves";
        if (stored) {
            EXPECT_EQ(stored->GetCurrencyAmount(c.currency), c.tokensAfter);
        }
    }
    EXPECT_EQ(engine.GetWallet().GetCurrencyAmount("GEM"), 0) << "the other currency is never charged";
}

TEST_F(SagaEconomyTest, TheShopListsTaggedItemsForSaleInCatalogueOrder) {
    std::vector<std::string> ids;
    for (const auto& item : engine.GetShopItemsForTag("Saga"))
        ids.push_back(item.Id);
    EXPECT_EQ(ids, (std::vector<std::string>{"reset", "legend", "autowin", "easy_mode"}));
    EXPECT_TRUE(engine.GetShopItemsForTag("Tower").empty());
    EXPECT_EQ(engine.GetItemById("hidden")->Id, "hidden");
    EXPECT_EQ(engine.GetItemById("Reset"), nullptr) << "ids are case-sensitive";
}

TEST_F(SagaEconomyTest, UsingAnItemSavesAndNoneHeldWritesNothing) {
    EXPECT_FALSE(engine.UseItem("reset"));
    EXPECT_EQ(Stored(), nullptr);
    engine.AddItemToWallet("reset");
    engine.AddCurrency("ST", 40);
    EXPECT_TRUE(engine.UseItem("reset"));
    EXPECT_EQ(engine.GetItemsCount("reset"), 0);
    // The stored copy has to hold the 40 tokens as well, so using an item writes the whole wallet
    // and not just the item count.
    ASSERT_TRUE(Stored());
    EXPECT_EQ(Stored()->GetCurrencyAmount("ST"), 40);
}

TEST_F(SagaEconomyTest, EverySaveSlotSeesTheSameWallet) {
    hub.SetGameSaveId("AAAAAA1");
    engine.AddCurrency("ST", 700);
    engine.AddItemToWallet("legend");
    engine.SaveWallet();
    hub.SetGameSaveId("BBBBBB2");
    // A new engine has no share in the first one's memory, so the 700 tokens can reach it only
    // through the store, although the slot id changed in between.
    EconomicsEngine another{Catalogue()};
    EXPECT_EQ(another.GetCurrencyAmount("ST"), 700);
    EXPECT_EQ(another.GetItemsCount("legend"), 1);
}

TEST_F(SagaEconomyTest, AnUnreadableWalletIsNeverWrittenOver) {
    engine.AddCurrency("ST", 1234);
    engine.SaveWallet();
    // The file has to be on disk before it can be found and cut short.
    saver->WaitForPendingSaves();
    std::filesystem::path file;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
        if (entry.path().filename() == "PREFS_WALLET.binary") file = entry.path();
    ASSERT_FALSE(file.empty());
    // Ten bytes leave a file that exists but cannot be read as a wallet, which is a different case
    // from no file at all.
    std::filesystem::resize_file(file, 10);
    EconomicsEngine reloaded{Catalogue()};
    // The failed load shows as an empty balance, and the engine can still be used in memory.
    EXPECT_EQ(reloaded.GetCurrencyAmount("ST"), 0);
    reloaded.AddCurrency("ST", 5);
    reloaded.SaveWallet();
    // Without this wait a wrongly queued write could land after the size check and go unnoticed.
    saver->WaitForPendingSaves();
    EXPECT_EQ(std::filesystem::file_size(file), 10u) << "the damaged file keeps what may still be rescued";
}

} // namespace
} // namespace xb
