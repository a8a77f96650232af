/*
 * Resolves each column's statistic code to a text from a translated list of options. The codes
 * come from RosterColumns and the profile's configuration, or from an empty configuration when
 * there is no profile, so an update has to run again whenever the user's choice changes.
 */
#include "ui/player/LineupHeaderCell.h"

#include "sports/baseball/RosterColumns.h"

namespace xb {
namespace {

// A code outside the options gives an empty caption instead of a bad read: with five options, 4
// still has a text, while -1 and 5 have none.
QString Caption(const std::vector<std::string>& options, int code) {
    return code >= 0 && static_cast<std::size_t>(code) < options.size()
               ? QString::fromStdString(options[static_cast<std::size_t>(code)])
               : QString();
}

} // namespace

LineupHeaderCell::LineupHeaderCell(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    // The four entries exist even where the layout lacks the items, so the updates can index them
    // and test only for null.
    StatsHeaderLabels.resize(4);
    for (std::size_t i = 0; i < StatsHeaderLabels.size(); ++i)
        BindWidget(StatsHeaderLabels[i], ("StatsHeaderLabel" + std::to_string(i)).c_str(), WidgetKind::Text);
}

void LineupHeaderCell::UpdateUiForBatters(const PlayerProfile* playerProfile) {
    const auto options = GetStringArray("lineup_batters_stats_options");
    const auto config = playerProfile ? std::optional(playerProfile->GetPlayerStatsDisplayConfig()) : std::nullopt;
    const auto codes = RosterColumns::BatterRow(config, playerProfile ? playerProfile->FavoriteStatsDisplay : 0);
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (StatsHeaderLabels[i]) {
            StatsHeaderLabels[i]->setVisible(true);
            StatsHeaderLabels[i]->setProperty("text", Caption(options, codes[i]));
        }
}

void LineupHeaderCell::UpdateUiForPitchers(const PlayerProfile* playerProfile) {
    const auto options = GetStringArray("lineup_pitchers_stats_options");
    const auto config = playerProfile ? std::optional(playerProfile->GetPitcherStatsDisplayConfig()) : std::nullopt;
    const auto codes = RosterColumns::PitcherColumns(config);
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (StatsHeaderLabels[i]) {
            StatsHeaderLabels[i]->setVisible(true);
            StatsHeaderLabels[i]->setProperty("text", Caption(options, codes[i]));
        }
    // Pitchers fill three captions; UpdateUiForBatters shows this one again.
    if (StatsHeaderLabels[3]) StatsHeaderLabels[3]->setVisible(false);
}

} // namespace xb
