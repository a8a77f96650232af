#pragma once
// The offers computer clubs have made to the user and that still hold: each
// opens in the trade builder or is refused. The list closes itself once no
// offer is left.

#include "model/TradeOffer.h"
#include "ui/framework/AbstractPlayerScreen.h"

#include <memory>
#include <vector>

class QQmlComponent;

namespace xb {

class TradesListScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    static constexpr int EMPTY_CLOSE_MS = 32;

    explicit TradesListScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_LIST_TRADES"; }

    void OnSeeTradeOfferClick(const std::shared_ptr<TradeOffer>& offer);
    void OnRefuseOfferClick(const std::shared_ptr<TradeOffer>& offer);

    const std::vector<std::shared_ptr<TradeOffer>>& Offers() const { return listOffers; }

    QPointer<QQuickItem> Content;
    QPointer<QQmlComponent> TradeCellTemplate;

private:
    void UpdateUi();
    void AddTradeCell(const std::shared_ptr<TradeOffer>& offer, int index);

    std::vector<std::shared_ptr<TradeOffer>> listOffers;
    bool isClosing = false;
};

} // namespace xb
