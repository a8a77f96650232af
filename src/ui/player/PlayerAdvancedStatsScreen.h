/*
 * Declares a screen that works on a single player, held in selectedPlayer and selectedTeam from
 * the moment OnNavigateTo succeeds. UpdateUi starts the other update methods, and they read that
 * shared state without being handed a player. Widgets are QPointers, which turn null when their
 * item is destroyed, while the charts are plain pointers set once in the constructor.
 */
#pragma once
// The deeper figures of one player: his season pie, a pitcher's game scores,
// his WAR over five ages with a projection and a career category, balance
// bars against the league, his hall-of-fame chance and his career highs.

#include "ui/framework/AbstractPlayerScreen.h"

#include <QColor>
#include <QQmlComponent>
#include <array>
#include <memory>

namespace xb {

class BalanceChart;
class BaseballPlayer;
class BaseballSeason;
class BatterPieChart;
class LineChart;
class PitcherPieChart;
struct PlayerDetailsArgs;

class PlayerAdvancedStatsScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    static constexpr std::size_t BALANCE_CHARTS = 4;
    // Fewest game scores for which the pitcher's chart is drawn.
    static constexpr int MIN_GAME_SCORES = 3;
    static constexpr std::size_t MIN_SEASON_WARS = 3;
    // Lowest score coloured as a quality start; the range between this and BAD_GAME_SCORE keeps
    // the default colour.
    static constexpr int QUALITY_GAME_SCORE = 60;
    // Highest score still coloured as bad, itself included.
    static constexpr int BAD_GAME_SCORE = 49;

    explicit PlayerAdvancedStatsScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_PLAYER_ADVANCED"; }

    void UpdateUi();
    void UpdatePitcherScoresChart();
    void UpdateProjectionUi();
    void UpdatePlayerCategoryUi();
    void UpdateBalanceCharts();
    void UpdateHofChart();
    void UpdateCareerHighsUi();
    // `title` is display text, not a string key.
    void AddStatsCell(const std::string& title, int value);
    void OnCompareClick();

    // Null when the layout has no item for the chart; the same goes for ScoresChart.
    LineChart* ProjectionChart() const { return lineChart_; }
    LineChart* ScoresChart() const { return pitcherScoresChart_; }

    // The coach team stands in for a player without a league team, so this is not always the team
    // he plays for.
    std::shared_ptr<BaseballTeam> selectedTeam;
    std::shared_ptr<BaseballPlayer> selectedPlayer;
    std::shared_ptr<PlayerDetailsArgs> detailsArgs;

    QPointer<QQuickItem> ToolbarTitle;
    QPointer<QQuickItem> Legend;
    QPointer<QQuickItem> PredictionCategory;
    QPointer<QQuickItem> EmptyProjectionLabel;
    QPointer<QQuickItem> PitcherScoresCard;
    QPointer<QQuickItem> EmptyLabel;
    QPointer<QQuickItem> NoHofLabel;
    QPointer<QQuickItem> CareerHighsContent;
    QPointer<QQmlComponent> CareerHighTemplate;
    QColor PreviousSeasonsPointColor;
    QColor HorizontalLinesColor;
    QColor VerticalAgeLinesColor;
    QColor CurrentWarDataPointColor;
    QColor BadGameScoreColor;
    QColor QualityGameScoreColor;

private:
    std::shared_ptr<BaseballSeason> Season() const;
    bool ReadPlayer();

    BatterPieChart* batterPieChart_ = nullptr;
    PitcherPieChart* pitcherPieChart_ = nullptr;
    LineChart* lineChart_ = nullptr;
    LineChart* pitcherScoresChart_ = nullptr;
    // A slot's index is the number at the end of its item's name; slots without an item stay null.
    std::array<BalanceChart*, BALANCE_CHARTS> listBalanceCharts_{};
    BalanceChart* hofChart_ = nullptr;
};

} // namespace xb
