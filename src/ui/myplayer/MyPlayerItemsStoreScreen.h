#pragma once
// The franchise player's item store: the day's picks with their deal, the
// featured item of the top rarity whose stock the game backend keeps, and
// purchases paid in franchise points.

#include "careers/MyPlayerItem.h"
#include "ui/myplayer/AbstractMyFranchisePlayerScreen.h"

#include <optional>
#include <string>

class QQmlComponent;

namespace xb {

class GamePopup;

class MyPlayerItemsStoreScreen : public AbstractMyFranchisePlayerScreen {
    Q_OBJECT

public:
    static constexpr const char* FEATURED_ITEM_KEY = "my_player_daily_deal";
    static constexpr const char* FEATURED_QUANTITY_KEY = "my_player_daily_quantity";
    static constexpr const char* BUY_LIMITED_FUNCTION = "onBuyMyPlayerDailyDeal";

    explicit MyPlayerItemsStoreScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MY_PLAYER_ITEMS_STORE"; }
    // Closes the item's details first when they are open.
    void OnBackPressed() override;

    void UpdateUi();
    void AddHeaderCell(const std::string& text);
    void AddItemCell(const MyPlayerItem& item, bool hasDeal);
    void OnItemClick(const MyPlayerItem& item, bool hasDeal);
    void OnDetailsBuyClick(const MyPlayerItem& item, bool hasDeal);
    void FinalizeItemPurchase(const MyPlayerItem& item, bool hasDeal);
    void StartLoading();
    void HideLoading();

    // How many daily picks the store shows; the layout may set its own.
    int AvailableItems = 4;

    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> CurrencyLabel;
    QPointer<QQuickItem> DetailsItemCell;
    QPointer<QQuickItem> DetailsBuyButton;
    QPointer<QQuickItem> LoadingLayout;
    QPointer<QQmlComponent> HeaderCellPrefab;
    QPointer<QQmlComponent> ItemCellPrefab;
    QPointer<QQmlComponent> HeroItemCellPrefab;

private:
    void ReadFeaturedItem();

    GamePopup* detailsPopup = nullptr;
    std::optional<std::string> featuredDailyItemId;
    int featuredDailyItemQuantity = 0;
    // The details popup's purchase, replaced on every opening.
    std::function<void()> onDetailsBuy;
    int cellCount = 0;
};

} // namespace xb
