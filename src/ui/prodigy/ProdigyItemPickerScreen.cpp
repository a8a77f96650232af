/*
 * Lists equipment as rows and lets the player put one piece on through the details sheet. The rows
 * are built once per navigation into listItems, and the view's signals then refer to them by row
 * number. A tap opens the sheet for that row's item, and the sheet's button leads to OnItemPicked,
 * which equips it and closes the screen.
 */
#include "ui/prodigy/ProdigyItemPickerScreen.h"

#include "careers/ProdigyEngine.h"
#include "careers/ProdigyMetadata.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/ItemProperties.h"
#include "ui/prodigy/EquipmentCase.h"
#include "ui/prodigy/ProdigyItemDetailsDialog.h"

#include <algorithm>

namespace xb {

ProdigyItemPickerScreen::ProdigyItemPickerScreen(QQuickItem* root) : ProdigyAbstractScreen(root) {
    BindWidget(Content, "Content");
    BindWidget(EmptyItemsCard, "EmptyItemsCard");
    // Read once from the root item at construction, so changing the property later has no effect
    // on this screen.
    IsFullCatalogMode = root && root->property("isFullCatalogMode").toBool();
    if (Content) {
        connect(Content, SIGNAL(rowTapped(int)), this, SLOT(OnRowTapped(int)));
        connect(Content, SIGNAL(caseCreated(QVariant, int)), this, SLOT(OnCaseCreated(QVariant, int)));
    }
    BindItemDetailsDialog([this] { OnItemPicked(); });
}

// The result points into the metadata's catalogue, so it is valid only as long as that is. Owned
// ids the catalogue does not know are left out.
std::vector<const ProdigyEquipment*> ProdigyItemPickerScreen::ListItems() const {
    std::vector<const ProdigyEquipment*> items;
    if (!metadata) return items;
    if (IsFullCatalogMode) {
        for (const auto& item : metadata->ListEquipments) items.push_back(&item);
        return items;
    }
    if (!character) return items;
    for (const auto& id : character->ListOwnedItemsId)
        if (const auto* item = metadata->GetEquipmentById(id)) items.push_back(item);
    // One entry is removed per worn id, not every match: owning A, A and B while wearing A leaves
    // A and B to choose from.
    for (const auto& worn : character->ListEquipedItems) {
        const auto found = std::find_if(items.begin(), items.end(), [&](const auto* item) { return item->Id == worn; });
        if (found != items.end()) items.erase(found);
    }
    return items;
}

void ProdigyItemPickerScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    ProdigyAbstractScreen::OnNavigateTo(args, fromBack);
    // The list must be filled before the rows are requested, because OnCaseCreated looks its item
    // up here.
    listItems = ListItems();
    ShowCases(Content, listItems.size());
    SetVisible(EmptyItemsCard, listItems.empty());
}

void ProdigyItemPickerScreen::OnRowTapped(int row) {
    if (row >= 0 && row < static_cast<int>(listItems.size())) OnItemClick(*listItems[static_cast<std::size_t>(row)]);
}

// A row outside the list, or a tile that holds no equipment case, is passed over and the tile
// stays as it was.
void ProdigyItemPickerScreen::OnCaseCreated(const QVariant& tile, int row) {
    if (row < 0 || row >= static_cast<int>(listItems.size())) return;
    if (auto* equipmentCase = EquipmentCase::Of(tile)) equipmentCase->SetItem(*listItems[static_cast<std::size_t>(row)]);
}

void ProdigyItemPickerScreen::OnItemClick(const ProdigyEquipment& item) {
    FxManager::Play(FxManager::CLICK);
    ShowItemDetails(item, false, true);
}

// Two pieces at most are worn: with one on, the size is 1 and the pick goes through; with two on,
// it returns without equipping.
void ProdigyItemPickerScreen::OnItemPicked() {
    if (!character || !metadata || character->ListEquipedItems.size() > 1) return;
    const auto* item = ItemDetailsDialog ? ItemDetailsDialog->SelectedItem : nullptr;
    if (!item) return;
    ProdigyEngine::GetInstance().EquipItem(*item);
    FxManager::Play(FxManager::SUCCESS);
    Finish(true);
}

} // namespace xb
