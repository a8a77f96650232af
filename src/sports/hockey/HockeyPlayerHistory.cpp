/*
 * Builds a fixed season record from a live player and derives percentages from it. The constructor
 * copies counters and asks the player for its point shares, so it has to run before
 * UpdatePlayerAfterSeason folds the season counters back to 0. The percentages are not stored but
 * computed from the copied counters on request.
 */
#include "sports/hockey/HockeyPlayerHistory.h"

#include "model/StringExtensions.h"

namespace xb {
namespace {

// Taking doubles keeps the integer counters from dividing as integers: 3 goals on 12 shots give
// 0.25, not 0.
double Ratio(double part, double whole) {
    return whole == 0 ? 0 : part / whole;
}

} // namespace

HockeyPlayerHistory::HockeyPlayerHistory(const HockeyPlayer& player, std::string teamId)
    : PlayerId(player.Id), TeamId(std::move(teamId)), SeasonGames(player.SeasonGames), SeasonPs(player.GetSeasonPs()),
      SeasonGoals(player.SeasonGoals), SeasonAssists(player.SeasonAssists),
      SeasonPenaltiesTime(player.SeasonPenaltiesTime), SeasonShotsOnGoal(player.SeasonShotsOnGoal),
      SeasonBlocks(player.SeasonBlocks), SeasonHits(player.SeasonHits), SeasonFaceoffWins(player.SeasonFaceoffWins),
      SeasonFaceoffLosses(player.SeasonFaceoffLosses), SeasonHatTricks(player.SeasonHatTricks) {
    // Only one group is filled; the other keeps the zeros set in the header.
    if (player.IsGoalie()) {
        SeasonGoalsAgainst = player.SeasonGoalsAgainst;
        SeasonShotsAgainst = player.SeasonShotsAgainst;
        SeasonSavesAgainst = player.SeasonSavesAgainst;
        SeasonWins = player.SeasonWins;
        SeasonLoses = player.SeasonLoses;
        SeasonShutouts = player.SeasonShutouts;
        SeasonQualityStarts = player.SeasonQualityStarts;
        SeasonReallyBadStarts = player.SeasonReallyBadStarts;
        SeasonGoalsAgainstAverage = player.SeasonGoalsAgainstAverage();
        SeasonGps = player.GetSeasonGps();
    } else {
        SeasonOps = player.GetSeasonOps();
        SeasonDps = player.GetSeasonDps();
    }
}

double HockeyPlayerHistory::GetSeasonSavingPercentage() const {
    // The zero test can't be left to Ratio: its 0 would become 1 - 0, a perfect goalie. 3 goals on
    // 30 shots give 0.9.
    return SeasonShotsAgainst == 0 ? 0 : 1 - Ratio(SeasonGoalsAgainst, SeasonShotsAgainst);
}

double HockeyPlayerHistory::GetSeasonFaceoffWinPercentage() const {
    return Ratio(SeasonFaceoffWins, SeasonFaceoffWins + SeasonFaceoffLosses);
}

double HockeyPlayerHistory::GetSeasonShootingPercentage() const {
    return Ratio(SeasonGoals, SeasonShotsOnGoal);
}

std::string HockeyPlayerHistory::ToString() const {
    return StringExtensions::Format("History for {0} playing for {1} in {2} games", PlayerId, TeamId, SeasonGames);
}

} // namespace xb
