/*
 * Fills one row's labels from a span of hits or from ready strings. The two update methods compute
 * a stat line, turn it into six strings in column order and pass them to SetStats, which writes
 * the labels. They take the name from Player, so SetPlayer has to run first or the name is
 * blanked.
 */
#include "ui/season/BoxscoreCell.h"

#include "sports/baseball/BaseballBoxscore.h"
#include "sports/baseball/BaseballGameHelper.h"
#include "ui/framework/ItemProperties.h"

namespace xb {
BoxscoreCell::BoxscoreCell(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(CellBackground, "CellBackground");
    BindWidget(PlayerName, "PlayerName", WidgetKind::Text);
    BindWidget(Stat1, "Stat1", WidgetKind::Text);
    BindWidget(Stat2, "Stat2", WidgetKind::Text);
    BindWidget(Stat3, "Stat3", WidgetKind::Text);
    BindWidget(Stat4, "Stat4", WidgetKind::Text);
    BindWidget(Stat5, "Stat5", WidgetKind::Text);
    BindWidget(Stat6, "Stat6", WidgetKind::Text);
}

void BoxscoreCell::SetPlayer(const std::shared_ptr<BaseballPlayer>& player) {
    Player = player;
    // A null player clears the stored one but leaves the name label as it was.
    if (player) SetText(PlayerName, player->Name);
}

void BoxscoreCell::SetStats(const std::string& name, const std::vector<std::string>& stats) {
    SetText(PlayerName, name);
    QQuickItem* labels[] = {Stat1, Stat2, Stat3, Stat4, Stat5, Stat6};
    // The shorter of the two lists sets the end: with four strings, Stat5 and Stat6 keep their
    // former text, and a seventh string is ignored.
    for (std::size_t i = 0; i < std::size(labels) && i < stats.size(); ++i)
        SetText(labels[i], stats[i]);
}

void BoxscoreCell::UpdateStatsForBatter(std::span<const GameHit> listHits) {
    const BaseballGameStats line = BaseballGameHelper::GetBoxscoreStatsForBatter(listHits);
    SetStats(Player ? Player->Name : std::string(),
             {std::to_string(line.AtBat), std::to_string(line.Hits), std::to_string(line.Runs),
              std::to_string(line.Rbis), std::to_string(line.Hr), std::to_string(line.Strikeouts)});
}

void BoxscoreCell::UpdateStatsForPitchers(std::span<const GameHit> listHits, int outs) {
    const BoxscorePitcherLine line = BaseballBoxscore::GetPitcherLine(listHits, outs);
    SetStats(Player ? Player->Name : std::string(),
             {BaseballBoxscore::FormatInningsFromOuts(outs), std::to_string(line.hits), std::to_string(line.runs),
              std::to_string(line.walks), std::to_string(line.homeRuns), std::to_string(line.strikeouts)});
}

} // namespace xb
