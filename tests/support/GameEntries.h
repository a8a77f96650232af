#pragma once
// Game entries written by hand, for tests that build an inning's list
// themselves instead of playing it: a plain entry, a runner caught stealing,
// a runner put out on the bases.

#include "sports/baseball/GameHit.h"

namespace xb::test {

inline GameHit Hit(const char* id, int code) {
    return GameHit(id, code);
}

// The steal attempt (STEAL) or the out (OUT) of a runner caught stealing.
inline GameHit CaughtStealing(const char* id, int code) {
    GameHit hit(id, code);
    hit.IsCaughtStealing = true;
    hit.IsRunnerOut = code == GameHit::OUT;
    return hit;
}

inline GameHit RunnerOut(const char* id) {
    GameHit hit(id, GameHit::OUT);
    hit.IsRunnerOut = true;
    return hit;
}

} // namespace xb::test
