/*
 * Answers catalogue lookups by linear scans in list order, so the first match wins when an id or a
 * currency is listed twice.
 */
#include "online/saga/InventoryItemDefinitions.h"

#include <algorithm>

namespace xb {

std::int64_t InventoryItemDefinition::GetPriceByCurrency(const std::string& currencyId) const {
    // Stops at the shorter list: with two currencies and one price, the second currency counts as
    // unpriced.
    for (std::size_t i = 0; i < ListPriceCurrencies.size() && i < ListPrices.size(); ++i)
        if (ListPriceCurrencies[i].Id == currencyId) return ListPrices[i];
    return -1;
}

bool InventoryItemDefinition::HasTag(const std::string& tag) const {
    return std::find(ListTags.begin(), ListTags.end(), tag) != ListTags.end();
}

// The pointer refers into ListItems and is valid only while that list is neither changed nor
// destroyed.
const InventoryItemDefinition* InventoryItemDefinitions::GetItemById(const std::string& id) const {
    for (const auto& item : ListItems)
        if (item.Id == id) return &item;
    return nullptr;
}

std::vector<InventoryItemDefinition> InventoryItemDefinitions::GetItemsByTag(const std::string& tag) const {
    std::vector<InventoryItemDefinition> items;
    for (const auto& item : ListItems)
        if (item.HasTag(tag)) items.push_back(item);
    return items;
}

} // namespace xb
