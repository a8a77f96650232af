#pragma once
// Hiring for the expedition crew: the candidates, or the heroes the museum
// has unlocked when the leader is replaced, each with a price; a paid refresh
// brings new candidates.

#include "stadium/ExpeditionArcheologist.h"
#include "ui/stadium/StadiumBaseScreen.h"

#include <QPointer>
#include <optional>
#include <vector>

class QQmlComponent;

namespace xb {

class ConfirmPopup;

class ExpeditionAvailableCrewScreen : public StadiumBaseScreen {
    Q_OBJECT

public:
    static constexpr int CLOSE_DELAY_MS = 16;

    explicit ExpeditionAvailableCrewScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_EXPEDITION_HIRE_CREW"; }

    void UpdateUi();
    void AddArcheologistCell(const ExpeditionArcheologist& archeologist);
    void OnHireArcheologistClick(const ExpeditionArcheologist& archeologist);
    void OnRefreshCandidatesClick();

    QPointer<QQuickItem> Content;
    QPointer<QQmlComponent> CellTemplate;
    QPointer<QQuickItem> TrainingPointsLabel;
    QPointer<QQuickItem> ConfirmPopupLayout;
    QPointer<QQuickItem> RefreshConfirmPopupLayout;
    ConfirmPopup* HireConfirmPopup = nullptr;
    ConfirmPopup* RefreshConfirmPopup = nullptr;

    std::string archeologistToReplaceId;

private:
    void Hire(const ExpeditionArcheologist& archeologist);
    int cellCount = 0;
};

} // namespace xb
