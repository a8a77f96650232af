#pragma once
// The entrance of the saga mode: one saga map at a time with its stars, paged
// with arrows, and the button that starts a run on it or enters the run under
// way. The map itself is played on the saga map screen.

#include "online/saga/MpSagaMaps.h"
#include "ui/online/AbstractMpScreen.h"

namespace xb {

struct SagaProgression;

class MpSagasScreen : public AbstractMpScreen {
    Q_OBJECT

public:
    explicit MpSagasScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MP_SAGA_LIST"; }

    void OnNextClick() { ChangeSelectedMap(1); }
    void OnPreviousClick() { ChangeSelectedMap(-1); }
    void OnJoinClick();

    QPointer<QQuickItem> SagaTokensLabel;
    QPointer<QQuickItem> EnergyLabel;
    QPointer<QQuickItem> Background;
    QPointer<QQuickItem> MapCard;
    QPointer<QQuickItem> MapLogo;
    QPointer<QQuickItem> MapName;
    QPointer<QQuickItem> MapSubtitle;
    QPointer<QQuickItem> MapCurrentStars;
    QPointer<QQuickItem> JoinSagaButton;
    QPointer<QQuickItem> JoinSagaButtonText;
    QPointer<QQuickItem> LockIcon;

private:
    void ChangeSelectedMap(int step);
    void UpdateUi();

    const MpSagaMaps& sagaMaps;
    const MpSagaMap* currentMap = nullptr;
    SagaProgression* sagaProgression = nullptr;
};

} // namespace xb
