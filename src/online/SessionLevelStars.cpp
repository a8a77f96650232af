/*
 * Turns a team's average OPS and its first starter's ERA into stars. Both paths scale to whole
 * thousandths, divide as integers and end in WithDifficulty, which sets the limits and adds the
 * difficulty bonus.
 */
#include "online/SessionLevelStars.h"

#include "online/SessionMapOpponents.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballTeam.h"

#include <algorithm>
#include <cmath>

namespace xb {
namespace {

long long Thousandths(double value) { return std::llround(value * 1000.0); }

int WithDifficulty(long long stars, const BaseballGameConfig* config) {
    // The floor comes before the bonus: an OPS of .650 gives -5, is raised to 1 and shows 2 in
    // hard mode. Extreme wins if both modes are set.
    stars = std::max(stars, 1LL);
    if (config && config->IsExtremeMode)
        stars += 2;
    else if (config && config->IsHardMode)
        stars += 1;
    return static_cast<int>(std::min<long long>(stars, SessionLevelStars::MAX_STARS));
}

} // namespace

int SessionLevelStars::FromLineupOps(double averageOps, const BaseballGameConfig* config) {
    // (OPS - .750) / .020, truncated.
    return WithDifficulty((Thousandths(averageOps) - 750) / 20, config);
}

// A lower ERA earns more: 3.50 gives 2500 / 1000, so 2 stars.
int SessionLevelStars::FromStarterEra(double era, const BaseballGameConfig* config) {
    return WithDifficulty((6000 - Thousandths(era)) / 1000, config);
}

int SessionLevelStars::GetBattingStars(const BaseballTeam& team, const BaseballGameConfig* config) {
    return FromLineupOps(SessionMapOpponents::LineupOps(team), config);
}

int SessionLevelStars::GetPitchingStars(const BaseballTeam& team, const BaseballGameConfig* config) {
    const auto starters = team.ListStarters();
    // Without a starter the team rates the minimum, still raised by difficulty.
    if (starters.empty() || !starters.front()) return WithDifficulty(1, config);
    return FromStarterEra(starters.front()->Era(), config);
}

} // namespace xb
