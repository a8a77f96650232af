/*
 * Keeps one engine for the process in a lazily filled slot and runs the saga shop on a wallet
 * cached in memory. Purchases look an item up in the catalogue, check it against the wallet, then
 * change and save the wallet. All wallet access goes through GetWallet, whose first call also
 * records whether the stored wallet was unreadable; SaveWallet relies on that flag.
 */
#include "online/saga/EconomicsEngine.h"

#include "model/JsonConverter.h"
#include "model/Logger.h"
#include "state/DataContainer.h"
#include "store/IDataSaver.h"

namespace xb {
namespace {

std::unique_ptr<EconomicsEngine>& Slot() {
    static std::unique_ptr<EconomicsEngine> instance;
    return instance;
}

// A failed load is logged and gives an empty catalogue, so the engine still exists but refuses
// every purchase; GetInstance does not try again while that engine stays in the slot.
InventoryItemDefinitions LoadCatalogue() {
    try {
        return JsonConverter::FromResFile<InventoryItemDefinitions>(InventoryItemDefinitions::RESOURCE);
    } catch (const std::exception& e) {
        Logger::LogException(e);
        return {};
    }
}

} // namespace

EconomicsEngine& EconomicsEngine::GetInstance() {
    auto& instance = Slot();
    if (!instance) instance = std::make_unique<EconomicsEngine>(LoadCatalogue());
    return *instance;
}

// Has to run before the first GetInstance call, or the items passed here are dropped.
void EconomicsEngine::Install(InventoryItemDefinitions items) {
    auto& instance = Slot();
    if (!instance) instance = std::make_unique<EconomicsEngine>(std::move(items));
}

// Destroys the engine, so references from GetInstance or GetWallet dangle afterwards and unsaved
// wallet changes are lost.
void EconomicsEngine::ResetInstance() { Slot().reset(); }

EconomicsEngine::EconomicsEngine(InventoryItemDefinitions items) : Items(std::move(items)) {}

Wallet& EconomicsEngine::GetWallet() {
    if (!currentWallet) {
        const auto stored = DataContainer::Instance().Saver().TryLoad<Wallet>(PREFS_WALLET, false);
        // Remembered because the empty fallback wallet looks just like that of a new player.
        isStoredWalletUnreadable = stored.status == LoadStatus::Unreadable;
        currentWallet = stored.record ? *stored.record : Wallet{};
    }
    return *currentWallet;
}

void EconomicsEngine::SaveWallet() {
    // Fetched before the flag is tested, since the first load is what sets it.
    Wallet& wallet = GetWallet();
    if (isStoredWalletUnreadable) {
        Logger::LogError("The stored saga wallet cannot be read; it is kept as it is");
        return;
    }
    DataContainer::Instance().Saver().Save(PREFS_WALLET, std::make_shared<Wallet>(wallet), false);
}

bool EconomicsEngine::UseItem(const std::string& id) {
    if (!GetWallet().RemoveItem(id)) return false;
    SaveWallet();
    return true;
}

bool EconomicsEngine::PurchaseItem(const std::string& itemDefinitionId, const std::string& currencyId) {
    const InventoryItemDefinition* item = Items.GetItemById(itemDefinitionId);
    if (!item) return false;
    const std::int64_t price = item->GetPriceByCurrency(currencyId);
    // Covers the -1 of an unlisted currency and also a negative listed price, which would
    // otherwise add currency.
    if (price < 0) return false;
    Wallet& wallet = GetWallet();
    if (wallet.GetCurrencyAmount(currencyId) < price) return false;
    if (!item->IsStackable && wallet.GetItemsCount(item->Id) >= 1) return false;
    // Every refusal comes before this first change, so no rollback is needed. With 100 held, a
    // price of 100 passes and leaves 0.
    wallet.AddCurrency(currencyId, -price);
    if (item->IsStorable) wallet.AddItem(item->Id);
    SaveWallet();
    return true;
}

std::vector<InventoryItemDefinition> EconomicsEngine::GetShopItemsForTag(const std::string& tag) const {
    std::vector<InventoryItemDefinition> items;
    for (const auto& item : Items.GetItemsByTag(tag))
        if (item.CanBeSold) items.push_back(item);
    return items;
}

} // namespace xb
