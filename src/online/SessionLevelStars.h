#pragma once
// How strong a session-map opponent looks, in one to five stars for its bats
// and for its ace. Worked in thousandths, so an average OPS of .850 is five
// stars and not four through a rounding error.

#include "sports/baseball/BaseballGameConfig.h"

namespace xb {

class BaseballTeam;

class SessionLevelStars {
public:
    static constexpr int MAX_STARS = 5;

    static int FromLineupOps(double averageOps, const BaseballGameConfig* config);
    static int FromStarterEra(double era, const BaseballGameConfig* config);
    static int GetBattingStars(const BaseballTeam& team, const BaseballGameConfig* config);
    static int GetPitchingStars(const BaseballTeam& team, const BaseballGameConfig* config);
};

} // namespace xb
