#pragma once
// Fills an item cell of the franchise player's store and locker: drawing,
// name, rarity, description and effects, and in the store the price.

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
};

} // namespace xb
