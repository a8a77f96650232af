/*
 * Passes the controller's season-end calls to the baseball season found in the day context.
 */
#include "sports/baseball/BaseballSeasonEndEngine.h"

#include "sports/baseball/BaseballDayContext.h"
#include "sports/baseball/BaseballSeason.h"
#include "state/GameDayContext.h"

#include <stdexcept>

namespace xb {

void BaseballSeasonEndEngine::AddTeamTitlesAtSeasonEnd(const GameDayContext& day,
                                                       const CollectableRings& collectableRings) {
    // The next line dereferences this pointer, so a day without a user team is stopped here,
    // before any title or bonus is given.
    if (!BaseballUserTeamOf(day)) throw std::logic_error("The season's titles need the coach's team");
    BaseballSeasonOf(day).AddTeamTitlesAtSeasonEnd(day, *BaseballUserTeamOf(day), collectableRings);
}

void BaseballSeasonEndEngine::UpgradeTeamsAfterSeason(const GameDayContext& day, bool isPreseason) {
    BaseballSeasonOf(day).UpgradeTeamsAfterSeason(isPreseason);
}

void BaseballSeasonEndEngine::StartOffseason(const GameDayContext& day) {
    BaseballSeasonOf(day).StartOffseason(day);
}

} // namespace xb
