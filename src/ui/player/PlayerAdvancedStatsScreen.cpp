/*
 * Resolves one player from the navigation arguments and fills a column of charts and labels about
 * him. OnNavigateTo stores the arguments, ReadPlayer turns them into selectedPlayer and
 * selectedTeam, and UpdateUi then runs the section updates, which rely on those two being set.
 * Each section decides for itself whether it has enough data and otherwise hides its chart or
 * shows a label in its place. Charts are created once in the constructor and stay null when the
 * layout lacks their item, hence the null checks before use.
 */
#include "ui/player/PlayerAdvancedStatsScreen.h"

#include "model/DotNetFormat.h"
#include "model/Logger.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballStatsEngine.h"
#include "sports/baseball/CareerOutlook.h"
#include "sports/baseball/PlayerChartRules.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/UiTasks.h"
#include "ui/player/PlayerRecordLookup.h"
#include "ui/stats/BalanceChart.h"
#include "ui/stats/BatterPieChart.h"
#include "ui/stats/LineChart.h"
#include "ui/stats/PitcherPieChart.h"

#include <QQuickItem>

namespace xb {
namespace {

// Wait before closing when the player can't be read, in milliseconds.
constexpr int CLOSE_DELAY_MS = 16;
// Four units of the design's 1080-wide canvas, about two of the phone layout's.
constexpr float LINE_WIDTH = 2;
// These are the ratios handed to InsertHorizontalLineAtY, not game scores; WAR_LINES works the
// same way for the projection.
constexpr float SCORE_LINES[] = {0.4F, 0.5F};
constexpr float WAR_LINES[] = {0.09F, 0.55F};
// The current age is the third of the five points.
constexpr int CURRENT_AGE_POINT = 2;

// Gives an invalid QColor when there is no root or the property holds no colour.
QColor LayoutColor(const QQuickItem* root, const char* name) {
    return root ? root->property(name).value<QColor>() : QColor();
}

} // namespace

PlayerAdvancedStatsScreen::PlayerAdvancedStatsScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(ToolbarTitle, "ToolbarTitle", WidgetKind::Text);
    BindWidget(Legend, "Legend");
    BindWidget(PredictionCategory, "PredictionCategory", WidgetKind::Text);
    BindWidget(EmptyProjectionLabel, "EmptyProjectionLabel", WidgetKind::Text);
    BindWidget(PitcherScoresCard, "PitcherScoresCard");
    BindWidget(EmptyLabel, "EmptyLabel", WidgetKind::Text);
    BindWidget(NoHofLabel, "NoHofLabel", WidgetKind::Text);
    BindWidget(CareerHighsContent, "CareerHighsContent");
    if (root) CareerHighTemplate = root->property("careerHighTemplate").value<QQmlComponent*>();
    PreviousSeasonsPointColor = LayoutColor(root, "previousSeasonsPointColor");
    HorizontalLinesColor = LayoutColor(root, "horizontalLinesColor");
    VerticalAgeLinesColor = LayoutColor(root, "verticalAgeLinesColor");
    CurrentWarDataPointColor = LayoutColor(root, "currentWarDataPointColor");
    BadGameScoreColor = LayoutColor(root, "badGameScoreColor");
    QualityGameScoreColor = LayoutColor(root, "qualityGameScoreColor");
    // Looks a chart's item up by object name; a missing or non-visual object gives null, and the
    // chart is then not created.
    const auto item = [this](const std::string& name) { return qobject_cast<QQuickItem*>(FindObject(name.c_str())); };
    if (QQuickItem* chart = item("BatterPieChart")) {
        batterPieChart_ = new BatterPieChart(chart, chart);
        batterPieChart_->ParentScreen = this;
    }
    if (QQuickItem* chart = item("PitcherPieChart")) {
        pitcherPieChart_ = new PitcherPieChart(chart, chart);
        pitcherPieChart_->ParentScreen = this;
    }
    if (QQuickItem* chart = item("LineChart")) lineChart_ = new LineChart(chart, chart);
    if (QQuickItem* chart = item("PitcherScoresChart")) pitcherScoresChart_ = new LineChart(chart, chart);
    // Expects items named BalanceChart_0 to BalanceChart_3; a gap in the numbering leaves only
    // that slot null.
    for (std::size_t i = 0; i < BALANCE_CHARTS; ++i)
        if (QQuickItem* chart = item("BalanceChart_" + std::to_string(i)))
            listBalanceCharts_[i] = new BalanceChart(chart, chart);
    if (QQuickItem* chart = item("HofChart")) hofChart_ = new BalanceChart(chart, chart);
    ConnectClick("CompareButton", [this] { OnCompareClick(); });
}

// Null when no season is loaded or it is not a baseball one, so callers test the result before
// reading from it.
std::shared_ptr<BaseballSeason> PlayerAdvancedStatsScreen::Season() const {
    return std::dynamic_pointer_cast<BaseballSeason>(season);
}

void PlayerAdvancedStatsScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Coming back from another screen keeps the player and the charts already on display.
    if (fromBack) return;
    detailsArgs = std::dynamic_pointer_cast<PlayerDetailsArgs>(args);
    // The cast also gives null for null arguments, so both a missing and a foreign argument type
    // end here.
    if (!detailsArgs) {
        Finish(true);
        return;
    }
    if (!ReadPlayer()) {
        // Closes a little later, not from inside the navigation call that is still running.
        UiTasks::Delay(this, CLOSE_DELAY_MS, [this] { Finish(true); });
        return;
    }
    SetText(ToolbarTitle, selectedPlayer->Name);
    UpdateUi();
}

// Fills selectedTeam and selectedPlayer and reports whether both are usable. On false either may
// be null, so the update methods must not run.
bool PlayerAdvancedStatsScreen::ReadPlayer() {
    const auto league = Season();
    if (!league) return false;
    const PlayerRecord record = PlayerRecordLookup::Find(*league, *detailsArgs);
    // A record without a team is accepted only for minor-league and hall-of-fame players; for
    // anyone else it means the player is no longer where the arguments say.
    if (!record.Team && !detailsArgs->IsMinorTeam && !detailsArgs->IsHof) return false;
    // A minor-league or hall-of-fame player without a league team wears the coach team's colours.
    selectedTeam = record.Team ? record.Team : coachTeam;
    selectedPlayer = record.Player;
    return selectedPlayer && selectedTeam;
}

// Needs a true result from ReadPlayer first, because player and team are dereferenced here and in
// the section updates without another check.
void PlayerAdvancedStatsScreen::UpdateUi() {
    const auto league = Season();
    if (!league) return;
    const auto* pitcher = dynamic_cast<const BaseballPitcher*>(selectedPlayer.get());
    if (batterPieChart_) SetVisible(batterPieChart_->Root(), !pitcher);
    if (pitcherPieChart_) SetVisible(pitcherPieChart_->Root(), pitcher != nullptr);
    if (!pitcher) {
        // Whoever is not a pitcher is taken to be a batter: the reference cast would throw
        // std::bad_cast for any third kind of player.
        if (batterPieChart_)
            batterPieChart_->SetBatter(*league, *selectedTeam, dynamic_cast<const BaseballBatter&>(*selectedPlayer));
        SetVisible(PitcherScoresCard, false);
    } else {
        if (pitcherPieChart_) pitcherPieChart_->SetPitcher(*league, *selectedTeam, *pitcher);
        UpdatePitcherScoresChart();
    }
    UpdateProjectionUi();
    UpdateBalanceCharts();
    UpdateHofChart();
    UpdateCareerHighsUi();
}

// Needs a pitcher as selectedPlayer, which UpdateUi ensures by calling this from its pitcher
// branch.
void PlayerAdvancedStatsScreen::UpdatePitcherScoresChart() {
    auto* pitcher = dynamic_cast<BaseballPitcher*>(selectedPlayer.get());
    const auto& scores = pitcher->GetListSeasonGameScore();
    const int count = static_cast<int>(scores.size());
    // With one or two scores the whole card goes, not just the chart.
    if (count < MIN_GAME_SCORES || !pitcherScoresChart_) {
        SetVisible(PitcherScoresCard, false);
        return;
    }
    SetVisible(PitcherScoresCard, true);
    std::vector<QPointF> points;
    // The x value is the position in the list, starting at 0, so five scores span 0 to 4 and the
    // limit below is count - 1.
    for (int i = 0; i < count; ++i) points.emplace_back(i, scores[static_cast<std::size_t>(i)]);
    pitcherScoresChart_->SetLimitX(0, static_cast<float>(count - 1));
    pitcherScoresChart_->SetData(points);
    // Recolouring addresses points by index, so it follows SetData. Scores of 60 and more get the
    // quality colour, 49 and less the bad one, and 50 to 59 keep the chart's default.
    for (int i = 0; i < count; ++i) {
        const int score = scores[static_cast<std::size_t>(i)];
        if (score >= QUALITY_GAME_SCORE)
            pitcherScoresChart_->ChangeDataPointColor(i, QualityGameScoreColor);
        else if (score <= BAD_GAME_SCORE)
            pitcherScoresChart_->ChangeDataPointColor(i, BadGameScoreColor);
    }
    for (const float ratio : SCORE_LINES) pitcherScoresChart_->InsertHorizontalLineAtY(ratio, LINE_WIDTH, HorizontalLinesColor);
}

void PlayerAdvancedStatsScreen::UpdateProjectionUi() {
    // Three recorded season WARs are the minimum for a projection. Below that only the empty label
    // remains, and the category text is neither shown nor filled.
    const bool hasProjection = selectedPlayer->ListSeasonWars.size() >= MIN_SEASON_WARS && lineChart_;
    SetVisible(EmptyProjectionLabel, !hasProjection);
    if (lineChart_) SetVisible(lineChart_->Root(), hasProjection);
    SetVisible(Legend, hasProjection);
    SetVisible(PredictionCategory, hasProjection);
    if (!hasProjection) return;
    const int age = selectedPlayer->Age;
    std::vector<QPointF> points;
    // One point per year of age, with the age itself as x: a player of 27 gets points at 25, 26,
    // 27, 28 and 29.
    for (int a = age - 2; a <= age + 2; ++a) points.emplace_back(a, selectedPlayer->GetWarForAge(a));
    lineChart_->SetLimitX(static_cast<float>(age - 2), static_cast<float>(age + 2));
    lineChart_->SetData(points);
    for (const float ratio : WAR_LINES) lineChart_->InsertHorizontalLineAtY(ratio, LINE_WIDTH, HorizontalLinesColor);
    // Vertical lines are placed by point number, not by age, so 2 marks the current age whatever
    // it is. Passing nullopt names no colour for this line, while the four others get the age-line
    // colour.
    lineChart_->InsertVerticalLineAtX(CURRENT_AGE_POINT, LINE_WIDTH, std::nullopt);
    for (const int point : {0, 1, 3, 4}) lineChart_->InsertVerticalLineAtX(point, LINE_WIDTH, VerticalAgeLinesColor);
    lineChart_->SetSpecialForPointsBeforeX(PreviousSeasonsPointColor, CURRENT_AGE_POINT);
    const auto league = Season();
    const bool isBatter = dynamic_cast<const BaseballBatter*>(selectedPlayer.get()) != nullptr;
    // Batters are measured against the league's runs per out and pitchers against
    // GetAverageRuns9Average. The two baselines are on different scales, so mixing them up would
    // distort the WAR below.
    const double average = !league ? 0
                           : isBatter ? BaseballStatsEngine::GetAverageRunsPerOut(*league)
                                      : BaseballStatsEngine::GetAverageRuns9Average(*league);
    const double war = selectedPlayer->GetSeasonWar(average);
    // This season's actual WAR is an extra point above or below the curve's own value at the
    // current age. Exactly 0 adds no point.
    if (war != 0) lineChart_->AddArbitraryDataPoint(QPointF(age, war), CurrentWarDataPointColor);
    UpdatePlayerCategoryUi();
}

void PlayerAdvancedStatsScreen::UpdatePlayerCategoryUi() {
    const auto category = CareerOutlook::GetCategory(*selectedPlayer);
    const auto levels = GetStringArray("projection_levels");
    // Turns a level number into its translated name; a number outside the string array gives empty
    // text instead of reading past the end.
    const auto levelName = [&levels](int level) {
        return level >= 0 && level < static_cast<int>(levels.size()) ? levels[static_cast<std::size_t>(level)]
                                                                      : std::string();
    };
    std::string inner;
    // Former names the level he has left and Rising the one he is heading for. Steady uses the
    // bare level name, with no sentence of its own.
    switch (category.Kind) {
    case CareerOutlook::Trend::Unknown: inner = GetString("player_details_advanced_projections_unknown"); break;
    case CareerOutlook::Trend::Former:
        inner = GetString("player_details_advanced_projections_former", levelName(category.PastLevel));
        break;
    case CareerOutlook::Trend::Rising:
        inner = GetString("player_details_advanced_projections_future", levelName(category.FutureLevel));
        break;
    case CareerOutlook::Trend::Steady: inner = levelName(category.PastLevel); break;
    }
    // Whatever was chosen above is inserted into one common category sentence.
    SetText(PredictionCategory, GetString("player_details_advanced_projections_category", inner));
}

void PlayerAdvancedStatsScreen::UpdateBalanceCharts() {
    // One game this season is enough. Before that, the label takes the place of all the bars.
    const bool hasPlayed = selectedPlayer->SeasonGames >= 1;
    SetVisible(EmptyLabel, !hasPlayed);
    for (BalanceChart* chart : listBalanceCharts_)
        if (chart) SetVisible(chart->Root(), hasPlayed);
    const auto league = Season();
    if (!hasPlayed || !league) return;
    // The bars are matched to the charts by position, so BalanceBars has to deliver at least
    // BALANCE_CHARTS entries.
    const auto figures = PlayerChartRules::BalanceBars(*league, *selectedPlayer);
    for (std::size_t i = 0; i < BALANCE_CHARTS; ++i)
        if (listBalanceCharts_[i])
            listBalanceCharts_[i]->SetStat(GetString(figures[i].LabelKey), static_cast<float>(figures[i].Min),
                                           static_cast<float>(figures[i].Max), static_cast<float>(figures[i].Value));
}

void PlayerAdvancedStatsScreen::UpdateHofChart() {
    const auto chance = CareerOutlook::GetHofChance(*selectedPlayer);
    // Tests whether a chance exists, not how large it is: a chance of 0 still shows the chart, and
    // only a missing value shows the label.
    SetVisible(NoHofLabel, !chance);
    if (hofChart_) SetVisible(hofChart_->Root(), chance.has_value());
    // The scale is fixed at 0 to 100, so the chance is passed as a percentage and not as a ratio.
    if (chance && hofChart_) hofChart_->SetStat("HOF", 0, 100, static_cast<float>(*chance));
}

void PlayerAdvancedStatsScreen::UpdateCareerHighsUi() {
    if (!CareerHighsContent) return;
    // The old rows are only scheduled here and go away once control returns to the event loop.
    for (QQuickItem* child : CareerHighsContent->childItems()) child->deleteLater();
    const auto& player = *selectedPlayer;
    if (const auto* batter = dynamic_cast<const BaseballBatter*>(&player)) {
        AddStatsCell(GetString("player_details_highs_hits"), batter->MaxHits);
        AddStatsCell(GetString("player_details_highs_hr"), batter->MaxHomeruns);
        AddStatsCell(GetString("player_details_highs_runs"), batter->MaxRuns);
        AddStatsCell(GetString("player_details_highs_rbi"), batter->MaxRbi);
        AddStatsCell(GetString("player_details_highs_steals"), batter->MaxSteals);
        return;
    }
    const auto& pitcher = dynamic_cast<const BaseballPitcher&>(player);
    AddStatsCell(GetString("player_details_highs_ip"), pitcher.MaxIps);
    AddStatsCell(GetString("player_details_highs_k"), pitcher.MaxKs);
    // The role decides the row, so a reliever gets his best saves total where a starter gets his
    // best wins total.
    if (pitcher.IsStarter)
        AddStatsCell(GetString("player_details_highs_wins"), pitcher.MaxWins);
    else
        AddStatsCell(GetString("player_details_highs_saves"), pitcher.MaxSaves);
    AddStatsCell(GetString("player_details_highs_gamescore"), pitcher.MaxGamescore);
}

// Expects a title that is already translated, unlike the method of the same name in
// PlayerAdvancedStatsDialog, which takes a string key.
void PlayerAdvancedStatsScreen::AddStatsCell(const std::string& title, int value) {
    QQuickItem* row = InstantiateTemplate(CareerHighTemplate, CareerHighsContent, true);
    if (!row) return;
    // The size is read after the new row was added, so the first row in an empty list is named
    // CareerHigh_0.
    row->setObjectName(QStringLiteral("CareerHigh_%1").arg(CareerHighsContent->childItems().size() - 1));
    SetText(row, "<b>" + title + ":</b> " + DotNetFormat::Format("{0}", {value}));
}

void PlayerAdvancedStatsScreen::OnCompareClick() {
    if (!detailsArgs) return;
    try {
        // Passes on the same arguments this screen was opened with; PlayerCompareScreen looks the
        // player up from them again and takes him as its first player.
        NavigateToScreen("Lineup/PlayerCompare", detailsArgs);
    } catch (const std::exception& e) {
        // A failed navigation is logged and the user stays on this screen.
        Logger::LogException(e);
    }
}

} // namespace xb
