#include "franchise/LeagueGameResults.h"

#include "model/SportsTeam.h"

#include <algorithm>
#include <cmath>

namespace xb {
namespace {

constexpr int ELO_FROM_2101 = 2101;
constexpr int ELO_FROM_2400 = 2400;
constexpr float ELO_SCALE = 400.0F;

int PopularityChange(int popularity, double divisor, bool isAgainstRival) {
    double change = static_cast<double>(popularity) / divisor;
    if (isAgainstRival) change *= LeagueGameResults::RIVAL_POPULARITY_FACTOR;
    return std::max(1, static_cast<int>(change));
}

} // namespace

int LeagueGameResults::GetEloK(int homeElo) {
    if (homeElo >= ELO_FROM_2400) return ELO_K_FROM_2400;
    if (homeElo >= ELO_FROM_2101) return ELO_K_FROM_2101;
    return ELO_K;
}

void LeagueGameResults::UpdateElo(SportsTeam& homeTeam, SportsTeam& visitorTeam,
                                  const std::string& winnerTeamId) {
    if (winnerTeamId.empty()) return;
    // The rating gap is taken in single precision, the power in double: the
    // expected results of the older saves were computed that way.
    const float exponent = static_cast<float>(visitorTeam.Elo - homeTeam.Elo) / ELO_SCALE;
    const double expected = 1.0 / (std::pow(10.0, static_cast<double>(exponent)) + 1.0);
    const double result = winnerTeamId == homeTeam.Id ? 1.0 : 0.0;
    const double change = std::floor(GetEloK(homeTeam.Elo) * (result - expected));
    homeTeam.addElo(change);
    visitorTeam.addElo(-change);
}

int LeagueGameResults::PopularityGain(int loserPopularity, bool isAgainstRival) {
    return PopularityChange(loserPopularity, POPULARITY_WIN_DIVISOR, isAgainstRival);
}

int LeagueGameResults::PopularityLoss(int ownPopularity, bool isAgainstRival) {
    return PopularityChange(ownPopularity, POPULARITY_LOSS_DIVISOR, isAgainstRival);
}

} // namespace xb
