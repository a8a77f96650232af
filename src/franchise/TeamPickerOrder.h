#pragma once
// The orders in which the team picker lists clubs: by city, by payroll room
// (the sports that order by it) or by money, highest first. Every sort is stable.

#include "model/SportsTeam.h"

#include <memory>
#include <vector>

namespace xb {

class TeamPickerOrder {
public:
    static constexpr int BY_CITY = 0;
    static constexpr int BY_PAYROLL_ROOM = 1;
    static constexpr int BY_MONEY = 2;

    // Sorts the list and answers the order used: the payroll room falls back
    // to the city for a list that does not start with such a club, and
    // any unknown order is the city's.
    static int Sort(std::vector<std::shared_ptr<SportsTeam>>& listTeams, int order);
};

} // namespace xb
