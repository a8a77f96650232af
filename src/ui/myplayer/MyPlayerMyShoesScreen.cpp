/*
 * Draws the owned items as cells and equips the one that is clicked. UpdateUi clears and rebuilds
 * the whole list from the engine and the career record, both on each visit and after a change of
 * item, so no cell is updated in place.
 */
#include "ui/myplayer/MyPlayerMyShoesScreen.h"

#include "careers/MyPlayerEngine.h"
#include "careers/MyPlayerMetadata.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/myplayer/MyPlayerShoeCell.h"

#include <QQmlComponent>

namespace xb {

MyPlayerMyShoesScreen::MyPlayerMyShoesScreen(QQuickItem* root) : AbstractMyFranchisePlayerScreen(root) {
    BindWidget(Content, "Content");
    BindWidget(CollectorCountLabel, "CollectorCountLabel", WidgetKind::Text);
    if (root) {
        HeaderCellPrefab = root->property("headerTemplate").value<QQmlComponent*>();
        ItemCellPrefab = root->property("itemTemplate").value<QQmlComponent*>();
    }
    ConnectClick("ShopButton", [this] { OnShopClick(); });
}

void MyPlayerMyShoesScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractMyFranchisePlayerScreen::OnNavigateTo(args, fromBack);
    // Without a career the screen closes and draws nothing.
    if (!HasCareer()) {
        CloseForMissingCareer();
        return;
    }
    UpdateUi();
}

void MyPlayerMyShoesScreen::UpdateUi() {
    if (!Content || !franchisePlayer) return;
    ObjectTreeUtils::DeleteChildItems(Content);
    // Restarts the numbering of the cells' object names, so each rebuild begins at LockerItem0.
    cellCount = 0;
    auto& engine = MyPlayerEngine::GetInstance();
    const MyPlayerItem* equipped = nullptr;
    if (!franchisePlayer->CurrentItemId.empty()) {
        AddHeaderCell(GetString("my_player_items_my_selected"));
        equipped = engine.GetItemMeta(franchisePlayer->CurrentItemId);
        if (equipped) AddItemCell(*equipped);
    }
    AddHeaderCell(GetString("my_player_items_my"));
    // The equipped item is skipped by comparing addresses, not ids. This needs GetItemMeta and
    // GetListOwnedItems to point at the same objects.
    for (const auto* item : engine.GetListOwnedItems())
        if (item != equipped) AddItemCell(*item);
    // Owned items over the size of the catalogue: 3 owned of 40 reads "3/40".
    SetText(CollectorCountLabel, std::to_string(franchisePlayer->ListOwnedItems.size()) + "/" +
                                     std::to_string(GetMetadata().MyPlayerItems.ListItems.size()));
}

void MyPlayerMyShoesScreen::AddHeaderCell(const std::string& text) {
    if (QQuickItem* cell = InstantiateTemplate(HeaderCellPrefab, Content, true))
        cell->setProperty("title", QString::fromStdString(text));
}

void MyPlayerMyShoesScreen::AddItemCell(const MyPlayerItem& item) {
    QQuickItem* cell = InstantiateTemplate(ItemCellPrefab, Content, true);
    if (!cell) return;
    cell->setObjectName(QStringLiteral("LockerItem") + QString::number(cellCount++));
    MyPlayerShoeCell::SetItem(cell, *this, selectedPlayer.get(), item, false, false);
    cell->setProperty("equipped", franchisePlayer && item.Id == franchisePlayer->CurrentItemId);
    // The click handler keeps the item's address, not a copy, so the item has to outlive its cell.
    // Do not pass a temporary to this method.
    ClickRelay::Connect(
        cell, [this, itemPtr = &item] { OnItemClick(*itemPtr); }, cell);
}

void MyPlayerMyShoesScreen::OnItemClick(const MyPlayerItem& item) {
    // A click on the item already worn does nothing, without sound or redraw.
    if (!franchisePlayer || item.Id == franchisePlayer->CurrentItemId) return;
    FxManager::Play(FxManager::SUCCESS);
    MyPlayerEngine::GetInstance().EquipItem(item);
    UpdateUi();
}

void MyPlayerMyShoesScreen::OnShopClick() {
    NavigateToScreen("MyPlayer/MyPlayerItemsStore");
}

} // namespace xb
