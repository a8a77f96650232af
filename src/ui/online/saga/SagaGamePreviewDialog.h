#pragma once
// The sheet of one saga level: the opponent, the series so far, the play
// button and the four saga items with the counts the wallet holds.

#include "online/saga/MpSagaMaps.h"
#include "ui/framework/GameBottomSheet.h"

namespace xb {

class MpSagaMapScreen;
struct SagaProgression;

class SagaGamePreviewDialog : public GameBottomSheet {
    Q_OBJECT

public:
    static constexpr const char* SAGA_RESET_ITEM = "reset";
    static constexpr const char* SAGA_AUTO_WIN_ITEM = "autowin";
    static constexpr const char* SAGA_EASY_MODE_ITEM = "easy_mode";
    static constexpr const char* SAGA_LEGEND_ITEM = "legend";

    SagaGamePreviewDialog(QQuickItem* root, MpSagaMapScreen& sagaScreen);

    void Show(const MpSagaMap& map, const MpSagaMapLevel& level, SagaProgression& progression);
    void UpdateUi();
    void OnResetClick();
    void OnLegendItemUsed();
    void OnEasyModeItemUsed();

    QPointer<QQuickItem> TeamLogo;
    QPointer<QQuickItem> TeamName;
    QPointer<QQuickItem> TeamSeriesState;
    QPointer<QQuickItem> ItemResetsCount;
    QPointer<QQuickItem> ItemAutoWinCount;
    QPointer<QQuickItem> ItemEasyModeCount;
    QPointer<QQuickItem> ItemLegendHelpCount;

private:
    MpSagaMapScreen& SagaScreen;
    const MpSagaMapLevel* currentLevel = nullptr;
    SagaProgression* sagaProgression = nullptr;
};

} // namespace xb
