/*
 * Projects a player's value from his last three seasons, then builds each later age from the three
 * before it, recorded or projected.
 */
#include "model/SeasonWars.h"

#include <cstddef>
#include <map>

namespace xb {

double SeasonWars::WeightedFromWars(const std::vector<double>& listYearlyWars, int age) {
    if (listYearlyWars.size() < 3) return 0;
    // Seasons of 1, 2 and 3 at age 25 give 2.5 * 0.8 + 0.5 = 2.5. Past 30 the age term turns
    // negative.
    return (0.1 * listYearlyWars[0] + 0.3 * listYearlyWars[1] + 0.6 * listYearlyWars[2]) * 0.8 + (30 - age) * 0.1;
}

double SeasonWars::Projected(const std::vector<double>& listSeasonWars, int currentAge) {
    if (listSeasonWars.size() < 3) return 0;
    return WeightedFromWars(std::vector<double>(listSeasonWars.end() - 3, listSeasonWars.end()), currentAge);
}

double SeasonWars::ForAge(const std::vector<double>& listSeasonWars, int currentAge, int age) {
    const double projected = Projected(listSeasonWars, currentAge);
    // Each coming year asks for the three before it: the values are computed once each.
    std::map<int, double> known;
    const auto warAt = [&](const auto& self, int atAge) -> double {
        // A projection of 0 answers for past ages too.
        if (projected == 0 || atAge == currentAge) return projected;
        if (atAge < currentAge) {
            // With five seasons and a current age of 25, age 23 reads index 3, the last but one.
            const long index = static_cast<long>(listSeasonWars.size()) + atAge - currentAge;
            return index >= 0 && index < static_cast<long>(listSeasonWars.size())
                       ? listSeasonWars[static_cast<std::size_t>(index)]
                       : 0;
        }
        if (const auto found = known.find(atAge); found != known.end()) return found->second;
        // The ages asked for fall at each step, so the recursion ends at the current age or a
        // recorded one.
        const double value =
            WeightedFromWars({self(self, atAge - 3), self(self, atAge - 2), self(self, atAge - 1)}, atAge);
        known.emplace(atAge, value);
        return value;
    };
    return warAt(warAt, age);
}

} // namespace xb
