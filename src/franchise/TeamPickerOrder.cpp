/*
 * Sorts the club list in place, by city ascending or by an amount descending, and returns the
 * order really used, which can differ from the one asked for.
 */
#include "franchise/TeamPickerOrder.h"

#include <algorithm>

namespace xb {

int TeamPickerOrder::Sort(std::vector<std::shared_ptr<SportsTeam>>& listTeams, int order) {
    // Only the first club is asked and answers for the whole list; an empty list has none to ask.
    if (order == BY_PAYROLL_ROOM && (listTeams.empty() || !listTeams.front()->OrdersByPayrollRoom()))
        order = BY_CITY;
    if (order != BY_PAYROLL_ROOM && order != BY_MONEY) order = BY_CITY;
    const auto key = [order](const SportsTeam& team) {
        return order == BY_PAYROLL_ROOM ? team.moneyForFreeAgents() : team.TeamMoney();
    };
    if (order == BY_CITY)
        std::stable_sort(listTeams.begin(), listTeams.end(),
                         [](const auto& a, const auto& b) { return a->City < b->City; });
    else
        std::stable_sort(listTeams.begin(), listTeams.end(),
                         [&key](const auto& a, const auto& b) { return key(*a) > key(*b); });
    return order;
}

} // namespace xb
