// A team's play call before a snap, as the game's play caller makes it.

#include "sports/football/FootballGamePlayCaller.h"
#include "sports/football/FootballTeam.h"

namespace xb {

// The play caller is built for this call alone, with an empty list for the side not in question,
// so nothing carries over from one snap to the next.
const FootballGameStrategy*
FootballTeam::GetOffensiveStrategy(int driveNumber, int driveDistance, int distanceToGoal,
                                   const std::vector<FootballGameStrategy>& listOffenseStrategies,
                                   bool isOvertime) const {
    return FootballGamePlayCaller(*this, listOffenseStrategies, {})
        .Offence(driveNumber, driveDistance, distanceToGoal, isOvertime);
}

// Mirrors the offensive call with the two lists swapped; overtime is not passed on to the
// defensive choice.
const FootballGameStrategy*
FootballTeam::GetDefensiveStrategy(int driveNumber, int driveDistance, int distanceToGoal,
                                   const std::vector<FootballGameStrategy>& listDefenseStrategies) const {
    return FootballGamePlayCaller(*this, {}, listDefenseStrategies)
        .Defence(driveNumber, driveDistance, distanceToGoal);
}

} // namespace xb
