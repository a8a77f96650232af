#pragma once
// The user's turns of a baseball day taken by the computer's own choice, for
// a career played without the draft and scouting screens: on the draft's day
// the whole draft with every pick the engine's, and on the international
// pick's day the pick passed as the hub would let it pass.

#include <memory>

namespace xb {

class Season;

class BaseballComputerTurns {
public:
    // Nothing on a day that asks the user nothing; a season of another sport throws std::logic_error.
    static void TakeUserTurns(const std::shared_ptr<Season>& season);
};

} // namespace xb
