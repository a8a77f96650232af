/*
 * Match events are counted here one call at a time, and the ratings are computed from those
 * counters whenever they are asked for. The weighted sums are multiplied by ten and cut to whole
 * numbers.
 */
#include "sports/soccer/SoccerGameStats.h"

#include <algorithm>

namespace xb {

bool SoccerGameStats::HasPlayed() const {
    return Shots >= 1 || Interceptions >= 1 || PassesAttempted >= 1 || Fouls >= 1 || Stops >= 1 || Goals >= 1 ||
           IsReplacingOrIsReplaced || HasStoodInGoal;
}

double SoccerGameStats::PassingSuccessPercentage() const {
    return PassesAttempted == 0 ? 0 : static_cast<double>(PassesCompleted) / PassesAttempted;
}

int SoccerGameStats::GetGameScore() const {
    // A goalkeeper who made saves is judged on saves against goals let in.
    if (Stops >= 1) return static_cast<int>((0.1 * Stops - 0.75 * Goals) * 10);
    return static_cast<int>((0.55 * Assists + 0.75 * Goals + 0.075 * Shots + 0.05 * Interceptions +
                             0.015 * PassesCompleted - 0.01 * PassesAttempted - 0.1 * Fouls - 0.25 * YellowCards -
                             0.9 * RedCards) *
                            10);
}

double SoccerGameStats::GetGameScoreAsSoccerRating() const {
    return std::clamp((GetGameScore() + 60) / 10.0, 0.0, 10.0);
}

// The added 1 lifts a player with an empty record above 0, so GetBestAttacker can still choose
// him.
int SoccerGameStats::GetOffenseGameScore() const {
    return static_cast<int>((0.55 * Assists + 0.75 * Goals + 0.075 * Shots - 0.25 * YellowCards - 0.9 * RedCards) *
                            10) +
           1;
}

int SoccerGameStats::GetDefenseGameScore() const {
    return static_cast<int>((0.015 * PassesCompleted + 0.05 * Interceptions - 0.01 * PassesAttempted - 0.1 * Fouls -
                             0.25 * YellowCards - 0.9 * RedCards) *
                            10) +
           1;
}

void SoccerGameStats::OnPass(bool isCompleted) {
    ++PassesAttempted;
    if (isCompleted) ++PassesCompleted;
}

// The yellow card is counted before the test, so the second one brings the red in the same call. A
// direct red that coincides with it still adds just one.
void SoccerGameStats::OnFoul(bool isYellowCard, bool isRedCard) {
    ++Fouls;
    if (isYellowCard) ++YellowCards;
    if (isRedCard || YellowCards >= 2) ++RedCards;
}

// A goal does not imply a shot on target here; the caller has to pass both flags.
void SoccerGameStats::OnShot(bool isGoal, bool isOnTarget) {
    ++Shots;
    if (isOnTarget) ++ShotsOnTarget;
    if (isGoal) ++Goals;
}

void SoccerGameStats::OnStopOrGoal(bool isGoal, bool isOnTarget) {
    if (isGoal)
        ++Goals;
    else if (isOnTarget)
        ++Stops;
}

} // namespace xb
