#pragma once
// The catalogue's shops to build, its decorations, or the shops already built
// (read-only), with their prices; a purchase closes the list and hands the
// shop to the hub.

#include "stadium/StadiumShop.h"
#include "stadium/StadiumShopRules.h"
#include "ui/stadium/StadiumBaseScreen.h"

#include <vector>

namespace xb {

class StadiumShopsScreen : public StadiumBaseScreen {
    Q_OBJECT

public:
    static constexpr int STARTER_CHALLENGE_SHOP = 7;
    static constexpr int CLOSE_DELAY_MS = 32;

    explicit StadiumShopsScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    // The screen reports its mode itself once it is drawn.
    std::string GetScreenNameForAnalytics() const override { return {}; }

    void UpdateUi();
    void OnShopClick(const StadiumShop& shop);

    QPointer<QQuickItem> ToolbarTitle;
    QPointer<QQuickItem> MoneyLabel;
    QPointer<QQuickItem> Content;
    bool isDecorationMode = false;
    bool isVisitingMode = false;
    std::vector<StadiumShop> listShops;

public slots:
    void OnRowTapped(int row);

private:
    StadiumShopRules::Mode CurrentMode() const;
};

} // namespace xb
