/*
 * Copies one item into the properties of a QML cell and hands the drawing to MyPlayerShoeView. One
 * call serves both the store and the locker: isShopMode decides whether the deal mark and the
 * price are shown and which limited text is used.
 */
#include "ui/myplayer/MyPlayerShoeCell.h"

#include "careers/MyPlayerItem.h"
#include "model/Strings.h"
#include "ui/framework/TranslationService.h"
#include "ui/framework/VelkornComponent.h"
#include "ui/myplayer/MyPlayerShoeView.h"

#include <QQuickItem>

namespace xb {

void MyPlayerShoeCell::SetItem(QQuickItem* cell, const VelkornComponent& texts,
                               const SportsPlayer* originalPlayer, const MyPlayerItem& item, bool isShopMode,
                               bool hasDeal) {
    if (!cell) return;
    const auto rarities = texts.GetStringArray("my_player_item_rarities");
    // The enum's number is the index into the translated names, so their order has to match the
    // enum. A value past the end gives an empty text.
    const auto rarity = static_cast<std::size_t>(item.Rarity);
    cell->setProperty("name", QString::fromStdString(item.Name));
    cell->setProperty("rarity", static_cast<int>(item.Rarity));
    cell->setProperty("rarityText", QString::fromStdString(rarity < rarities.size() ? rarities[rarity] : ""));
    cell->setProperty("description", QString::fromStdString(item.Description));
    // Without a translation service the cell's effects stay untouched.
    if (const auto provider = TranslationService::Instance())
        cell->setProperty("effects", QString::fromStdString(item.GetEffectsLabel(originalPlayer, *provider)));
    // A cell without a ShoeView child passes null here, which SetItem ignores.
    MyPlayerShoeView::SetItem(cell->findChild<QQuickItem*>(QStringLiteral("ShoeView")), item);
    // Outside the store a deal is never marked, whatever the caller passes.
    cell->setProperty("hasDeal", isShopMode && hasDeal);
    // The same hasDeal goes into GetPrice, so the price shown belongs to the deal mark above.
    cell->setProperty("buyText", isShopMode ? QString::fromStdString(texts.GetString(
                                                  "my_player_items_buy",
                                                  {Strings::formatLargeNumber(item.GetPrice(hasDeal))}))
                                            : QString());
    if (item.Rarity == MyPlayerItem::ItemRarity::Brilmont)
        cell->setProperty("limitedText",
                          QString::fromStdString(texts.GetString(isShopMode ? "my_player_items_limited_shop"
                                                                            : "my_player_items_limited")));
}

} // namespace xb
