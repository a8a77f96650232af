/*
 * Shows a batter's counts and rates by copying a BatterStatLine into text labels. PlayerStatLines
 * builds the line and StatsCardText writes each value, so this code does no arithmetic of its own.
 * A current player fills both the season and the career labels, while a history entry goes through
 * the same season fill and leaves the career labels alone. The two ways in can be called in either
 * order, and the last one called decides what the season labels show.
 */
#include "ui/player/BatterStatsCard.h"

#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballStatsEngine.h"
#include "sports/baseball/PlayerStatLines.h"
#include "ui/player/StatsCardText.h"

namespace xb {

// Each quoted name repeats the field it is bound to. A new statistic needs a field, a binding here
// and a Set call in the matching fill; with the last one missing, its label never changes.
BatterStatsCard::BatterStatsCard(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(StatsAb, "StatsAb", WidgetKind::Text);
    BindWidget(StatsHits, "StatsHits", WidgetKind::Text);
    BindWidget(StatsHr, "StatsHr", WidgetKind::Text);
    BindWidget(StatsRuns, "StatsRuns", WidgetKind::Text);
    BindWidget(StatsRbi, "StatsRbi", WidgetKind::Text);
    BindWidget(StatsWalks, "StatsWalks", WidgetKind::Text);
    BindWidget(StatsBattingAverage, "StatsBattingAverage", WidgetKind::Text);
    BindWidget(StatsObp, "StatsObp", WidgetKind::Text);
    BindWidget(StatsSlg, "StatsSlg", WidgetKind::Text);
    BindWidget(StatsOps, "StatsOps", WidgetKind::Text);
    BindWidget(StatsRc, "StatsRc", WidgetKind::Text);
    BindWidget(StatsWar, "StatsWar", WidgetKind::Text);
    BindWidget(StatsSb, "StatsSb", WidgetKind::Text);
    BindWidget(CareerStatsAb, "CareerStatsAb", WidgetKind::Text);
    BindWidget(CareerStatsHits, "CareerStatsHits", WidgetKind::Text);
    BindWidget(CareerStatsHr, "CareerStatsHr", WidgetKind::Text);
    BindWidget(CareerStatsRuns, "CareerStatsRuns", WidgetKind::Text);
    BindWidget(CareerStatsRbi, "CareerStatsRbi", WidgetKind::Text);
    BindWidget(CareerStatsWalks, "CareerStatsWalks", WidgetKind::Text);
    BindWidget(CareerStatsBattingAverage, "CareerStatsBattingAverage", WidgetKind::Text);
    BindWidget(CareerStatsObp, "CareerStatsObp", WidgetKind::Text);
    BindWidget(CareerStatsSlg, "CareerStatsSlg", WidgetKind::Text);
    BindWidget(CareerStatsOps, "CareerStatsOps", WidgetKind::Text);
    BindWidget(CareerStatsRc, "CareerStatsRc", WidgetKind::Text);
    BindWidget(CareerStatsSb, "CareerStatsSb", WidgetKind::Text);
    // These four are containers, bound without the Text kind because no value is written to them
    // here.
    BindWidget(SeasonStats, "SeasonStats");
    BindWidget(CareerStats, "CareerStats");
    BindWidget(FirstStatsLayout, "FirstStatsLayout");
    BindWidget(AdvancedStatsLayout, "AdvancedStatsLayout");
}

// The season is used only for its average runs per out, which the batter's season line needs as a
// second input. The career line is built from the batter alone.
void BatterStatsCard::SetPlayer(const BaseballSeason& season, const BaseballBatter& selectedPlayer) {
    FillSeason(
        PlayerStatLines::BatterSeason(selectedPlayer, BaseballStatsEngine::GetAverageRunsPerOut(season)));
    const BatterStatLine career = PlayerStatLines::BatterCareer(selectedPlayer);
    StatsCardText::Set(CareerStatsAb, career.AtBats);
    StatsCardText::Set(CareerStatsHits, career.Hits);
    StatsCardText::Set(CareerStatsHr, career.Homeruns);
    StatsCardText::Set(CareerStatsRuns, career.Runs);
    StatsCardText::Set(CareerStatsRbi, career.Rbi);
    StatsCardText::Set(CareerStatsWalks, career.Walks);
    StatsCardText::Set(CareerStatsBattingAverage, career.Average);
    StatsCardText::Set(CareerStatsObp, career.Obp);
    StatsCardText::Set(CareerStatsSlg, career.Slugging);
    StatsCardText::Set(CareerStatsOps, career.Ops);
    StatsCardText::Set(CareerStatsRc, career.RunsCreated);
    // The career labels end here without a War entry, the one value that FillSeason writes and
    // this block does not.
    StatsCardText::Set(CareerStatsSb, career.Steals);
}

// Career labels are not touched, so on a card that showed a current player before, they still hold
// that player's career until a screen hides the section.
void BatterStatsCard::SetPlayerHistory(const BaseballPlayerHistory& history) {
    FillSeason(PlayerStatLines::BatterHistory(history));
}

// Shared by the current season and a past one, so both show the same thirteen values in the same
// labels.
void BatterStatsCard::FillSeason(const BatterStatLine& line) {
    StatsCardText::Set(StatsAb, line.AtBats);
    StatsCardText::Set(StatsHits, line.Hits);
    StatsCardText::Set(StatsHr, line.Homeruns);
    StatsCardText::Set(StatsRuns, line.Runs);
    StatsCardText::Set(StatsRbi, line.Rbi);
    StatsCardText::Set(StatsWalks, line.Walks);
    StatsCardText::Set(StatsBattingAverage, line.Average);
    StatsCardText::Set(StatsObp, line.Obp);
    StatsCardText::Set(StatsSlg, line.Slugging);
    StatsCardText::Set(StatsOps, line.Ops);
    StatsCardText::Set(StatsRc, line.RunsCreated);
    StatsCardText::Set(StatsWar, line.War);
    StatsCardText::Set(StatsSb, line.Steals);
}

} // namespace xb
