#pragma once
// One club's current season: its record, runs scored and allowed, six team
// statistics each with the club's place in the league, and its leader in six
// player statistics.

#include "sports/baseball/TeamSummaryRules.h"
#include "ui/framework/AbstractPlayerScreen.h"

#include <array>
#include <memory>

namespace xb {

class BaseballSeason;
class TeamHeaderOrion;
class TeamSummaryPlayerCell;

class TeamSummaryScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    explicit TeamSummaryScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_TEAM_SUMMARY"; }

    void UpdateUi();
    void DisplayPlayersUi();

    std::shared_ptr<BaseballTeam> selectedTeam;

    QPointer<QQuickItem> TeamName;
    QPointer<QQuickItem> StatsCoachingRecord;
    QPointer<QQuickItem> StatsRecordPercentage;
    QPointer<QQuickItem> StatsRuns;
    QPointer<QQuickItem> StatsRunsAllowed;
    QPointer<QQuickItem> StatsBattingAverage;
    QPointer<QQuickItem> StatsHomeruns;
    QPointer<QQuickItem> StatsOps;
    QPointer<QQuickItem> StatsSteals;
    QPointer<QQuickItem> StatsEra;
    QPointer<QQuickItem> StatsBullpenEra;

private:
    std::shared_ptr<BaseballSeason> Season() const;
    void SetStatRanking(QQuickItem* label, TeamSummaryRules::Ranking ranking);

    TeamHeaderOrion* teamHeader_ = nullptr;
    std::array<TeamSummaryPlayerCell*, 6> leaderCells_{};
};

} // namespace xb
