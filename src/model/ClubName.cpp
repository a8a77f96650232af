/*
 * Chooses a club's short name by looking for another club in its city.
 */
#include "model/ClubName.h"

#include <algorithm>

namespace xb {

std::string ClubName::Full(const SportsTeam& team) {
    return team.teamCompleteName();
}

std::string ClubName::Short(const SportsTeam& team, const std::vector<std::shared_ptr<SportsTeam>>& league) {
    const bool sharesCity = std::any_of(league.begin(), league.end(), [&team](const auto& other) {
        // The club itself may be in the list; its id rules it out.
        return other && other->Id != team.Id && other->City == team.City;
    });
    // A club without a name keeps the city.
    return sharesCity && !team.Name.empty() ? team.Name : team.City;
}

} // namespace xb
