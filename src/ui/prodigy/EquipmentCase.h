#pragma once
// The tile of one piece of the prodigy's equipment: its picture on its
// rarity's colour, a decoration and, from epic on, a halo, its name and, in
// the shop, its price with the weekend badge; or the empty slot that asks for
// an item. The item sheet draws the same look.

#include "ui/framework/VelkornComponent.h"

#include <QVariant>

#include <string_view>

namespace xb {

class ProdigyEquipment;
class ProdigyMetadata;

class EquipmentCase : public VelkornComponent {
    Q_OBJECT

public:
    explicit EquipmentCase(QQuickItem* root, QObject* parent = nullptr);
    // The class of a tile a list has just made, living as long as the tile;
    // none when the value holds no tile.
    static EquipmentCase* Of(const QVariant& tile);

    void SetItem(const ProdigyEquipment& item);
    // The catalogue's item of that id; an unknown id leaves the tile as it is.
    void SetItem(std::string_view itemId);
    void SetNoItemMode();
    // The shown item's price, and the badge when it is the weekend's deal.
    void DisplayPrice();
    // None in the empty look.
    const ProdigyEquipment* Item() const { return item; }

    // The rarity's colour behind the picture of the item's type, its
    // decoration when it has one, and a halo from epic on.
    static void ShowLook(const ProdigyMetadata& metadata, const ProdigyEquipment& item, QQuickItem* background,
                         QQuickItem* foreground, QQuickItem* decoration, QQuickItem* halo);

    QPointer<QQuickItem> Background;
    QPointer<QQuickItem> Foreground;
    QPointer<QQuickItem> Decoration;
    QPointer<QQuickItem> Halo;
    QPointer<QQuickItem> ItemName;
    QPointer<QQuickItem> PriceLayout;
    QPointer<QQuickItem> ItemPrice;
    QPointer<QQuickItem> DiscountBadge;
    QPointer<QQuickItem> AddIcon;
    QPointer<QQuickItem> CellButton;

private:
    const ProdigyEquipment* item = nullptr;
};

} // namespace xb
