/*
 * Reads and takes from the wallet's maps without creating entries for ids that were never held.
 */
#include "online/saga/Wallet.h"

namespace xb {

std::int64_t Wallet::GetCurrencyAmount(const std::string& id) const {
    // A find, since operator[] would insert a zero entry, which would then be serialized.
    const auto found = MapCurrencyIdAndMoney.find(id);
    return found == MapCurrencyIdAndMoney.end() ? 0 : found->second;
}

std::int32_t Wallet::GetItemsCount(const std::string& id) const {
    const auto found = MapItemIdAndCount.find(id);
    return found == MapItemIdAndCount.end() ? 0 : found->second;
}

bool Wallet::RemoveItem(const std::string& id) {
    const auto found = MapItemIdAndCount.find(id);
    if (found == MapItemIdAndCount.end() || found->second <= 0) return false;
    // The entry stays in the map at 0.
    --found->second;
    return true;
}

} // namespace xb
