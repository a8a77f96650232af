#pragma once
// Two batters or two pitchers of the league side by side: both pie charts,
// four balance bars for each against the league range and six two-sided
// bars on which the larger value is bold. The second player is picked
// through the team picker and the roster list.

#include "ui/franchise/ITeamPickerListener.h"
#include "ui/framework/AbstractPlayerScreen.h"

#include <array>
#include <memory>

namespace xb {

class BalanceChart;
class BaseballPlayer;
class BaseballSeason;
class BatterPieChart;
class ChartBarCompare;
class PitcherPieChart;
class TeamPickerPopup;
struct LineupResultArgs;

class PlayerCompareScreen : public AbstractPlayerScreen, public ITeamPickerListener {
    Q_OBJECT

public:
    static constexpr std::size_t BALANCE_CHARTS = 4;
    static constexpr std::size_t CHART_BARS = 6;

    explicit PlayerCompareScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_PLAYER_COMPARE"; }

    void OnPickTeamClick();
    void OnTeamClick(const std::shared_ptr<SportsTeam>& team) override;
    void OnSecondPlayerPicked(const LineupResultArgs& result);
    void UpdateChartsUi();
    void UpdateBalanceCharts(const BaseballPlayer& player, const std::array<BalanceChart*, BALANCE_CHARTS>& charts);
    void UpdateChartBars();
    void OnFirstPlayerClick();
    void OnSecondPlayerClick();
    TeamPickerPopup* TeamPicker() const { return TeamPickerPopup_; }

    std::shared_ptr<BaseballTeam> selectedTeam;
    std::shared_ptr<BaseballPlayer> selectedPlayer;
    std::shared_ptr<BaseballTeam> secondTeam;
    std::shared_ptr<BaseballPlayer> secondPlayer;

    QPointer<QQuickItem> PickerPlayerCard;
    QPointer<QQuickItem> PieChartCard;
    QPointer<QQuickItem> BalanceCard;
    QPointer<QQuickItem> SelectedPlayerButtonBackground;
    QPointer<QQuickItem> SelectedPlayerButtonText;
    QPointer<QQuickItem> SecondPlayerButtonBackground;
    QPointer<QQuickItem> SecondPlayerButtonText;
    QPointer<QQuickItem> ToolbarTitle;

private:
    static constexpr int CLOSE_DELAY_MS = 16;
    std::shared_ptr<BaseballSeason> Season() const;
    bool ReadEntry(const std::shared_ptr<INavigationArgs>& args);
    void CloseSoon();
    void SeeDetails(const std::shared_ptr<BaseballTeam>& team, const std::shared_ptr<BaseballPlayer>& player);

    BatterPieChart* batterPieChart_ = nullptr;
    PitcherPieChart* pitcherPieChart_ = nullptr;
    std::array<BalanceChart*, BALANCE_CHARTS> listPlayerBalanceCharts_{};
    std::array<BalanceChart*, BALANCE_CHARTS> listSecondPlayerBalanceCharts_{};
    std::array<ChartBarCompare*, CHART_BARS> chartBars_{};
    TeamPickerPopup* TeamPickerPopup_ = nullptr;
};

} // namespace xb
