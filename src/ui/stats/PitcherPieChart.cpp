/*
 * Turns a pitcher into slices through PlayerChartRules and hands them, with the parsed team
 * colour, to the base chart. SetSecondPitcher must follow SetPitcher, because it adds to the
 * captions already written.
 */
#include "ui/stats/PitcherPieChart.h"

#include "sports/baseball/BaseballSeason.h"
#include "ui/framework/ColorUtils.h"

namespace xb {

void PitcherPieChart::SetPitcher(const BaseballSeason& season, const SportsTeam& team,
                                 const BaseballPitcher& pitcher) {
    isStarter = pitcher.IsStarter;
    DrawFirst(ColorUtils::ParseColor(team.Color), PlayerChartRules::PitcherSlices(season, pitcher));
}

void PitcherPieChart::SetSecondPitcher(const BaseballSeason& season, const SportsTeam& team,
                                       const BaseballPitcher& pitcher) {
    isStarter = pitcher.IsStarter;
    DrawCompared(ColorUtils::ParseColor(team.Color), PlayerChartRules::PitcherSlices(season, pitcher));
}

} // namespace xb
