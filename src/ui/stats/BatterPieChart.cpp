/*
 * Draws a batter's slices in the team's colour, either as the chart's first player or as the one
 * compared with it; both take their slices from the same rules, keeping them comparable.
 */
#include "ui/stats/BatterPieChart.h"

#include "sports/baseball/BaseballSeason.h"
#include "ui/framework/ColorUtils.h"

namespace xb {

void BatterPieChart::SetBatter(const BaseballSeason& season, const SportsTeam& team, const BaseballBatter& batter) {
    DrawFirst(ColorUtils::ParseColor(team.Color), PlayerChartRules::BatterSlices(season, batter));
}

void BatterPieChart::SetSecondBatter(const BaseballSeason& season, const SportsTeam& team,
                                     const BaseballBatter& batter) {
    DrawCompared(ColorUtils::ParseColor(team.Color), PlayerChartRules::BatterSlices(season, batter));
}

} // namespace xb
