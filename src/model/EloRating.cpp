/*
 * Turns a game's result into one whole-number rating change, passed to the home team as is and to
 * the visitors negated.
 */
#include "model/EloRating.h"

#include "model/SportsTeam.h"

#include <cmath>

namespace xb::EloRating {
namespace {

constexpr int SCALE = 400;
constexpr int FROM_2101 = 2101;
constexpr int FROM_2400 = 2400;

} // namespace

int KFactor(int homeElo) {
    if (homeElo >= FROM_2400) return 16;
    if (homeElo >= FROM_2101) return 24;
    return 32;
}

void Exchange(SportsTeam& homeTeam, SportsTeam& visitorTeam, bool hasHomeWon) {
    const float exponent = static_cast<float>(visitorTeam.Elo - homeTeam.Elo) / static_cast<float>(SCALE);
    const double expected = 1.0 / (std::pow(10.0, static_cast<double>(exponent)) + 1.0);
    // Computed before either rating moves. Floor rounds against the home team: at 1600 against
    // 1500, a win gives 11 and a loss -21.
    const double change = std::floor(KFactor(homeTeam.Elo) * ((hasHomeWon ? 1.0 : 0.0) - expected));
    homeTeam.addElo(change);
    visitorTeam.addElo(-change);
}

} // namespace xb::EloRating
