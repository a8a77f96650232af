#pragma once
// The basketball player as far as the lineup panels read him: his position,
// 0 point guard to 4 center. The basketball rules complete the class.

#include "model/SportsPlayer.h"

namespace xb {

class BasketballPlayer : public SportsPlayer {
public:
    static constexpr int POINT_GUARD = 0;
    static constexpr int CENTER = 4;

    int Position = POINT_GUARD;
};

} // namespace xb
