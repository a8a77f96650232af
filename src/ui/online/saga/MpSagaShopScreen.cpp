/*
 * Fills the shop list and carries out purchases. Each navigation reloads the items tagged "Saga",
 * then rebuilds the labels and the list's cell records. A tap comes back as an index into that
 * same item list, is paid in saga tokens and ends in another rebuild, so the balance and held
 * counts follow the purchase.
 */
#include "ui/online/saga/MpSagaShopScreen.h"

#include "online/saga/EconomicsEngine.h"
#include "state/DataContainer.h"
#include "state/IAnalyticsSender.h"
#include "ui/framework/ItemProperties.h"
#include "ui/online/saga/MpSagaStoreCell.h"

#include <QVariantList>

namespace xb {

MpSagaShopScreen::MpSagaShopScreen(QQuickItem* root) : AbstractMpScreen(root) {
    BindWidget(SagaTokensLabel, "SagaTokensLabel", WidgetKind::Text);
    BindWidget(EnergyLabel, "EnergyLabel", WidgetKind::Text);
    BindWidget(Content, "Content");
    BindWidget(PurchaseParticles, "PurchaseParticles");
    // Gives the layout a handle on this object, through which it can call the invokable
    // OnBuyItemClick.
    if (root) root->setProperty("controller", QVariant::fromValue<QObject*>(this));
}

void MpSagaShopScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractMpScreen::OnNavigateTo(args, fromBack);
    listItems = EconomicsEngine::GetInstance().GetShopItemsForTag("Saga");
    UpdateUi();
}

void MpSagaShopScreen::UpdateUi() {
    auto& economics = EconomicsEngine::GetInstance();
    SetText(EnergyLabel, GetString("mp_energy_label", {GetSagaEnergy()}));
    SetText(SagaTokensLabel, std::to_string(economics.GetCurrencyAmount(EconomicsEngine::SAGA_TOKENS)));
    QVariantList cells;
    for (const auto& item : listItems)
        cells.push_back(
            MpSagaStoreCell::SetItem(*this, item, EconomicsEngine::SAGA_TOKENS, economics.GetItemsCount(item.Id)));
    if (Content) Content->setProperty("model", cells);
}

void MpSagaShopScreen::OnBuyItemClick(int index) {
    // Checked before the cast to an unsigned type, where -1 would become a huge position; with 4
    // items, 0 to 3 pass.
    if (index < 0 || index >= static_cast<int>(listItems.size())) return;
    const InventoryItemDefinition& item = listItems[static_cast<std::size_t>(index)];
    // A refused purchase ends here, ahead of the toast, the particles and both analytics reports.
    if (!EconomicsEngine::GetInstance().PurchaseItem(item.Id, EconomicsEngine::SAGA_TOKENS)) return;
    ToastWithTranslation("saga_store_success");
    if (PurchaseParticles) QMetaObject::invokeMethod(PurchaseParticles, "play");
    SendEvent("EVENT_SAGA_ITEM_BOUGHT");
    if (auto sender = DataContainer::Instance().AnalyticsSender)
        sender->OnSagaPointsSpent(static_cast<int>(item.GetPriceByCurrency(EconomicsEngine::SAGA_TOKENS)), item.Id);
    UpdateUi();
}

} // namespace xb
