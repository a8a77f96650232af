#pragma once
// The prodigy's equipment shop: the current offers and their prices, the
// countdown to the next offer, purchases and a paid refresh.

#include "ui/prodigy/ProdigyAbstractScreen.h"

#include <vector>

namespace xb {

class ProdigyShopScreen : public ProdigyAbstractScreen {
    Q_OBJECT

public:
    static constexpr const char* DAY_FORMATTER = R"({0:hh\:mm\:ss})";

    explicit ProdigyShopScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_PRODIGY_SHOP"; }
    void OnFrame() override;

    void UpdateUi();
    void OnItemClick(const ProdigyEquipment& item);
    void OnBuyItemClick();
    void OnRefreshShopClick();

    QPointer<QQuickItem> ProdigyPointsLabel;
    QPointer<QQuickItem> ShopRefreshTimeLabel;
    QPointer<QQuickItem> RefreshButton;
    QPointer<QQuickItem> Content;

public slots:
    void OnRowTapped(int row);
    void OnCaseCreated(const QVariant& tile, int row);

private:
    std::vector<const ProdigyEquipment*> listItems;
};

} // namespace xb
