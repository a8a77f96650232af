/*
 * Draws an equipment tile in one of two states, an item or an empty slot, and `item` records
 * which. SetItem stores the item and draws it through ShowLook; SetNoItemMode clears it and shows
 * the add icon instead. Prices are a separate step: DisplayPrice reads the stored item, so it has
 * to follow SetItem.
 */
#include "ui/prodigy/EquipmentCase.h"

#include "careers/ProdigyEngine.h"
#include "careers/ProdigyEquipment.h"
#include "careers/ProdigyMetadata.h"
#include "ui/framework/ItemProperties.h"
#include "ui/prodigy/ProdigyAbstractScreen.h"

#include <QQuickItem>

namespace xb {

EquipmentCase::EquipmentCase(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(Background, "Background");
    BindWidget(Foreground, "Foreground", WidgetKind::Image);
    BindWidget(Decoration, "Decoration", WidgetKind::Image);
    BindWidget(Halo, "Halo");
    BindWidget(ItemName, "ItemName", WidgetKind::Text);
    BindWidget(PriceLayout, "PriceLayout");
    BindWidget(ItemPrice, "ItemPrice", WidgetKind::Text);
    BindWidget(DiscountBadge, "DiscountBadge");
    BindWidget(AddIcon, "AddIcon");
    BindWidget(CellButton, "CellButton");
}

EquipmentCase* EquipmentCase::Of(const QVariant& tile) {
    auto* root = qobject_cast<QQuickItem*>(tile.value<QObject*>());
    // The tile is both the root and the QObject parent, so Qt deletes this object along with the
    // tile and the caller need not keep the pointer.
    return root ? new EquipmentCase(root, root) : nullptr;
}

void EquipmentCase::SetItem(const ProdigyEquipment& itemToShow) {
    // Only the address is kept, so the item must outlive its time in this tile; a temporary would
    // leave Item() and DisplayPrice with a dangling pointer.
    item = &itemToShow;
    SetText(ItemName, item->Name);
    ShowLook(ProdigyEngine::GetInstance().Metadata(), *item, Background, Foreground, Decoration, Halo);
    SetVisible(AddIcon, false);
}

void EquipmentCase::SetItem(std::string_view itemId) {
    if (const auto* found = ProdigyEngine::GetInstance().Metadata().GetEquipmentById(itemId)) SetItem(*found);
}

void EquipmentCase::SetNoItemMode() {
    // With no item stored, a later DisplayPrice returns at once.
    item = nullptr;
    SetVisible(Foreground, false);
    SetVisible(Decoration, false);
    SetText(ItemName, GetString("prodigy_item_equip"));
    if (Background && Root()) Background->setProperty("color", Root()->property("noItemColor"));
    SetVisible(AddIcon, true);
    SetVisible(Halo, false);
    SetVisible(DiscountBadge, false);
}

void EquipmentCase::DisplayPrice() {
    if (!item) return;
    auto& engine = ProdigyEngine::GetInstance();
    SetText(ItemPrice, std::to_string(engine.GetItemPrice(*item)));
    SetVisible(PriceLayout, true);
    SetVisible(DiscountBadge, engine.IsItemDiscounted(*item));
}

void EquipmentCase::ShowLook(const ProdigyMetadata& metadata, const ProdigyEquipment& item, QQuickItem* background,
                             QQuickItem* foreground, QQuickItem* decoration, QQuickItem* halo) {
    if (background) background->setProperty("color", QString::fromStdString(metadata.GetItemColor(item)));
    if (foreground) {
        foreground->setProperty("source", ProdigyAbstractScreen::Picture(metadata.GetItemSpriteByItem(item)));
        foreground->setVisible(true);
    }
    if (decoration) {
        decoration->setProperty("source", ProdigyAbstractScreen::Picture(item.Decoration));
        // Set both ways, so a tile that is given an undecorated item does not keep the decoration
        // of the one before.
        decoration->setVisible(!item.Decoration.empty());
    }
    SetVisible(halo, item.Rarity == EquipmentRarity::EPIC || item.Rarity == EquipmentRarity::LEGENDARY);
}

} // namespace xb
