#pragma once
// Hiring an assistant coach for one job of the front office: the candidate
// pool, a confirmation, the price in training points, and a new pool for a
// price.

#include "sports/baseball/BaseballCoaches.h"
#include "ui/framework/AbstractPlayerScreen.h"

#include <memory>

class QQmlComponent;

namespace xb {

class ConfirmPopup;
class MinorCoach;

class FrontOfficeCoachPickerScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    explicit FrontOfficeCoachPickerScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_COACH_PICKER"; }

    void UpdateUi();
    void AddCoachCell(const std::shared_ptr<MinorCoach>& coach);
    void OnCoachClick(const std::shared_ptr<MinorCoach>& coach);
    void OnValidateRecruitmentClick();
    void OnRefreshClick();

    BaseballCoaches::CoachType CoachType() const { return coachType; }

    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> TrainingPointsLabel;
    QPointer<QQmlComponent> MinorTeamCoachCellTemplate;

private:
    std::shared_ptr<MinorCoach> selectedCoach;
    std::shared_ptr<BaseballCoaches> baseballCoaches;
    BaseballCoaches::CoachType coachType = BaseballCoaches::CoachType::LEADER;
    ConfirmPopup* confirmDialog_ = nullptr;
    ConfirmPopup* refreshConfirmPopup_ = nullptr;
};

} // namespace xb
