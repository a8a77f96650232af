#pragma once
// Fills an item cell of the franchise player's store and locker: picture,
// name, rarity, description and effects, and in the store the price.

#include <QString>

class QQuickItem;

namespace xb {

class MyPlayerItem;
class SportsPlayer;
class VelkornComponent;

class MyPlayerShoeCell {
public:
    // `texts` is the screen whose strings the cell reads.
    static void SetItem(QQuickItem* cell, const VelkornComponent& texts, const SportsPlayer* originalPlayer,
                        const MyPlayerItem& item, bool isShopMode, bool hasDeal);
    // The item's picture, drawn for its kind and rarity.
    static QString PictureOf(const MyPlayerItem& item);
};

} // namespace xb
