#include "sports/soccer/SoccerGameStats.h"

namespace xb {

int SoccerGameStats::GetGameScore() const {
    // A goalkeeper who made saves is judged on saves against goals let in.
    if (Stops >= 1) return static_cast<int>((0.1 * Stops - 0.75 * Goals) * 10);
    return static_cast<int>((0.55 * Assists + 0.75 * Goals + 0.075 * Shots + 0.05 * Interceptions +
                             0.015 * PassesCompleted - 0.01 * PassesAttempted - 0.1 * Fouls - 0.25 * YellowCards -
                             0.9 * RedCards) *
                            10);
}

} // namespace xb
