#pragma once
// The packaged catalogue of the saga shop: the items, each priced in one or
// more currencies (the saga tokens "ST").

#include "model/JsonMembers.h"

#include <cstdint>
#include <string>
#include <vector>

namespace xb {

struct Currency {
    std::string Id;
    std::string Name;
    std::string Icon;
    std::string Description;

    template <class Io, class Self> static void Members(Io& io, Self& self) {
        io("Id", self.Id);
        io("Name", self.Name);
        io("Icon", self.Icon);
        io("Description", self.Description);
    }
};

struct InventoryItemDefinition {
    std::string Id;
    // A translation key while IsNameResKey is set.
    std::string Name;
    bool IsNameResKey = true;
    std::string Icon;
    std::string Description;
    std::vector<std::string> ListTags;
    // A bought item goes into the wallet; otherwise it is paid for and not kept.
    bool IsStorable = true;
    bool IsStackable = true;
    bool CanBeSold = true;
    std::vector<Currency> ListPriceCurrencies;
    // At the same index as its currency.
    std::vector<std::int64_t> ListPrices;

    // The price at the first listing of the currency; -1 when it has none.
    std::int64_t GetPriceByCurrency(const std::string& currencyId) const;
    bool HasTag(const std::string& tag) const;

    template <class Io, class Self> static void Members(Io& io, Self& self) {
        io("Id", self.Id);
        io("Name", self.Name);
        io("IsNameResKey", self.IsNameResKey);
        io("Icon", self.Icon);
        io("Description", self.Description);
        io("ListTags", self.ListTags);
        io("IsStorable", self.IsStorable);
        io("IsStackable", self.IsStackable);
        io("CanBeSold", self.CanBeSold);
        io("ListPriceCurrencies", self.ListPriceCurrencies);
        io("ListPrices", self.ListPrices);
    }
};

struct InventoryItemDefinitions {
    static constexpr const char* RESOURCE = "Data/Scriptables/Economics/SagaItems";

    std::vector<InventoryItemDefinition> ListItems;

    // Exact and case-sensitive; null when no item has the id.
    const InventoryItemDefinition* GetItemById(const std::string& id) const;
    // In catalogue order.
    std::vector<InventoryItemDefinition> GetItemsByTag(const std::string& tag) const;

    template <class Io, class Self> static void Members(Io& io, Self& self) { io("ListItems", self.ListItems); }
};

} // namespace xb
