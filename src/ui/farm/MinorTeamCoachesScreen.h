#pragma once
// The farm team's coach market: one card per candidate, hiring for training
// points after a confirmation, and a new list of candidates for a price.

#include "ui/framework/AbstractPlayerScreen.h"

#include <memory>

class QQmlComponent;

namespace xb {

class BaseballMinorTeam;
class ConfirmPopup;
class MinorCoach;

class MinorTeamCoachesScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    explicit MinorTeamCoachesScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MINOR_TEAM_COACHES"; }

    void UpdateUi();
    void OnCoachClick(const std::shared_ptr<MinorCoach>& coach);
    void OnValidateRecruitmentClick();
    void OnRefreshCandidatesClick();

    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> TrainingPointsLabel;
    QPointer<QQuickItem> ConfirmTitle;
    QPointer<QQuickItem> ConfirmHint;
    QPointer<QQuickItem> RefreshHint;
    QPointer<QQmlComponent> MinorTeamCoachCellTemplate;

private:
    void AddCoachCell(const std::shared_ptr<MinorCoach>& coach, int index);

    std::shared_ptr<BaseballMinorTeam> minorTeam;
    std::shared_ptr<MinorCoach> selectedCoach;
    ConfirmPopup* confirmDialog = nullptr;
    ConfirmPopup* refreshConfirmPopup = nullptr;
};

} // namespace xb
