/*
 * Declares the matchup screen. A visit sets the two public clubs, and the update methods then read
 * them together with the season held by the base class. Texts and pictures go through the bound
 * items, while the bar and the duels go through helper objects made in the constructor.
 */
#pragma once
// The coach team's next game before it is played: both clubs' records, five
// team statistics side by side, the projected winner on a balance bar, and
// three duels of the clubs' best players.

#include "ui/framework/AbstractPlayerScreen.h"

#include <memory>

namespace xb {

class BaseballSeason;
class BaseballTeam;
class BalanceChart;
class TeamMatchupCell;

class TeamMatchupScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    explicit TeamMatchupScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_TEAM_MATCHUP"; }

    // Redraws everything, calling the two methods below and then filling the duel cells. All three
    // need visitorTeam and homeTeam to be set.
    void UpdateUi();
    void UpdateHeaderUi();
    void UpdateProjectionUi();

    // The first club of the arguments, and below it the second. Both are null until ReadTeams has
    // found them, and they are kept for the refresh when the player comes back.
    std::shared_ptr<BaseballTeam> visitorTeam;
    std::shared_ptr<BaseballTeam> homeTeam;

    // Items are matched by name in the constructor, so renaming one in the layout means changing
    // its BindWidget name too.
    QPointer<QQuickItem> VisitorTeamBackground;
    QPointer<QQuickItem> VisitorTeamLogo;
    QPointer<QQuickItem> VisitorTeamName;
    QPointer<QQuickItem> VisitorTeamRecord;
    QPointer<QQuickItem> VisitorTeamRecordPct;
    QPointer<QQuickItem> VisitorTeamRecordStreak;
    QPointer<QQuickItem> HomeTeamBackground;
    QPointer<QQuickItem> HomeTeamLogo;
    QPointer<QQuickItem> HomeTeamName;
    QPointer<QQuickItem> HomeTeamRecord;
    QPointer<QQuickItem> HomeTeamRecordPct;
    QPointer<QQuickItem> HomeTeamRecordStreak;
    QPointer<QQuickItem> StatsVisitorOps;
    QPointer<QQuickItem> StatsVisitorHr9;
    QPointer<QQuickItem> StatsVisitorEra;
    QPointer<QQuickItem> StatsVisitorBullpenEra;
    QPointer<QQuickItem> StatsVisitorDefense;
    QPointer<QQuickItem> StatsHomeOps;
    QPointer<QQuickItem> StatsHomeHr9;
    QPointer<QQuickItem> StatsHomeEra;
    QPointer<QQuickItem> StatsHomeBullpenEra;
    QPointer<QQuickItem> StatsHomeDefense;
    QPointer<QQuickItem> ProjectionVisitorTeamLogo;
    QPointer<QQuickItem> ProjectionHomeTeamLogo;
    QPointer<QQuickItem> ProjectedWinnerLogoOverlay;
    QPointer<QQuickItem> ProjectionBalanceChart;
    QPointer<QQuickItem> ProjectionResult;
    QPointer<QQuickItem> ProjectionVisitorWins;
    QPointer<QQuickItem> ProjectionHomeWins;
    // Darkens the two header backgrounds only. TeamMatchupCell has a factor of its own, so a new
    // value here leaves the duels unchanged.
    float BackgroundDarkFactor = 0.7F;

private:
    std::shared_ptr<BaseballSeason> Season() const;
    // Returns false, after logging the reason, when the arguments or either club are missing.
    bool ReadTeams(const std::shared_ptr<INavigationArgs>& args);
    void SetTeamHeaderUi(const BaseballTeam& team, QQuickItem* teamBackground, QQuickItem* teamLogo,
                         QQuickItem* teamName, QQuickItem* teamRecord, QQuickItem* teamRecordPct,
                         QQuickItem* teamRecordStreak);
    void SetTeamStatsUi(const BaseballTeam& team, QQuickItem* ops, QQuickItem* homeRuns, QQuickItem* era,
                        QQuickItem* bullpenEra, QQuickItem* defense);

    // These plain pointers stay null when the layout lacks the item, hence the test before each
    // use. The duel cells belong to their layout items, not to this class.
    BalanceChart* projectionBalanceChart_ = nullptr;
    TeamMatchupCell* opsMatchupCell_ = nullptr;
    TeamMatchupCell* hrMatchupCell_ = nullptr;
    TeamMatchupCell* bullpenMatchupCell_ = nullptr;
};

} // namespace xb
