/*
 * Turns an item definition into the string record that a shop cell reads, with the price in the
 * currency the caller names.
 */
#include "ui/online/saga/MpSagaStoreCell.h"

#include "ui/framework/VelkornComponent.h"

namespace xb {

QVariantMap MpSagaStoreCell::SetItem(const VelkornComponent& texts, const InventoryItemDefinition& item,
                                     const std::string& priceCurrency, std::int32_t held) {
    // IsNameResKey decides for the description as well as the name: both are translation keys or
    // both are literal text.
    const std::string description = item.IsNameResKey ? texts.GetString(item.Description) : item.Description;
    return {
        {"itemId", QString::fromStdString(item.Id)},
        {"name", QString::fromStdString(item.IsNameResKey ? texts.GetString(item.Name) : item.Name)},
        {"description", QString::fromStdString(description)},
        {"price", QString::number(item.GetPriceByCurrency(priceCurrency))},
        {"held", QString::fromStdString(texts.GetString("saga_store_held", {held}))},
    };
}

} // namespace xb
