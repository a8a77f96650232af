/*
 * Turns the plays of a game into season counters and into points on lastGameScore. Each handler
 * touches its own counters alone, so a touchdown handler adds no yards, completion or reception;
 * those come from onPassSuccessful and onReception.
 */
#include "sports/football/FootballPlayer.h"

namespace xb {
namespace {

constexpr int SACKED_QUARTERBACK_POINTS = -25;
constexpr int SACKED_CARRIER_POINTS = 10;
constexpr int TOUCHDOWN_POINTS = 25;
constexpr int THROWN_INTERCEPTION_POINTS = -50;
constexpr int MADE_INTERCEPTION_POINTS = 20;

} // namespace

void FootballPlayer::onSack() {
    ++seasonPassingSacks;
    lastGameScore +=
        playerPosition == POSITION_QUATERBACK ? SACKED_QUARTERBACK_POINTS : SACKED_CARRIER_POINTS;
}

// The division is on whole numbers and drops the remainder: 20 yards give 6 points, 2 yards give
// none.
void FootballPlayer::onPassSuccessful(int yards) {
    ++seasonPassingMade;
    seasonPassingTotalYards += yards;
    lastGameScore += yards / 3;
}

// A failed catch still counts as a target, but its yards are taken off the score and never reach
// the season total: a miss at 15 yards costs 7 points, a catch earns 7.
void FootballPlayer::onReception(bool success, int yards) {
    ++seasonReceivingTargets;
    if (!success) {
        lastGameScore -= yards / 2;
        return;
    }
    ++seasonReceivingReceptions;
    seasonReceivingYards += yards;
    lastGameScore += yards / 2;
}

void FootballPlayer::onPassForTouchdown() {
    ++seasonPassingTouchdown;
    lastGameScore += TOUCHDOWN_POINTS;
}

void FootballPlayer::onPassReceivedForTouchdown() {
    ++seasonReceivedTouchdown;
    lastGameScore += TOUCHDOWN_POINTS;
}

void FootballPlayer::onRushTouchdown() {
    ++seasonRushedTouchdown;
    lastGameScore += TOUCHDOWN_POINTS;
}

// One event serves both sides of the play, and the position decides whether the ball was thrown
// away or won.
void FootballPlayer::onPassInterception() {
    if (playerPosition == POSITION_QUATERBACK) {
        ++seasonPassingInterceptions;
        lastGameScore += THROWN_INTERCEPTION_POINTS;
    } else {
        ++seasonDefenseInterceptions;
        lastGameScore += MADE_INTERCEPTION_POINTS;
    }
}

} // namespace xb
