#pragma once
// The saga economy of the device: the packaged item catalogue and the wallet
// stored once in the global folder, whichever save slot is current.

#include "online/saga/InventoryItemDefinitions.h"
#include "online/saga/Wallet.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class EconomicsEngine {
public:
    static constexpr const char* PREFS_WALLET = "PREFS_WALLET";
    static constexpr const char* SAGA_TOKENS = "ST";

    // Created on the first call, which loads the catalogue.
    static EconomicsEngine& GetInstance();
    // The catalogue the controller loads at start-up; a later call keeps the
    // engine it finds.
    static void Install(InventoryItemDefinitions items);
    // Forgets the catalogue and the wallet; the next call starts over (tests).
    static void ResetInstance();

    explicit EconomicsEngine(InventoryItemDefinitions items);

    // Loaded on first use; an empty wallet when none is stored.
    Wallet& GetWallet();
    std::int64_t GetCurrencyAmount(const std::string& id) { return GetWallet().GetCurrencyAmount(id); }
    std::int32_t GetItemsCount(const std::string& id) { return GetWallet().GetItemsCount(id); }
    // Neither saves: the caller saves once it is done.
    void AddCurrency(const std::string& id, std::int64_t bonus) { GetWallet().AddCurrency(id, bonus); }
    void AddItemToWallet(const std::string& id) { GetWallet().AddItem(id); }
    // False when none is held; else one fewer, saved.
    bool UseItem(const std::string& id);
    // Refused, changing and saving nothing, for an unknown item, an item not
    // priced in the currency, too little of it, or a second copy of an item
    // that does not stack. Saves on success.
    bool PurchaseItem(const std::string& itemDefinitionId, const std::string& currencyId);
    // Tagged and for sale, in catalogue order.
    std::vector<InventoryItemDefinition> GetShopItemsForTag(const std::string& tag) const;
    const InventoryItemDefinition* GetItemById(const std::string& itemId) const { return Items.GetItemById(itemId); }
    // A stored wallet that could not be read is never written over, so the
    // tokens in it are not lost to the empty stand-in.
    void SaveWallet();

    const InventoryItemDefinitions Items;

private:
    std::optional<Wallet> currentWallet;
    bool isStoredWalletUnreadable = false;
};

} // namespace xb
