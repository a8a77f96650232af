#pragma once
// The school championship's table: its teams by win percentage, the coach's
// school highlighted.

#include "ui/framework/AbstractPlayerScreen.h"

#include <memory>

class QQmlComponent;

namespace xb {

class BaseballTeam;
class HighSchoolSeason;
class SportsTeamStats;

class HighSchoolStandingsScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    explicit HighSchoolStandingsScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_HIGHSCHOOL_SEASON"; }

    void UpdateUi();
    void AddSectionCell();
    // `rank` counts from 0; the row reads it from 1.
    void AddStandingCell(const BaseballTeam& team, const SportsTeamStats* teamStats, int rank);

    QPointer<QQuickItem> StandingsContent;
    QPointer<QQmlComponent> StandingsCellTemplate;
    QPointer<QQmlComponent> StandingsHeaderTemplate;

private:
    std::shared_ptr<HighSchoolSeason> schoolSeason;
};

} // namespace xb
