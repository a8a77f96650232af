#pragma once
// The hockey player as far as the meta-game engines read him: forwards
// (positions 0 to 2) attack, position 3 defends and 4 keeps goal. The hockey
// rules complete the class.

#include "model/SportsPlayer.h"

#include <cstdint>

namespace xb {

class HockeyPlayer : public SportsPlayer {
public:
    static constexpr int DEFENSE_POSITION = 3;
    static constexpr int GOALIE_POSITION = 4;

    bool IsOffensivePlayer() const { return position < DEFENSE_POSITION; }
    bool IsDefensivePlayer() const { return position == DEFENSE_POSITION; }
    bool IsGoalie() const { return position == GOALIE_POSITION; }

    std::int32_t position = 0;
};

} // namespace xb
