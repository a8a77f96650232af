#pragma once
// One basketball player's line of one game. A street game counts a basket
// one point less: 2 for a three, 1 for any other.

namespace xb {

class BasketGameStats {
public:
    int PointsMade() const {
        return IsBlacktopMode ? twoPointsFGMade + 2 * threePointsFGMade
                              : 2 * twoPointsFGMade + 3 * threePointsFGMade + freeThrowsMade;
    }
    int ReboundsMade() const { return offensiveRebounds + defensiveRebounds; }

    bool IsStarter = false;
    int twoPointsFGAttempts = 0;
    int twoPointsFGMade = 0;
    int threePointsFGAttempts = 0;
    int threePointsFGMade = 0;
    int offensiveRebounds = 0;
    int defensiveRebounds = 0;
    int steals = 0;
    int turnovers = 0;
    int fouls = 0;
    int freeThrowsAttempts = 0;
    int freeThrowsMade = 0;
    int assists = 0;
    int blocks = 0;
    bool IsBlacktopMode = false;
};

} // namespace xb
