/*
 * Declares a screen that keeps its own list of items between a navigation and the taps that refer
 * to it by index.
 */
#pragma once
// The saga shop: the saga items for sale, bought with saga tokens.

#include "online/saga/InventoryItemDefinitions.h"
#include "ui/online/AbstractMpScreen.h"

#include <vector>

namespace xb {

class MpSagaShopScreen : public AbstractMpScreen {
    Q_OBJECT

public:
    explicit MpSagaShopScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MP_SAGA_SHOP"; }

    Q_INVOKABLE void OnBuyItemClick(int index);

    QPointer<QQuickItem> SagaTokensLabel;
    QPointer<QQuickItem> EnergyLabel;
    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> PurchaseParticles;

private:
    void UpdateUi();

    // Cells are built in this order, so a cell's position is the index OnBuyItemClick expects.
    std::vector<InventoryItemDefinition> listItems;
};

} // namespace xb
