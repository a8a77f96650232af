/*
 * Computes popularity amounts through one shared helper and returns them without touching a club,
 * whereas the Elo update hands both clubs to EloRating.
 */
#include "franchise/LeagueGameResults.h"

#include "model/EloRating.h"
#include "model/SportsTeam.h"

#include <algorithm>

namespace xb {
namespace {

int PopularityChange(int popularity, double divisor, bool isAgainstRival) {
    double change = static_cast<double>(popularity) / divisor;
    // Scaled before truncation, so 70 / 20 = 3.5 becomes 4.2 and yields 4, not 3.
    if (isAgainstRival) change *= LeagueGameResults::RIVAL_POPULARITY_FACTOR;
    return std::max(1, static_cast<int>(change));
}

} // namespace

void LeagueGameResults::UpdateElo(SportsTeam& homeTeam, SportsTeam& visitorTeam,
                                  const std::string& winnerTeamId) {
    if (winnerTeamId.empty()) return;
    // Any non-empty id other than the home club's counts as a visitor win.
    EloRating::Exchange(homeTeam, visitorTeam, winnerTeamId == homeTeam.Id);
}

int LeagueGameResults::PopularityGain(int loserPopularity, bool isAgainstRival) {
    return PopularityChange(loserPopularity, POPULARITY_WIN_DIVISOR, isAgainstRival);
}

// The loss is returned as a positive amount.
int LeagueGameResults::PopularityLoss(int ownPopularity, bool isAgainstRival) {
    return PopularityChange(ownPopularity, POPULARITY_LOSS_DIVISOR, isAgainstRival);
}

} // namespace xb
