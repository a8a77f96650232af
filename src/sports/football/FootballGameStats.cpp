/*
 * Turns a player's game counters into one score by adding weighted parts for volume and efficiency
 * and taking off mistakes.
 */
#include "sports/football/FootballGameStats.h"

#include <algorithm>

namespace xb {
namespace {

// Each part of the score reaches 20 at these marks.
constexpr double FULL_YARDS = 554;
constexpr double FULL_TOUCHDOWNS = 7;
constexpr double FULL_PASSING_PERCENTAGE = 0.96;
constexpr double FULL_YARDS_PER_ATTEMPT = 20.5;
constexpr double PART = 20;
constexpr double MAX_SCORE = 99;

} // namespace

// No part is capped on its own: 277 yards give 10 and 831 give 30. Only the sum is limited, then
// cut to a whole number.
int FootballGameStats::GetGamescore() const {
    const double score = TotalYards() / FULL_YARDS * PART + Touchdowns / FULL_TOUCHDOWNS * PART +
                         GetPassingPercentage() / FULL_PASSING_PERCENTAGE * PART +
                         GetYardsPerAttempt() / FULL_YARDS_PER_ATTEMPT * PART +
                         GetRunningYardsPerAttempt() / FULL_YARDS_PER_ATTEMPT * PART - Sacks - 5.0 * Interceptions;
    return static_cast<int>(std::clamp(score, 0.0, MAX_SCORE));
}

} // namespace xb
