/*
 * Shows one level with its series and item counts, and routes the sheet's buttons. The reset item
 * is handled here from the check to the save, while playing and the other three items are passed
 * to the map screen. Show stores the level and progression that UpdateUi reads, so a refresh
 * before the first Show does nothing. OnLegendItemUsed and OnEasyModeItemUsed refresh the counts
 * and report a use that has already happened.
 */
#include "ui/online/saga/SagaGamePreviewDialog.h"

#include "model/SagaProgression.h"
#include "online/saga/EconomicsEngine.h"
#include "state/DataContainer.h"
#include "ui/framework/ItemProperties.h"
#include "ui/online/saga/MpSagaLevelCell.h"
#include "ui/online/saga/MpSagaMapScreen.h"

namespace xb {

// The map screen is held by reference and called from the click handlers, so it must outlive the
// sheet.
SagaGamePreviewDialog::SagaGamePreviewDialog(QQuickItem* root, MpSagaMapScreen& sagaScreen)
    : GameBottomSheet(root, root), SagaScreen(sagaScreen) {
    BindWidget(TeamLogo, "TeamLogo", WidgetKind::Image);
    BindWidget(TeamName, "TeamName", WidgetKind::Text);
    BindWidget(TeamSeriesState, "TeamSeriesState", WidgetKind::Text);
    BindWidget(ItemResetsCount, "ItemResetsCount", WidgetKind::Text);
    BindWidget(ItemAutoWinCount, "ItemAutoWinCount", WidgetKind::Text);
    BindWidget(ItemEasyModeCount, "ItemEasyModeCount", WidgetKind::Text);
    BindWidget(ItemLegendHelpCount, "ItemLegendHelpCount", WidgetKind::Text);
    ConnectClick("PlayButton", [this] { SagaScreen.PlaySagaLevel(); });
    ConnectClick("ItemResetButton", [this] { OnResetClick(); });
    ConnectClick("ItemAutoWinButton", [this] { SagaScreen.OnAutoWinClick(); });
    ConnectClick("ItemEasyModeButton", [this] { SagaScreen.OnEasyModeClick(); });
    ConnectClick("ItemLegendHelpButton", [this] { SagaScreen.OnUseLegendItemClick(); });
    ConnectClick("CloseSheetButton", [this] { Hide(true); });
}

void SagaGamePreviewDialog::Show(const MpSagaMap&, const MpSagaMapLevel& level, SagaProgression& progression) {
    // Only addresses are kept: the level and the progression must stay alive for as long as the
    // sheet can be refreshed or clicked.
    currentLevel = &level;
    sagaProgression = &progression;
    GameBottomSheet::Show();
    UpdateUi();
}

void SagaGamePreviewDialog::UpdateUi() {
    if (!currentLevel || !sagaProgression) return;
    if (TeamLogo) {
        TeamLogo->setProperty("logo", QString::fromStdString(currentLevel->TeamLogo));
        TeamLogo->setProperty("teamColor", QString::fromStdString(currentLevel->TeamColor));
    }
    SetText(TeamName, currentLevel->GetCompleteTeamName());
    SetText(TeamSeriesState, MpSagaLevelCell::GetProgressionLabel(*this, SagaScreen.UserTeamName(),
                                                                   *sagaProgression, *currentLevel, true));
    auto& economics = EconomicsEngine::GetInstance();
    SetText(ItemResetsCount, std::to_string(economics.GetItemsCount(SAGA_RESET_ITEM)));
    SetText(ItemAutoWinCount, std::to_string(economics.GetItemsCount(SAGA_AUTO_WIN_ITEM)));
    SetText(ItemEasyModeCount, std::to_string(economics.GetItemsCount(SAGA_EASY_MODE_ITEM)));
    SetText(ItemLegendHelpCount, std::to_string(economics.GetItemsCount(SAGA_LEGEND_ITEM)));
    // Any level given to Show can be viewed, but the play button is enabled only for the one the
    // map screen reports as current.
    if (QObject* play = FindObject("PlayButton"))
        play->setProperty("enabled", SagaScreen.IsCurrentLevel(*currentLevel));
}

void SagaGamePreviewDialog::OnResetClick() {
    if (!sagaProgression) return;
    // At 0-0 there is nothing to reset, so the player gets a message and keeps the item; a series
    // at 1-0 or 0-1 goes on.
    if (sagaProgression->CurrentSeriesWins == 0 && sagaProgression->CurrentSeriesLoses == 0) {
        ToastWithTranslation("saga_item_reset_error");
        return;
    }
    auto& economics = EconomicsEngine::GetInstance();
    // With a count of 0 UseItem is not called, and if UseItem fails the series stays untouched.
    // The item is spent before the reset, so no reset comes free.
    if (economics.GetItemsCount(SAGA_RESET_ITEM) < 1 || !economics.UseItem(SAGA_RESET_ITEM)) return;
    sagaProgression->ResetSeries();
    // Saved after the reset, so that the stored profile has the cleared series.
    DataContainer::Instance().SaveGlobalPlayerProfile();
    ToastWithTranslation("saga_item_reset_used");
    UpdateUi();
    // The map screen shows progress too, so it is refreshed along with the sheet.
    SagaScreen.UpdateUi();
    SendEvent("EVENT_SAGA_ITEM_USED");
    SendEvent("EVENT_SAGA_ITEM_USED_RESET");
}

// Spends nothing itself. Each use is reported twice, as the general item event and then as the
// event of this item.
void SagaGamePreviewDialog::OnLegendItemUsed() {
    UpdateUi();
    SendEvent("EVENT_SAGA_ITEM_USED");
    SendEvent("EVENT_SAGA_ITEM_USED_LEGEND");
}

void SagaGamePreviewDialog::OnEasyModeItemUsed() {
    UpdateUi();
    SendEvent("EVENT_SAGA_ITEM_USED");
    SendEvent("EVENT_SAGA_ITEM_USED_EASY_MODE");
}

} // namespace xb
