/*
 * Passes each season-end step on to the season that the game day carries; the titles step alone
 * also needs the user's team.
 */
#include "baseball/BaseballSeasonEndEngine.h"

#include "baseball/BaseballSeason.h"
#include "state/GameDayContext.h"

#include <stdexcept>

namespace xb {

void BaseballSeasonEndEngine::AddTeamTitlesAtSeasonEnd(const GameDayContext& day,
                                                       const CollectableRings& collectableRings) {
    // Checked before the pointer is dereferenced, so a day without a team throws before the season
    // is touched.
    if (!day.userTeam) throw std::logic_error("The season's titles need the coach's team");
    day.season.AddTeamTitlesAtSeasonEnd(day, *day.userTeam, collectableRings);
}

void BaseballSeasonEndEngine::UpgradeTeamsAfterSeason(const GameDayContext& day, bool isPreseason) {
    day.season.UpgradeTeamsAfterSeason(isPreseason);
}

void BaseballSeasonEndEngine::StartOffseason(const GameDayContext& day) {
    day.season.StartOffseason(day);
}

} // namespace xb
