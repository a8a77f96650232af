#pragma once
// The farm team's small league: the nine computer teams and the farm team
// by win percentage, the farm team's row highlighted.

#include "ui/framework/AbstractPlayerScreen.h"

#include <memory>

class QQmlComponent;

namespace xb {

class AiMinorTeam;
class BaseballMinorTeam;

class MinorTeamStandingsScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    explicit MinorTeamStandingsScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MINOR_TEAM_STANDINGS"; }

    QPointer<QQuickItem> StandingsContent;
    QPointer<QQmlComponent> StandingsCellTemplate;

private:
    void UpdateUi();
    void AddStandingCell(const AiMinorTeam& team, int rank);

    std::shared_ptr<BaseballMinorTeam> minorTeam;
};

} // namespace xb
