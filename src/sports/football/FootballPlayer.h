#pragma once
// The football player as far as the meta-game engines read him: his position
// code tells the offence (below 10) from the defence (10 to 14) and the special
// teams. The football rules complete the class.

#include "model/SportsPlayer.h"

#include <cstdint>

namespace xb {

class FootballPlayer : public SportsPlayer {
public:
    static constexpr int FIRST_DEFENSIVE_POSITION = 10;
    static constexpr int LAST_DEFENSIVE_POSITION = 14;
    // The titles and the passing season the franchise-player rules read.
    static constexpr int TITLE_PLAYER_WEEK = 1;
    static constexpr int TITLE_PLAYER_MONTH = 2;
    static constexpr int TITLE_PLAYER_ALL_STAR = 6;
    static constexpr int TITLE_PLAYER_MVP_CANDIDATE = 9;
    static constexpr int TITLE_PLAYER_MVP = 11;

    bool isOffensive() const { return playerPosition < FIRST_DEFENSIVE_POSITION; }
    bool isDefensive() const {
        return playerPosition >= FIRST_DEFENSIVE_POSITION && playerPosition <= LAST_DEFENSIVE_POSITION;
    }

    // Completed passes / attempts this season; 0 without attempts.
    double GetSeasonPassingPercentage() const {
        return seasonPassingAttempts == 0 ? 0 : static_cast<double>(seasonPassingMade) / seasonPassingAttempts;
    }

    std::int32_t playerPosition = 0;
    std::int32_t seasonPassingAttempts = 0;
    std::int32_t seasonPassingMade = 0;
    std::int32_t seasonPassingTouchdown = 0;
};

} // namespace xb
