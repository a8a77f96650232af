/*
 * Picks the wait by precedence and turns away a play too close to the last accepted one.
 */
#include "sports/baseball/LiveGamePace.h"

namespace xb {

int LiveGamePace::LoopDuration(bool hasEnabledSlowGames, bool hasEnabledFieldView, int gameSpeedFromGameTune) {
    if (gameSpeedFromGameTune >= 1) return gameSpeedFromGameTune;
    if (hasEnabledSlowGames) return GAMELOOP_DURATION_SLOWER;
    return hasEnabledFieldView ? GAMELOOP_DURATION_SLOW : GAMELOOP_DURATION;
}

bool LiveGamePace::TryStartPlay(double nowSeconds) {
    // A refusal leaves the stored time alone, so repeated taps do not prolong the gap.
    if (lastGameLoopTime && nowSeconds - *lastGameLoopTime < MIN_PLAY_GAP_SECONDS) return false;
    lastGameLoopTime = nowSeconds;
    return true;
}

} // namespace xb
