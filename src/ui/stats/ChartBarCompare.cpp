/*
 * Puts two players' values of one statistic side by side. SetPlayers sends each player through
 * SetPlayerUi, which fills the name, bar, background and formatted value of the chosen side, and
 * then compares the two raw numbers to pick the bold side. Both sides share min, max and the
 * converter, so their bars and texts are on the same scale.
 */
#include "ui/stats/ChartBarCompare.h"

#include "model/SportsTeam.h"
#include "sports/baseball/BaseballPlayer.h"
#include "sports/baseball/PlayerChartRules.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/ItemProperties.h"

namespace xb {
namespace {

void SetBold(QQuickItem* item, bool bold) {
    if (item) item->setProperty("isBold", bold);
}

} // namespace

ChartBarCompare::ChartBarCompare(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(ChartLabel, "ChartLabel", WidgetKind::Text);
    BindWidget(FirstPlayerName, "FirstPlayerName", WidgetKind::Text);
    BindWidget(SecondPlayerName, "SecondPlayerName", WidgetKind::Text);
    BindWidget(FirstStatsValue, "FirstStatsValue", WidgetKind::Text);
    BindWidget(SecondStatsValue, "SecondStatsValue", WidgetKind::Text);
    BindWidget(FirstProgressBar, "FirstProgressBar");
    BindWidget(SecondProgressBar, "SecondProgressBar");
    BindWidget(FirstProgressBarBackground, "FirstProgressBarBackground");
    BindWidget(SecondProgressBarBackground, "SecondProgressBarBackground");
}

void ChartBarCompare::SetPlayers(const std::string& label, const SportsTeam& firstTeam,
                                 const BaseballPlayer& firstPlayer, float firstValue, const SportsTeam& secondTeam,
                                 const BaseballPlayer& secondPlayer, float secondValue, float min, float max,
                                 const StatValueConverter& statValueConverter) {
    SetText(ChartLabel, label);
    SetPlayerUi(firstTeam, firstPlayer, firstValue, min, max, statValueConverter, true);
    SetPlayerUi(secondTeam, secondPlayer, secondValue, min, max, statValueConverter, false);
    // Equal values keep the styles of the previous drawing.
    if (firstValue == secondValue) return;
    // Bold goes to the larger raw number, also for a statistic where a smaller one is better:
    // 0.300 against 0.280 makes the first name and value bold and the second pair plain. Both
    // sides are written, so bold left by an earlier pair is cleared.
    const bool isFirstLarger = firstValue > secondValue;
    SetBold(FirstPlayerName, isFirstLarger);
    SetBold(FirstStatsValue, isFirstLarger);
    SetBold(SecondPlayerName, !isFirstLarger);
    SetBold(SecondStatsValue, !isFirstLarger);
}

void ChartBarCompare::SetPlayerUi(const SportsTeam& team, const BaseballPlayer& player, float value, float min,
                                  float max, const StatValueConverter& statValueConverter, bool isFirstPlayer) {
    SetText(isFirstPlayer ? FirstPlayerName : SecondPlayerName, player.Name);
    if (QQuickItem* bar = isFirstPlayer ? FirstProgressBar : SecondProgressBar)
        bar->setProperty("fraction", PlayerChartRules::CompareFraction(value, min, max));
    // The team colour goes on the item behind the bar; the bar itself gets only its fraction here.
    if (QQuickItem* background = isFirstPlayer ? FirstProgressBarBackground : SecondProgressBarBackground)
        background->setProperty("color", ColorUtils::ParseColor(team.Color));
    // An empty std::function throws std::bad_function_call when called, so the caller must pass a
    // real converter.
    SetText(isFirstPlayer ? FirstStatsValue : SecondStatsValue, statValueConverter(value));
}

} // namespace xb
