/*
 * Declares the screen's state and its update and click methods. Four constants number the tabs,
 * and selectedTabIndex holds the current one, which the click methods set before they redraw.
 * Child components and list models are kept as plain pointers, while layout items are held in
 * QPointer.
 */
#pragma once
// The league of the current season in four tabs: the playoff series while
// the playoffs run, the standings by conference, the scoreboard of the last
// game day and the season's statistics.

#include "ui/framework/AbstractPlayerScreen.h"

#include <array>
#include <memory>

namespace xb {

class BaseballSeason;
class BottomView;
class ScoreboardListModel;
class SeasonScoreboardTab;
class SeasonStatsTab;
class StandingsListModel;

class SeasonScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    // The numbers double as indexes into ToolbarItemSelectors and ToolbarItemLabels, so they must
    // run from 0 without gaps and TAB_COUNT must be one more than the last.
    static constexpr int TAB_PLAYOFFS = 0;
    static constexpr int TAB_STANDINGS = 1;
    static constexpr int TAB_SCOREBOARD = 2;
    static constexpr int TAB_STATS = 3;
    static constexpr int TAB_COUNT = 4;

    explicit SeasonScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_SEASON"; }

    void UpdateUi();
    void UpdateToolbarUI();
    void UpdateSelectorsUi();
    void UpdateStandingsUi();
    void UpdatePlayoffsUi();
    void OnPlayoffsClick();
    void OnStandingsClick();
    void OnScoreboardClick();
    void OnSeasonStatsClick();
    void OnTeamClick(int row);
    void OnRecordClick(int row);
    void OpenDevMenu();

    int SelectedTabIndex() const { return selectedTabIndex; }
    SeasonStatsTab* SeasonStats() const { return seasonStats_; }

    // A QPointer turns null when its item is destroyed, so these can be tested before use at any
    // time.
    QPointer<QQuickItem> ToolbarBackground;
    QPointer<QQuickItem> ToolbarTitle;
    QPointer<QQuickItem> PlayoffsButton;
    QPointer<QQuickItem> ScheduleButton;
    std::array<QPointer<QQuickItem>, TAB_COUNT> ToolbarItemSelectors;
    std::array<QPointer<QQuickItem>, TAB_COUNT> ToolbarItemLabels;
    QPointer<QQuickItem> PlayoffsView;
    QPointer<QQuickItem> PlayoffsContent;
    QPointer<QQuickItem> Standings;
    QPointer<QQuickItem> StandingsScrollViewContent;
    QPointer<QQuickItem> DevMenuButton;

private:
    std::shared_ptr<BaseballSeason> Season() const;
    QQuickItem* ViewOf(int tab) const;
    void ShowOnly(QQuickItem* view);

    // The screen starts on the standings; UpdateUi moves it to the playoff tab when the playoffs
    // are running.
    int selectedTabIndex = TAB_STANDINGS;
    // This pointer and the next two stay null when the layout lacks the matching item.
    BottomView* bottomView_ = nullptr;
    SeasonScoreboardTab* scoreboardTab_ = nullptr;
    SeasonStatsTab* seasonStats_ = nullptr;
    // Both models are created in the constructor with the screen as their parent, so they live as
    // long as it does.
    StandingsListModel* standingsModel_ = nullptr;
    ScoreboardListModel* playoffsModel_ = nullptr;
};

} // namespace xb
