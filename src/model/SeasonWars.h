#pragma once
// A player's WAR over the years from his list of finished seasons, oldest
// first, the last one belonging to the age before his current one. The sports
// that keep such a list share the projection.

#include <vector>

namespace xb {

class SeasonWars {
public:
    // 0 with fewer than three values; else the three first weighted toward the
    // latest, and a bonus for youth.
    static double WeightedFromWars(const std::vector<double>& listYearlyWars, int age);
    // The weighting of the last three seasons at the current age.
    static double Projected(const std::vector<double>& listSeasonWars, int currentAge);
    // A past age reads its season (0 when unrecorded), the current age the
    // projection, a coming age the weighting of the three ages before it.
    // Nothing is projected (0) without three recorded seasons.
    static double ForAge(const std::vector<double>& listSeasonWars, int currentAge, int age);
};

} // namespace xb
