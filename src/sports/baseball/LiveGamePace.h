#pragma once
// When the live game plays: the wait between two timed plays, and the gap
// below which a second play is refused, so that a double tap, or a second
// loop started just after a play, plays once.

#include <optional>

namespace xb {

class LiveGamePace {
public:
    static constexpr int GAMELOOP_DURATION = 900;
    static constexpr int GAMELOOP_DURATION_SLOW = 1200;
    static constexpr int GAMELOOP_DURATION_SLOWER = 1200;
    static constexpr double MIN_PLAY_GAP_SECONDS = 0.3;

    // Milliseconds to the next timed play: slow games and the field view take
    // longer than the innings list; a tuned speed of 1 or more replaces both.
    static int LoopDuration(bool hasEnabledSlowGames, bool hasEnabledFieldView, int gameSpeedFromGameTune);

    // Whether a play may start at `nowSeconds` of the host clock; a play that
    // may is remembered as the last one.
    bool TryStartPlay(double nowSeconds);

private:
    std::optional<double> lastGameLoopTime;
};

} // namespace xb
