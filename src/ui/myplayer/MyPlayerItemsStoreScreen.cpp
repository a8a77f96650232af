/*
 * Builds a shop list of headers and items and takes a purchase from the click to the payment.
 * UpdateUi asks the store rules for the rows, a clicked item opens in the details popup, and
 * OnItemClick leaves the matching purchase in onDetailsBuy for the buy button. Ordinary items go
 * straight to FinalizeItemPurchase, while those of Brilmont rarity first need a yes from a cloud
 * script. The hasDeal flag travels with the item all the way, so the price check and the purchase
 * use the same deal.
 */
#include "ui/myplayer/MyPlayerItemsStoreScreen.h"

#include "careers/MyPlayerEngine.h"
#include "careers/MyPlayerItemsStoreRules.h"
#include "careers/MyPlayerMetadata.h"
#include "model/TimeUtils.h"
#include "online/MpApiResponse.h"
#include "online/PlayfabService.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/GamePopup.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/myplayer/MyPlayerShoeCell.h"

#include <QQmlComponent>

namespace xb {

MyPlayerItemsStoreScreen::MyPlayerItemsStoreScreen(QQuickItem* root) : AbstractMyFranchisePlayerScreen(root) {
    BindWidget(Content, "Content");
    BindWidget(CurrencyLabel, "CurrencyLabel", WidgetKind::Text);
    BindWidget(DetailsItemCell, "DetailsItemCell");
    BindWidget(DetailsBuyButton, "DetailsBuyButton");
    BindWidget(LoadingLayout, "LoadingLayout");
    if (root) {
        HeaderCellPrefab = root->property("headerTemplate").value<QQmlComponent*>();
        ItemCellPrefab = root->property("itemTemplate").value<QQmlComponent*>();
        HeroItemCellPrefab = root->property("heroItemTemplate").value<QQmlComponent*>();
        // An unset property gives an invalid QVariant, which toInt would turn into 0; the test
        // keeps the default of AvailableItems instead.
        if (const QVariant available = root->property("availableItems"); available.isValid())
            AvailableItems = available.toInt();
    }
    detailsPopup = new GamePopup(qobject_cast<QQuickItem*>(FindObject("DetailsPopup")), this);
    // Connected once and shared by the items: it runs the purchase that the last opened item left,
    // and does nothing before the first.
    ConnectClick("DetailsBuyButton", [this] {
        if (onDetailsBuy) onDetailsBuy();
    });
    ConnectClick("DetailsCloseButton", [this] { detailsPopup->Hide(); });
}

void MyPlayerItemsStoreScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractMyFranchisePlayerScreen::OnNavigateTo(args, fromBack);
    if (!HasCareer()) {
        CloseForMissingCareer();
        return;
    }
    if (!fromBack) {
        // The refresh only serves later clicks; the list keeps what it showed.
        PlayfabService::GetInstance().LoadTitleData([guard = QPointer<MyPlayerItemsStoreScreen>(this)](bool) {
            if (guard) guard->ReadFeaturedItem();
        });
        // Read at once from the values the service already has, because UpdateUi below does not
        // wait for the refresh.
        ReadFeaturedItem();
    }
    UpdateUi();
}

void MyPlayerItemsStoreScreen::OnBackPressed() {
    // The open popup takes the first back press; the next one reaches the base class.
    if (detailsPopup->FadeGroup && detailsPopup->FadeGroup->isVisible()) {
        detailsPopup->Hide();
        return;
    }
    AbstractMyFranchisePlayerScreen::OnBackPressed();
}

void MyPlayerItemsStoreScreen::ReadFeaturedItem() {
    const auto& service = PlayfabService::GetInstance();
    featuredDailyItemId = service.GetTitleDataValue(FEATURED_ITEM_KEY);
    // The fallback quantity is 0, which OnItemClick treats as out of stock.
    featuredDailyItemQuantity = service.GetTitleDataValueAsInt(FEATURED_QUANTITY_KEY, 0);
}

void MyPlayerItemsStoreScreen::UpdateUi() {
    if (!Content || !franchisePlayer) return;
    ObjectTreeUtils::DeleteChildItems(Content);
    // Reset with the list, so the cells are named from StoreItem0 again after a rebuild.
    cellCount = 0;
    const auto date = MyPlayerStoreDate::FromTimestamp(TimeUtils::GetCurrentTimestamp());
    const auto rows = MyPlayerItemsStoreRules::GetStoreRows(GetMetadata().MyPlayerItems, IsPitcher(), date,
                                                            AvailableItems, featuredDailyItemId);
    for (const auto& row : rows) {
        // A row without an Item is a heading and carries a HeaderKey instead.
        if (row.Item)
            AddItemCell(*row.Item, row.HasDeal);
        else
            AddHeaderCell(GetString(row.HeaderKey));
    }
    SetText(CurrencyLabel, std::to_string(franchisePlayer->FranchisePoints));
}

void MyPlayerItemsStoreScreen::AddHeaderCell(const std::string& text) {
    if (QQuickItem* cell = InstantiateTemplate(HeaderCellPrefab, Content, true))
        cell->setProperty("title", QString::fromStdString(text));
}

void MyPlayerItemsStoreScreen::AddItemCell(const MyPlayerItem& item, bool hasDeal) {
    const bool isTopRarity = item.Rarity == MyPlayerItem::ItemRarity::Brilmont;
    QQuickItem* cell = InstantiateTemplate(isTopRarity ? HeroItemCellPrefab : ItemCellPrefab, Content, true);
    if (!cell) return;
    // Headers are not counted, so the number is the cell's place among the item cells.
    cell->setObjectName(QStringLiteral("StoreItem") + QString::number(cellCount++));
    MyPlayerShoeCell::SetItem(cell, *this, selectedPlayer.get(), item, true, hasDeal);
    // A quantity of 3 shows the text with the number 3; 0 shows the limited-shop text without a
    // number.
    if (isTopRarity)
        cell->setProperty("limitedText",
                          QString::fromStdString(featuredDailyItemQuantity == 0
                                                     ? GetString("my_player_items_limited_shop")
                                                     : GetString("my_player_items_limited_quantity",
                                                                 {featuredDailyItemQuantity})));
    // The catalogue outlives the screen, so the item may be held by address.
    ClickRelay::Connect(
        cell, [this, itemPtr = &item, hasDeal] { OnItemClick(*itemPtr, hasDeal); }, cell);
}

// Ownership and stock are checked before the popup opens; the points are checked on the buy click,
// so a player who cannot pay can still look at the item.
void MyPlayerItemsStoreScreen::OnItemClick(const MyPlayerItem& item, bool hasDeal) {
    auto& engine = MyPlayerEngine::GetInstance();
    if (engine.IsOwningItem(item)) {
        ToastWithTranslation("my_player_items_buy_error_owned");
        return;
    }
    if (item.Rarity == MyPlayerItem::ItemRarity::Brilmont && featuredDailyItemQuantity == 0) {
        ToastWithTranslation("my_player_items_buy_error_stock");
        return;
    }
    FxManager::Play(FxManager::CLICK);
    MyPlayerShoeCell::SetItem(DetailsItemCell, *this, selectedPlayer.get(), item, true, hasDeal);
    onDetailsBuy = [this, itemPtr = &item, hasDeal] { OnDetailsBuyClick(*itemPtr, hasDeal); };
    detailsPopup->Show();
}

void MyPlayerItemsStoreScreen::OnDetailsBuyClick(const MyPlayerItem& item, bool hasDeal) {
    if (!franchisePlayer) return;
    // Points equal to the price are enough: 500 points buy an item of 500, while 499 bring the
    // toast.
    if (franchisePlayer->FranchisePoints < item.GetPrice(hasDeal)) {
        ToastWithTranslation("my_player_items_buy_error_money");
        return;
    }
    // Limited items go on to the server below; the rest need no answer from it.
    if (item.Rarity != MyPlayerItem::ItemRarity::Brilmont) {
        FinalizeItemPurchase(item, hasDeal);
        return;
    }
    StartLoading();
    // The answer may come after the screen is gone, so both callbacks hold a QPointer and test it
    // before they use the screen.
    const QPointer<MyPlayerItemsStoreScreen> guard(this);
    PlayfabService::GetInstance().ExecuteCloudScriptWithResult(
        BUY_LIMITED_FUNCTION, {},
        [guard, itemPtr = &item, hasDeal](const std::string& result) {
            // A failed call also calls here with nothing; the error callback answers it.
            if (!guard || result.empty()) return;
            // Three outcomes: success completes the purchase, a readable refusal is told as
            // missing stock, and an unreadable answer as a network error.
            const auto response = MpApiResponse::Parse(result);
            if (response && response->success) {
                guard->SendEvent("EVENT_MY_PLAYER_BUY_ITEM_LIMITED");
                guard->FinalizeItemPurchase(*itemPtr, hasDeal);
                return;
            }
            guard->HideLoading();
            guard->ToastWithTranslation(response ? "my_player_items_buy_error_stock"
                                                 : "my_player_items_buy_error_network");
        },
        [guard] {
            if (!guard) return;
            guard->HideLoading();
            guard->ToastWithTranslation("my_player_items_buy_error_network");
        });
}

// The last step of both purchase paths. On success the screen finishes, so just the failure branch
// takes down the loading layer that a limited purchase put up.
void MyPlayerItemsStoreScreen::FinalizeItemPurchase(const MyPlayerItem& item, bool hasDeal) {
    SendEvent("EVENT_MY_PLAYER_BUY_ITEM");
    if (!season || !MyPlayerEngine::GetInstance().BuyItem(*season, item, false, hasDeal)) {
        HideLoading();
        ToastWithTranslation("my_player_items_buy_error_money");
        return;
    }
    FxManager::Play(FxManager::PURCHASE);
    Toast(GetString("my_player_items_buy_success", item.Name));
    Finish(true);
}

void MyPlayerItemsStoreScreen::StartLoading() {
    AnimationUtils::FadeIn(LoadingLayout, true);
}

void MyPlayerItemsStoreScreen::HideLoading() {
    if (LoadingLayout) AnimationUtils::FadeOut(LoadingLayout, true);
}

} // namespace xb
