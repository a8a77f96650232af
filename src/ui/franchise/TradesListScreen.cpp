/*
 * Shows the pending trade offers as rows and rebuilds all of them whenever the list changes.
 * UpdateUi reloads the offers from DataContainer, so a refusal has to be saved there before the
 * rebuild. Opening an offer hands it to the trade screen as navigation arguments.
 */
#include "ui/franchise/TradesListScreen.h"

#include "state/DataContainer.h"
#include "state/VornEngine.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/UiTasks.h"
#include "ui/franchise/TradeCell.h"

#include <QQmlComponent>
#include <algorithm>

namespace xb {

TradesListScreen::TradesListScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(Content, "Content");
    if (root) TradeCellTemplate = root->property("cellTemplate").value<QQmlComponent*>();
}

void TradesListScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    UpdateUi();
}

void TradesListScreen::UpdateUi() {
    if (Content) ObjectTreeUtils::DeleteChildItems(Content);
    listOffers = DataContainer::Instance().getListTradeOffers();
    // Offers whose players have changed clubs are dropped for good.
    if (season) VornEngine::CleanTradeOffers(*season, listOffers);
    for (std::size_t i = 0; i < listOffers.size(); ++i)
        AddTradeCell(listOffers[i], static_cast<int>(i));
    // The flag lets a later rebuild with an empty list pass without scheduling a second Finish.
    if (listOffers.empty() && !isClosing) {
        isClosing = true;
        UiTasks::Delay(this, EMPTY_CLOSE_MS, [this] { Finish(true); });
    }
}

void TradesListScreen::AddTradeCell(const std::shared_ptr<TradeOffer>& offer, int index) {
    // An offer whose club is not found in the season gets no row but stays in the list, so row
    // numbers can skip: with offers 0, 1 and 2 and no club for 1, the rows are TradeCell_0 and
    // TradeCell_2.
    if (!offer || !season || !coachTeam || !Content) return;
    const auto offering = season->GetTeamById(offer->proposingTeamId);
    if (!offering) return;
    QQuickItem* row = InstantiateTemplate(TradeCellTemplate, Content, true);
    if (!row) return;
    row->setObjectName(QStringLiteral("TradeCell_") + QString::number(index));
    (new TradeCell(row, row))->SetOffer(*offer, *coachTeam, *offering);
    // The handlers hold their own shared pointer to the offer, which keeps it alive even after
    // listOffers is replaced.
    ClickRelay::Connect(
        ObjectTreeUtils::FindDeepChild(row, QStringLiteral("Button")),
        [this, offer] { OnSeeTradeOfferClick(offer); }, row);
    ClickRelay::Connect(
        ObjectTreeUtils::FindDeepChild(row, QStringLiteral("RefuseButton")),
        [this, offer] { OnRefuseOfferClick(offer); }, row);
}

void TradesListScreen::OnSeeTradeOfferClick(const std::shared_ptr<TradeOffer>& offer) {
    SendEvent("EVENT_TRADE_OFFER");
    NavigateToScreen("Clubhouse/Trades", std::make_shared<TradeOfferArgs>(offer));
}

void TradesListScreen::OnRefuseOfferClick(const std::shared_ptr<TradeOffer>& offer) {
    // Compares pointers, so only this very offer goes, not another with the same content.
    std::erase(listOffers, offer);
    DataContainer::Instance().saveTradeOffers(listOffers);
    UpdateUi();
}

} // namespace xb
