/*
 * Fills the shop page from the shared ProdigyEngine and turns taps into purchases or a paid
 * refresh. UpdateUi copies the engine's offers into listItems and asks the list for that many
 * cases; the list answers with row numbers, which index the same vector both to fill a case and to
 * open the details dialog. Buying works on the dialog's SelectedItem, not on a row. OnFrame renews
 * the countdown and the refresh button, and runs UpdateUi again once the refresh time has passed.
 */
#include "ui/prodigy/ProdigyShopScreen.h"

#include "careers/ProdigyEngine.h"
#include "careers/ProdigyMetadata.h"
#include "model/DotNetFormat.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/ItemProperties.h"
#include "ui/prodigy/EquipmentCase.h"
#include "ui/prodigy/ProdigyItemDetailsDialog.h"

#include <algorithm>
#include <chrono>

namespace xb {

ProdigyShopScreen::ProdigyShopScreen(QQuickItem* root) : ProdigyAbstractScreen(root) {
    BindWidget(ProdigyPointsLabel, "ProdigyPointsLabel", WidgetKind::Text);
    BindWidget(ShopRefreshTimeLabel, "ShopRefreshTimeLabel", WidgetKind::Text);
    BindWidget(RefreshButton, "RefreshButton");
    BindWidget(Content, "Content");
    if (Content) {
        // These signals are matched by their text, so a changed slot name or parameter list shows
        // up at run time and not when compiling.
        connect(Content, SIGNAL(rowTapped(int)), this, SLOT(OnRowTapped(int)));
        connect(Content, SIGNAL(caseCreated(QVariant, int)), this, SLOT(OnCaseCreated(QVariant, int)));
    }
    BindItemDetailsDialog([this] { OnBuyItemClick(); });
    ConnectClick("RefreshButton", [this] { OnRefreshShopClick(); });
}

void ProdigyShopScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    ProdigyAbstractScreen::OnNavigateTo(args, fromBack);
    UpdateUi();
}

void ProdigyShopScreen::UpdateUi() {
    if (!character || !metadata) return;
    auto& engine = ProdigyEngine::GetInstance();
    SetText(ProdigyPointsLabel, std::to_string(character->ProdigyPoints));
    // Runs before the offers are read, so that listItems holds the new ones when a refresh was
    // due.
    engine.GenerateShopItemsIfNeeded();
    listItems = engine.GetItemsAvailableInShop();
    // The cases look up their item in listItems by row, so the vector is replaced first.
    ShowCases(Content, listItems.size());
    OnFrame();
}

void ProdigyShopScreen::OnFrame() {
    ProdigyAbstractScreen::OnFrame();
    if (!character || !metadata) return;
    // In milliseconds and never below zero: a refresh time of 5000 read at 6500 gives 0, not
    // -1500.
    const auto remaining = std::max<std::int64_t>(0, character->NextShopRefreshTime - ProdigyEngine::Now());
    SetText(ShopRefreshTimeLabel,
            GetString("prodigy_shop_next_refresh", {DotNetFormat::Format(DAY_FORMATTER, {std::chrono::milliseconds(remaining)})}));
    if (RefreshButton) {
        RefreshButton->setProperty("enabled", character->ProdigyPoints >= metadata->PriceToRefreshShop);
        RefreshButton->setProperty("text", QString::fromStdString(GetString("prodigy_refresh_shop", {metadata->PriceToRefreshShop})));
    }
    // UpdateUi calls OnFrame in turn, so this ends because generating new offers moves
    // NextShopRefreshTime out of the past.
    if (character->NextShopRefreshTime < ProdigyEngine::Now()) UpdateUi();
}

void ProdigyShopScreen::OnRowTapped(int row) {
    if (row >= 0 && row < static_cast<int>(listItems.size())) OnItemClick(*listItems[static_cast<std::size_t>(row)]);
}

void ProdigyShopScreen::OnCaseCreated(const QVariant& tile, int row) {
    if (row < 0 || row >= static_cast<int>(listItems.size())) return;
    if (auto* equipmentCase = EquipmentCase::Of(tile)) {
        equipmentCase->SetItem(*listItems[static_cast<std::size_t>(row)]);
        equipmentCase->DisplayPrice();
    }
}

void ProdigyShopScreen::OnItemClick(const ProdigyEquipment& item) {
    if (!character) return;
    FxManager::Play(FxManager::CLICK);
    ShowItemDetails(item, true, false);
}

void ProdigyShopScreen::OnBuyItemClick() {
    if (!character || !metadata) return;
    const auto* item = ItemDetailsDialog ? ItemDetailsDialog->SelectedItem : nullptr;
    if (!item) return;
    const auto& owned = character->ListOwnedItemsId;
    // Asked before BuyItem, so an owned item gets its own message instead of the one about the
    // price.
    if (std::find(owned.begin(), owned.end(), item->Id) != owned.end()) {
        ToastWithTranslation("prodigy_shop_already_owned");
        return;
    }
    if (!ProdigyEngine::GetInstance().BuyItem(*item)) {
        ToastWithTranslation("prodigy_shop_error_price");
        return;
    }
    ItemDetailsDialog->Hide(true);
    FxManager::Play(FxManager::PURCHASE);
    ToastWithTranslation("prodigy_shop_success");
    SendEvent("EVENT_PRODIGY_SHOP_BUY");
    UpdateUi();
}

void ProdigyShopScreen::OnRefreshShopClick() {
    switch (ProdigyEngine::GetInstance().RefreshShopForPrice()) {
    case ProdigyEngine::RefreshResult::Weekend:
        ToastWithTranslation("prodigy_shop_xur_refresh_error");
        return;
    // No message here: OnFrame already disables the button while the points are below the price.
    case ProdigyEngine::RefreshResult::TooExpensive:
        return;
    case ProdigyEngine::RefreshResult::Refreshed:
        SendEvent("EVENT_PRODIGY_SHOP_REFRESH");
        UpdateUi();
        return;
    }
}

} // namespace xb
