#pragma once
// One item of the saga shop, as a row of the shop's list: its icon, its name
// (translated when it is a key), its price and how many the wallet holds.

#include "online/saga/InventoryItemDefinitions.h"

#include <QVariantMap>
#include <string>

namespace xb {

class VelkornComponent;

struct MpSagaStoreCell {
    static QVariantMap SetItem(const VelkornComponent& texts, const InventoryItemDefinition& item,
                               const std::string& priceCurrency, std::int32_t held);
};

} // namespace xb
