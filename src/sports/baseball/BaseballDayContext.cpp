/*
 * Gives the baseball steps typed access to the shared day context: a wrong season throws, while a
 * missing club or missing leader queries come back as null.
 */
#include "sports/baseball/BaseballDayContext.h"

#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballTeam.h"
#include "sports/baseball/IBaseballLeaderQueries.h"
#include "state/GameDayContext.h"

#include <stdexcept>

namespace xb {

BaseballSeason& BaseballSeasonOf(const GameDayContext& day) {
    auto* season = dynamic_cast<BaseballSeason*>(&day.season);
    if (!season) throw std::logic_error("The game day is not one of a baseball season");
    return *season;
}

BaseballTeam* BaseballUserTeamOf(const GameDayContext& day) {
    // A null club stays null. The static_cast does no type check, so it relies on the day being a
    // baseball one.
    return static_cast<BaseballTeam*>(day.userTeam);
}

IBaseballLeaderQueries* BaseballLeadersOf(const GameDayContext& day) {
    return dynamic_cast<IBaseballLeaderQueries*>(day.leaders);
}

} // namespace xb
