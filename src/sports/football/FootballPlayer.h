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

    bool isOffensive() const { return playerPosition < FIRST_DEFENSIVE_POSITION; }
    bool isDefensive() const {
        return playerPosition >= FIRST_DEFENSIVE_POSITION && playerPosition <= LAST_DEFENSIVE_POSITION;
    }

    std::int32_t playerPosition = 0;
};

} // namespace xb
