/*
 * Counts one player's events in a hockey game and derives ratings from the counts. The event
 * methods here raise their counters and move GameSuccess by fixed points in the same call, while
 * the ratings read the counters and not GameSuccess.
 */
#include "sports/hockey/HockeyGameStats.h"

namespace xb {

// Leaves ShotsMade alone: a goal that is also reported through IncreaseShotsMade nets 8 - 1 = 7
// points.
void HockeyGameStats::IncreaseGoalsMade() {
    ++Goals;
    GameSuccess += 8;
}

void HockeyGameStats::IncreaseAssistsMade() {
    ++Assists;
    GameSuccess += 3;
}

void HockeyGameStats::IncreaseShotsMade() {
    ++ShotsMade;
    GameSuccess -= 1;
}

// A goal against is also a shot against, just as a save is, so 27 saves and 3 goals make 30 shots.
void HockeyGameStats::IncreaseGoalsAgainst() {
    ++ShotsAgainst;
    ++GoalsAgainst;
    GameSuccess -= 5;
}

void HockeyGameStats::IncreaseSaves() {
    ++Saves;
    ++ShotsAgainst;
    GameSuccess += 1;
}

void HockeyGameStats::increaseBlocks() {
    ++Blocks;
    GameSuccess += 4;
}

void HockeyGameStats::increaseHits() {
    ++Hits;
    GameSuccess += 1;
}

double HockeyGameStats::GetSavePercentage() const {
    if (GoalsAgainst == 0 || ShotsAgainst == 0) return 1;
    // 3 goals on 30 shots give 0.9; without the cast the integer division would yield 0 and the
    // result would be 1.
    return 1 - static_cast<double>(GoalsAgainst) / ShotsAgainst;
}

int HockeyGameStats::GetGameScore() const {
    // The cast cuts toward zero: 30 saves and 2 goals against give (3 - 1.5) * 5 = 7.5, so 7. A
    // goalie without a save falls through to the skater's formula, which ignores GoalsAgainst.
    if (Saves > 0) return static_cast<int>((0.1 * Saves - 0.75 * GoalsAgainst) * 5);
    return static_cast<int>((0.7 * Assists + 0.75 * Goals + 0.075 * ShotsMade + 0.05 * Blocks + 0.01 * FaceoffWins -
                             0.01 * FaceoffLosses + 0.15 * GoalsOnIce - 0.15 * GoalsAgainstOnIce) *
                            10);
}

// Keeps the fraction that GetGameScore cuts off, so close players still rank apart: a goal, an
// assist and 4 shots give 1.75 here and 17 there.
float HockeyGameStats::GetWeightedPoints() const {
    return 0.7f * static_cast<float>(Assists) + 0.75f * static_cast<float>(Goals) +
           0.075f * static_cast<float>(ShotsMade) + 0.01f * static_cast<float>(FaceoffWins) -
           0.01f * static_cast<float>(FaceoffLosses) + 0.15f * static_cast<float>(GoalsOnIce) -
           0.15f * static_cast<float>(GoalsAgainstOnIce);
}

} // namespace xb
