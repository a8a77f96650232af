#pragma once
// The draft scouts one can hire for a job: a card per candidate with his
// price in training points, the hire's confirmation, and a paid refresh of
// the pool.

#include "model/DraftScouts.h"
#include "ui/framework/AbstractPlayerScreen.h"

class QQmlComponent;

namespace xb {

class ConfirmPopup;
class DraftScout;

class DraftAvailableScoutsScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    explicit DraftAvailableScoutsScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_DRAFT_SCOUTS_AVAILABLE"; }

    void GenerateScouts();
    void UpdateUi();
    void OnScoutSelected(const std::shared_ptr<DraftScout>& scout);
    void OnConfirmScoutClick();
    void OnRefreshCandidatesClick();

    QPointer<QQuickItem> Content;
    QPointer<QQmlComponent> ScoutCellTemplate;
    QPointer<QQuickItem> TrainingPointsLabel;
    // The two popups' roots: their title and hint are set on them.
    QPointer<QQuickItem> ConfirmPopupLayout;
    QPointer<QQuickItem> RefreshConfirmPopupLayout;

private:
    void AddScoutCell(const std::shared_ptr<DraftScout>& scout);

    std::shared_ptr<DraftScouts> draftScouts;
    std::shared_ptr<DraftScout> selectedScout;
    DraftScouts::ScoutType scoutType = DraftScouts::ScoutType::LEADER;
    ConfirmPopup* confirmPopup_ = nullptr;
    ConfirmPopup* refreshConfirmPopup_ = nullptr;
};

} // namespace xb
