/*
 * Copies a player's season counters into a record of their own and works out averages from that
 * copy. The constructor reads the player once; the averages use the copied fields alone, so
 * counters that change on the player later do not alter them.
 */
#include "sports/football/FootballPlayerHistory.h"

#include "sports/football/FootballPlayer.h"

#include <utility>

namespace xb {
namespace {

// The division happens on integers before the cast, so the fraction is cut off toward zero: 17
// yards in 5 attempts give 3.0, not 3.4. A whole of 0 is answered with 0, since an integer
// division by zero is undefined.
double WholeRatio(std::int32_t part, std::int32_t whole) {
    return whole == 0 ? 0 : static_cast<double>(part / whole);
}

} // namespace

FootballPlayerHistory::FootballPlayerHistory(const FootballPlayer& player, std::string teamId)
    : AbstractPlayerHistory(player, std::move(teamId)), SeasonPassingAttempts(player.seasonPassingAttempts),
      SeasonPassingMade(player.seasonPassingMade), SeasonPassingTotalYards(player.seasonPassingTotalYards),
      SeasonPassingTouchdown(player.seasonPassingTouchdown),
      SeasonPassingInterceptions(player.seasonPassingInterceptions), SeasonPassingSacks(player.seasonPassingSacks),
      SeasonReceivingTargets(player.seasonReceivingTargets),
      SeasonReceivingReceptions(player.seasonReceivingReceptions), SeasonReceivingYards(player.seasonReceivingYards),
      SeasonRushingAttempts(player.seasonRushingAttempts), SeasonRushingYards(player.seasonRushingYards),
      SeasonReceivedTouchdown(player.seasonReceivedTouchdown), SeasonRushedTouchdown(player.seasonRushedTouchdown),
      SeasonDefenseInterceptions(player.seasonDefenseInterceptions), SeasonDefenseSacks(player.seasonDefenseSacks),
      SeasonDefenseTkl(player.seasonDefenseTkl), SeasonFgAttempts(player.seasonFgAttempts),
      SeasonFgMade(player.seasonFgMade), SeasonFgYards(player.seasonFgYards), SeasonPuntsMade(player.seasonPuntsMade),
      SeasonPuntsYards(player.seasonPuntsYards) {}

double FootballPlayerHistory::GetPassingYardsAverage() const {
    return WholeRatio(SeasonPassingTotalYards, SeasonPassingAttempts);
}

// Rushing yards can be negative, and the cut is toward zero there too: -7 yards in 2 attempts give
// -3.
double FootballPlayerHistory::GetRushingAverageYards() const {
    return WholeRatio(SeasonRushingYards, SeasonRushingAttempts);
}

double FootballPlayerHistory::GetReceivingYardsAverage() const {
    return WholeRatio(SeasonReceivingYards, SeasonReceivingReceptions);
}

// Here the cast comes before the division, so the fraction is kept: 3 receptions from 4 targets
// give 0.75, not 75.
double FootballPlayerHistory::GetReceivingPercentage() const {
    return SeasonReceivingTargets == 0
               ? 0
               : static_cast<double>(SeasonReceivingReceptions) / SeasonReceivingTargets;
}

} // namespace xb
