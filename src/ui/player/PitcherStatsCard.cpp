/*
 * Writes a pitcher's statistics into two blocks of text cells, one for a season and one for the
 * career. SetPlayer fills both from the current season and the pitcher, while SetPlayerHistory
 * puts a past season into the season block alone. Both go through FillSeason, so the season cells
 * are set the same way whichever line they come from. The first cell and its caption switch
 * between saves and wins with losses.
 */
#include "ui/player/PitcherStatsCard.h"

#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballStatsEngine.h"
#include "sports/baseball/PlayerStatLines.h"
#include "ui/player/StatsCardText.h"

namespace xb {

PitcherStatsCard::PitcherStatsCard(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(StatsWins, "StatsWins", WidgetKind::Text);
    BindWidget(StatsHits, "StatsHits", WidgetKind::Text);
    BindWidget(StatsIp, "StatsIp", WidgetKind::Text);
    BindWidget(StatsK, "StatsK", WidgetKind::Text);
    BindWidget(StatsWalks, "StatsWalks", WidgetKind::Text);
    BindWidget(StatsWhip, "StatsWhip", WidgetKind::Text);
    BindWidget(StatsEra, "StatsEra", WidgetKind::Text);
    BindWidget(StatsK9, "StatsK9", WidgetKind::Text);
    BindWidget(StatsWalks9, "StatsWalks9", WidgetKind::Text);
    BindWidget(StatsWar, "StatsWar", WidgetKind::Text);
    // The career block has no cell to match StatsWar, so its row is one figure shorter than the
    // season's.
    BindWidget(CareerStatsWins, "CareerStatsWins", WidgetKind::Text);
    BindWidget(CareerStatsHits, "CareerStatsHits", WidgetKind::Text);
    BindWidget(CareerStatsIp, "CareerStatsIp", WidgetKind::Text);
    BindWidget(CareerStatsK, "CareerStatsK", WidgetKind::Text);
    BindWidget(CareerStatsWalks, "CareerStatsWalks", WidgetKind::Text);
    BindWidget(CareerStatsWhip, "CareerStatsWhip", WidgetKind::Text);
    BindWidget(CareerStatsEra, "CareerStatsEra", WidgetKind::Text);
    BindWidget(CareerStatsK9, "CareerStatsK9", WidgetKind::Text);
    BindWidget(CareerStatsWalks9, "CareerStatsWalks9", WidgetKind::Text);
    BindWidget(SeasonWinsHeader, "SeasonWinsHeader", WidgetKind::Text);
    BindWidget(CareerWinsHeader, "CareerWinsHeader", WidgetKind::Text);
    BindWidget(SeasonStats, "SeasonStats");
    BindWidget(CareerStats, "CareerStats");
    BindWidget(FirstStatsLayout, "FirstStatsLayout");
    BindWidget(AdvancedStatsLayout, "AdvancedStatsLayout");
}

// IsSaves selects only the format text. Both formats receive FirstCount and then SecondCount, so a
// format text must place them in that order.
std::string PitcherStatsCard::FirstCell(const PitcherStatLine& line) const {
    return GetString(line.IsSaves ? "pitcher_saves_format" : "pitcher_wins_format",
                     {line.FirstCount, line.SecondCount});
}

// Refreshes the whole card. The season line also needs a figure computed over the entire season,
// which is why the season is passed in; the career line is built from the pitcher alone.
void PitcherStatsCard::SetPlayer(const BaseballSeason& season, const BaseballPitcher& selectedPlayer) {
    const PitcherStatLine seasonLine =
        PlayerStatLines::PitcherSeason(selectedPlayer, BaseballStatsEngine::GetAverageRuns9Average(season));
    // One caption, chosen from the season line, heads both blocks.
    const std::string caption = GetString(seasonLine.IsSaves ? "saves" : "pitcher_wins_loses");
    StatsCardText::Set(SeasonWinsHeader, caption);
    StatsCardText::Set(CareerWinsHeader, caption);
    FillSeason(seasonLine, FirstCell(seasonLine));

    const PitcherStatLine career = PlayerStatLines::PitcherCareer(selectedPlayer);
    // The career cell picks its format from the career line's own IsSaves.
    StatsCardText::Set(CareerStatsWins, FirstCell(career));
    StatsCardText::Set(CareerStatsHits, career.Hits);
    StatsCardText::Set(CareerStatsIp, career.Innings);
    StatsCardText::Set(CareerStatsK, career.Strikeouts);
    StatsCardText::Set(CareerStatsWalks, career.Walks);
    StatsCardText::Set(CareerStatsWhip, career.Whip);
    StatsCardText::Set(CareerStatsEra, career.Era);
    StatsCardText::Set(CareerStatsK9, career.K9);
    StatsCardText::Set(CareerStatsWalks9, career.Bb9);
}

// Touches the season block only: the career cells and their caption keep what they last showed.
// The same isReliever flag builds the line and picks the caption, so the two agree.
void PitcherStatsCard::SetPlayerHistory(const BaseballPlayerHistory& history, bool isReliever) {
    const PitcherStatLine line = PlayerStatLines::PitcherHistory(history, isReliever);
    // Saves under a wins-and-losses caption would misread the row.
    StatsCardText::Set(SeasonWinsHeader, GetString(isReliever ? "saves" : "pitcher_wins_loses"));
    // The two counts are joined directly instead of through FirstCell's formats, so counts of 12
    // and 7 read "12-7" for starters and relievers alike.
    FillSeason(line, std::to_string(line.FirstCount) + "-" + std::to_string(line.SecondCount));
}

// The first cell comes in as finished text because the two callers word it differently; the other
// cells are taken from the line. All ten season cells are written on each call, so nothing from
// the pitcher shown before remains. The caption is not set here, so a caller must set it to suit
// the first cell.
void PitcherStatsCard::FillSeason(const PitcherStatLine& line, const std::string& firstCell) {
    StatsCardText::Set(StatsWins, firstCell);
    StatsCardText::Set(StatsHits, line.Hits);
    StatsCardText::Set(StatsIp, line.Innings);
    StatsCardText::Set(StatsK, line.Strikeouts);
    StatsCardText::Set(StatsWalks, line.Walks);
    StatsCardText::Set(StatsWhip, line.Whip);
    StatsCardText::Set(StatsEra, line.Era);
    StatsCardText::Set(StatsK9, line.K9);
    StatsCardText::Set(StatsWalks9, line.Bb9);
    StatsCardText::Set(StatsWar, line.War);
}

} // namespace xb
