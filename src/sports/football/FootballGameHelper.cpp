/*
 * Settles the single events of a snap: who is involved, and whether a block, sack, throw, catch,
 * interception, run or kick succeeds. Each attempt turns career figures, play modifiers and
 * injuries into a chance and tests it against a random draw. Chances come in two scales, percent
 * points against RollD100 and fractions against NextDouble, so a modifier must be converted before
 * it is moved between them. The players and plays passed in are only read; the caller applies the
 * result. The number and order of draws matter too, since a change there shifts every later random
 * result.
 */
#include "sports/football/FootballGameHelper.h"

#include "model/RandomExtension.h"
#include "sports/football/FootballRushingCurve.h"
#include "sports/football/FootballSampling.h"
#include "sports/football/FootballTeam.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace xb {
namespace {

using Play = FootballGameStrategy;

constexpr double DEFENDER_SACK_WEIGHT = 1.1 * 30;
constexpr int ALL_STAR_KEEPS_BALL_BELOW = 25;
constexpr int FUMBLE_BELOW = 18;
constexpr int COUNTERED_PRESSURE = 10;
constexpr double MAX_COMPLETION = 0.82;
constexpr double MAX_CATCH = 0.85;
constexpr double COUNTERED_LENGTH_LOSS = 0.2;
constexpr int WORST_THROW = -10;
constexpr int WORST_RUN = -3;
constexpr int BEST_STOPPED_RUN = 3;
constexpr int LONGEST_KICK = 64;
constexpr int SURE_KICK_UP_TO = 30;
constexpr int SURE_KICK_CHANCE = 95;
constexpr int END_ZONE_DEPTH = 10;
constexpr double PYTHAGOREAN_EXPONENT = 1.83;

// A player without games rates 0, which avoids a division by zero.
double PerGame(double value, const FootballPlayer& player) {
    const double games = player.PlayedGames();
    return games <= 0 ? 0 : value / games;
}

int PressureWeight(int level) {
    switch (level) {
    case SportsPlayer::PLAYER_LEVEL_ROOKIE:
        return 2;
    case SportsPlayer::PLAYER_LEVEL_ELITE:
        return 7;
    case SportsPlayer::PLAYER_LEVEL_ALL_STAR:
        return 10;
    default:
        return 5;
    }
}

// Percent points, which TryToMakePass divides by 100. A countered medium pass loses 21 points
// instead of 7; a short pass gains 5 whether countered or not.
int CompletionAdjustment(int playType, bool countered) {
    switch (playType) {
    case Play::TYPE_PASSING_SHORT_PLAY:
        return 5;
    case Play::TYPE_PASSING_MEDIUM_PLAY:
        return countered ? -21 : -7;
    case Play::TYPE_PASSING_LONG_PLAY:
        return countered ? -24 : -12;
    default:
        return 0;
    }
}

// Each bound belongs to the higher step: a rating of 69 gives 10, 70 gives 20 and 90 gives 40.
int BaseStopChance(int lineRating) {
    if (lineRating < 70) return 10;
    if (lineRating < 80) return 20;
    if (lineRating < 90) return 30;
    return 40;
}

// Style 0 matches no distance here; it counts in TryToRush instead.
bool StyleMatchesDistance(int coachingStyle, int distanceType) {
    return (coachingStyle == 1 && distanceType == 0) || (coachingStyle == 2 && distanceType == 1);
}

} // namespace

// The first match in list order wins, and no match gives null.
std::shared_ptr<FootballPlayer> FootballGameHelper::getPlayerAtPosition(const Players& players,
                                                                        int position) {
    const auto player = std::find_if(players.begin(), players.end(),
                                     [position](const auto& p) { return p->playerPosition == position; });
    return player == players.end() ? nullptr : *player;
}

namespace {

// The set bits, counted in place: without a population-count instruction in
// the target, std::popcount is a library call.
int BitCount(std::uint64_t bits) {
    // Each pair of bits becomes its own count: 1011 turns into 01 and 10, that is 1 and 2.
    bits -= (bits >> 1) & 0x5555555555555555ull;
    // Neighbouring pairs are added into groups of four bits, so the 1 and 2 become 3.
    bits = (bits & 0x3333333333333333ull) + ((bits >> 2) & 0x3333333333333333ull);
    bits = (bits + (bits >> 4)) & 0x0f0f0f0f0f0f0f0full;
    // The multiplication adds all eight byte counts into the top byte, which the shift brings
    // down. The largest sum, 64, fits in that byte.
    return static_cast<int>((bits * 0x0101010101010101ull) >> 56);
}

// The range test comes first because shifting a 32-bit value by a negative amount or by 32 or more
// is undefined.
bool InMask(int position, std::uint32_t wanted) {
    return position >= 0 && position < 32 && (wanted >> position & 1u) != 0;
}

} // namespace

// The result points at a player the list owns, so it must not outlive that ownership; it is null
// when nobody fits.
FootballPlayer* FootballGameHelper::getRandomPlayerAtPosition(const Players& players,
                                                              const std::vector<int>& positions) {
    const std::uint32_t wanted = PositionMask(positions);
    const auto* picked =
        SampleWhere(players, [wanted](const auto& player) { return InMask(player->playerPosition, wanted); });
    return picked ? picked->get() : nullptr;
}

// The picked element's address minus the start of the list gives its place; -1 means that no
// position was accepted.
int FootballGameHelper::getRandomPlaceAtPosition(const std::vector<int>& playerPositions,
                                                 std::uint32_t wanted) {
    const int* picked =
        SampleWhere(playerPositions, [wanted](int position) { return InMask(position, wanted); });
    return picked ? static_cast<int>(picked - playerPositions.data()) : -1;
}

// The positions are copied in player order, so the place found in the copy is also the place in
// the player list.
FootballPlayer* FootballGameHelper::getBestReceiver(const Players& players,
                                                    const FootballGameStrategy& play) {
    std::vector<int> positions;
    positions.reserve(players.size());
    for (const auto& player : players)
        positions.push_back(player->playerPosition);
    const int place = getBestReceiverPlace(positions, play);
    return place < 0 ? nullptr : players[static_cast<std::size_t>(place)].get();
}

// Turns the lineup round into one bit mask per position. For positions 3, 5, 3 the mask of 3 is
// 101 in binary and that of 5 is 010. Places from MAX_MASKED_PLACES on are left out, which keeps
// the shift within bounds.
FootballGameHelper::PlaceMasks FootballGameHelper::PlacesByPosition(const std::vector<int>& playerPositions) {
    PlaceMasks places{};
    for (std::size_t place = 0; place < playerPositions.size() && place < MAX_MASKED_PLACES; ++place) {
        const int position = playerPositions[place];
        // The same range as InMask, so the mask and list versions accept the same positions.
        if (position >= 0 && position < 32)
            places[static_cast<std::size_t>(position)] |= std::uint64_t{1} << place;
    }
    return places;
}

// Clearing the lowest set bit after each step makes one pass per wanted position, however long the
// lineup is.
std::uint64_t FootballGameHelper::AcceptedPlaces(const PlaceMasks& places, std::uint32_t wanted) {
    std::uint64_t accepted = 0;
    for (std::uint32_t bits = wanted; bits != 0; bits &= bits - 1)
        accepted |= places[static_cast<std::size_t>(std::countr_zero(bits))];
    return accepted;
}

int FootballGameHelper::getRandomPlaceAtPosition(const PlaceMasks& places, std::uint32_t wanted) {
    std::uint64_t accepted = AcceptedPlaces(places, wanted);
    // Leaves before any number is drawn; an empty mask would otherwise yield 64, which is no valid
    // place.
    if (accepted == 0) return -1;
    // The pick-th accepted place in list order, as SampleWhere draws it.
    for (int pick = RandomExtension::NextInt(0, BitCount(accepted) - 1); pick > 0; --pick)
        accepted &= accepted - 1;
    // With accepted 101100 in binary and a pick of 1, the loop clears bit 2 and the lowest bit
    // left gives place 3.
    return std::countr_zero(accepted);
}

// Both overloads hand their own way of drawing a place to BestReceiverPlace, so the choice of
// receiver has one set of rules.
int FootballGameHelper::getBestReceiverPlace(const std::vector<int>& playerPositions,
                                             const FootballGameStrategy& play) {
    return BestReceiverPlace(
        [&](std::uint32_t wanted) { return getRandomPlaceAtPosition(playerPositions, wanted); },
        playerPositions.size(), play);
}

// The player count is passed separately because the masks do not tell it; both must come from the
// same lineup.
int FootballGameHelper::getBestReceiverPlace(const PlaceMasks& places, std::size_t players,
                                             const FootballGameStrategy& play) {
    return BestReceiverPlace([&](std::uint32_t wanted) { return getRandomPlaceAtPosition(places, wanted); },
                             players, play);
}

bool FootballGameHelper::TryToPassGuard(const FootballPlayer& lineman, const FootballPlayer& defender,
                                        bool countered, bool isRunningPlay) {
    return BeatsBlocker(GuardBeatChance(lineman, defender, isRunningPlay), countered);
}

// A third of the defender's rating lead, rounded down: 90 against 75 gives 5. A lead under 3, or
// none, gives 0.
int FootballGameHelper::GuardBeatChance(const FootballPlayer& lineman, const FootballPlayer& defender,
                                        bool isRunningPlay) {
    const int blocking = lineman.GetOffensiveRatingForPlay(isRunningPlay, false);
    const int rushing = defender.GetDefensiveRatingForPlay(isRunningPlay, false);
    return std::max(0, rushing - blocking) / 3;
}

// Averages both players' sack rates per 100 plays, the defender's being weighted by 33. With 2
// sacks taken and 0.5 made per game the chance is (1.25 + 10.31) / 2, about 5.8; countered, it is
// about 10.9.
bool FootballGameHelper::TryToSackQb(const FootballPlayer& quarterback, const FootballPlayer& defender,
                                     bool countered, int offenceBonus) {
    const double taken = PerGame(quarterback.careerPassingSacks, quarterback) / PLAYS_PER_GAME * 100;
    double made = PerGame(defender.GetDefenseSacks(), defender) / PLAYS_PER_GAME * 100 * DEFENDER_SACK_WEIGHT;
    if (countered) made *= 2;
    // The floor of 1 with the >= below lets a roll of 1 succeed even against a large offenceBonus.
    // That bonus counts half, as it is taken off before halving.
    const double chance = std::max(1.0, (taken - offenceBonus + made) * 0.5);
    return chance >= RandomExtension::RollD100();
}

// An all-star gets an extra roll to keep the ball and faces the common fumble roll only if that
// fails; other levels draw just once.
bool FootballGameHelper::tryToFumble(const FootballPlayer& quarterback) {
    if (quarterback.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR &&
        RandomExtension::RollD100() < ALL_STAR_KEEPS_BALL_BELOW)
        return false;
    return RandomExtension::RollD100() < FUMBLE_BELOW;
}

// Adds up pressure points: a rookie, an all-star and a player of a default level give 2 + 10 + 5 =
// 17, or 27 when countered.
int FootballGameHelper::getSackMalusForQuaterback(const Players& players, bool countered) {
    int malus = countered ? COUNTERED_PRESSURE : 0;
    for (const auto& player : players)
        malus += PressureWeight(player->PlayerLevel);
    return malus;
}

// The range bounds are multiples of the quarterback's average passing yards, not yards.
double FootballGameHelper::GetPassMinRange(int playType) {
    switch (playType) {
    case Play::TYPE_PASSING_SHORT_PLAY:
        return 0.5;
    case Play::TYPE_PASSING_LONG_PLAY:
        return 1.0;
    default:
        return 0.9;
    }
}

double FootballGameHelper::GetPassMaxRange(int playType) {
    switch (playType) {
    case Play::TYPE_PASSING_SHORT_PLAY:
        return 1.0;
    case Play::TYPE_PASSING_LONG_PLAY:
        return 1.6;
    default:
        return 1.4;
    }
}

int FootballGameHelper::TryToMakePass(const FootballPlayer& quarterback, const FootballPlayer& /*receiver*/,
                                      int malus, int /*passingDistance*/,
                                      const FootballGameStrategy& offencePlay,
                                      const FootballGameStrategy& defencePlay, bool countered,
                                      int offenceCoachingStyle, int defenceCoachingStyle,
                                      bool /*isCoachTeam*/) {
    // The malus is in percent points: a 0.60 passer under a malus of 22 starts at 0.60 - 0.22 +
    // 0.25 = 0.63.
    double rate = quarterback.GetPassingPercentage() - malus / 100.0 + 0.25;
    // Injury and long pass scale the rate before the play and coaching terms are added, so those
    // terms keep their full weight.
    if (quarterback.IsInjured()) rate /= 2;
    if (offencePlay.isLongPass) rate /= 1.5;
    rate += offencePlay.passBonus / 100.0;
    rate -= defencePlay.getPassingMalus(offencePlay.type) / 100.0;
    if (StyleMatchesDistance(offenceCoachingStyle, offencePlay.distanceType)) rate += 0.02;
    if (StyleMatchesDistance(defenceCoachingStyle, offencePlay.distanceType)) rate -= 0.01;
    if (quarterback.IsLegendary()) rate += 0.05;
    // The length is drawn before the completion roll.
    const double length =
        RandomExtension::NextDouble(GetPassMinRange(offencePlay.type), GetPassMaxRange(offencePlay.type));
    // Only the top needs a limit, since a negative chance simply fails the roll. A rate of 0.63 on
    // a countered medium pass becomes 0.42.
    const double chance =
        std::min(MAX_COMPLETION, rate + CompletionAdjustment(offencePlay.type, countered) / 100.0);
    // An incompletion returns 0, the same value as a completed throw that truncates to no yards.
    if (!(RandomExtension::NextDouble() < chance)) return 0;
    const double reach = countered ? length - COUNTERED_LENGTH_LOSS : length;
    // A length of 1.2 when countered becomes 1.0, so an average of 7.5 yields 7 yards. The reach
    // is positive, so the lower bound matters only for a negative average.
    return std::max(static_cast<int>(reach * quarterback.getPassingYardsAverage()), WORST_THROW);
}

bool FootballGameHelper::tryToReceivePass(const FootballPlayer& receiver, const FootballPlayer& /*defender*/,
                                          int yards, bool countered) {
    // The zero test avoids dividing by zero, and the cast keeps the quotient from being cut to a
    // whole number.
    const double catchRate =
        receiver.careerReceivingTargets == 0
            ? 0
            : static_cast<double>(receiver.careerReceivingReceptions) / receiver.careerReceivingTargets;
    const int base = countered ? -15 : 5;
    // A whole-number quotient: it stays 0 for any usual throw.
    const int bonus = (base - yards + static_cast<int>(receiver.getReceivingAverageYards())) / 100;
    // The bonus moves the rate in whole steps: 120 yards, uncountered, with an average of 10 gives
    // -105 / 100 = -1, and the clamp then makes the catch impossible.
    double rate = catchRate + bonus;
    if (receiver.IsInjured()) rate /= 2;
    rate = std::clamp(rate, 0.0, MAX_CATCH);
    return RandomExtension::NextDouble() < rate;
}

bool FootballGameHelper::TryToIntercept(const FootballPlayer& /*quarterback*/, const FootballPlayer& defender,
                                        const FootballGameStrategy& offencePlay,
                                        const FootballGameStrategy& /*defencePlay*/, bool countered) {
    // Interceptions per hundred games feed the curve. A value of 20 gives about 14.6, hence a
    // chance near 0.0137, or 1.37 percent points; with no interceptions the curve is negative and
    // the floor of 0.01 applies.
    const double b = PerGame(defender.getPassingInterceptions(), defender) * 100;
    const double chance = std::max(0.01, (-0.0003 * b * b * b + 0.0414 * b * b + 0.0553 * b - 0.6466) / 100 /
                                             PLAYS_PER_GAME * 15);
    if (chance * 100 + (countered ? 1 : 0) >= RandomExtension::RollD100()) return true;
    // A second way to lose the ball, which depends on the play called and not on the defender.
    return RandomExtension::RollD100() < offencePlay.RiskProbability;
}

int FootballGameHelper::TryToRush(const FootballPlayer& rusher, const FootballPlayer& defender,
                                  bool isRunningPlay, const FootballGameStrategy& offencePlay,
                                  const FootballGameStrategy& defencePlay, bool countered,
                                  int offenceCoachingStyle, int defenceCoachingStyle, bool isCoachTeam,
                                  int difficultyFactor, const FootballRushingCurve& rushingCurve) {
    // Running plays skip this roll; on other plays a roll below the limit ends the attempt without
    // a gain.
    if (!isRunningPlay && RandomExtension::RollD100() < PROBABILITY_TO_NOT_RUSH) return 0;
    // The rating follows the type of the play called, while the bonus below follows isRunningPlay.
    int stop =
        BaseStopChance(offencePlay.type == Play::TYPE_RUNNING_PLAY ? defender.defensiveLineRunningRating
                                                                   : defender.defensiveLinePassingRating);
    if (isRunningPlay) stop += 10;
    if (countered) stop += 20;
    if (defenceCoachingStyle == 0) stop += 1;
    if (offenceCoachingStyle == 0) stop -= 2;
    // Injuries scale everything gathered so far, so the order counts. A line rated 85 on a
    // countered run has 30 + 10 + 20 = 60, doubled to 120 by an injured rusher; the difficulty
    // factor comes off afterwards at full weight.
    if (rusher.IsInjured()) stop *= 2;
    if (defender.IsInjured()) stop /= 2;
    if (isCoachTeam) stop -= difficultyFactor;
    // A stopped run with a malusRun of 2 draws from -2 to 3 yards. The inner minimum keeps the
    // lower bound from passing the upper one when malusRun is below -3.
    if (stop > RandomExtension::RollD100())
        // A defence without a run malus still holds a stopped run to 0..3 yards.
        return RandomExtension::NextInt(std::min(-defencePlay.malusRun, BEST_STOPPED_RUN), BEST_STOPPED_RUN);
    const int draw = RandomExtension::RollGaussianD100();
    const double share = rushingCurve.EvaluatePercent(draw);
    // Only the product is truncated: an average of 5.2 with a share of 1.3 gives 6, and a bonus of
    // 1 and a malus of 2 make it 5.
    const int gain = static_cast<int>(rusher.getRushingYardsAverage() * share) + offencePlay.runBonus -
                     defencePlay.malusRun;
    // Losses stop at 3 yards, but no upper limit is set here.
    return std::max(WORST_RUN, gain);
}

bool FootballGameHelper::TryToKickForFieldGoal(const FootballPlayer& kicker, int distanceToGoal) {
    const int kick = distanceToGoal + END_ZONE_DEPTH;
    // From 54 yards out the kick measures 64 and is still tried; from 55 it fails without a roll.
    if (kick > LONGEST_KICK) return false;
    // Past 30 yards each further yard costs one point: an average of 35 with a success rate of 0.8
    // gives 35 + 80 - 60 = 55 for a 60-yard kick.
    double chance = kick <= SURE_KICK_UP_TO ? SURE_KICK_CHANCE
                                            : kicker.getFieldGoalYardsAverage() +
                                                  kicker.getFieldGoalSuccessPercentage() * 100 - kick;
    // Applies to short kicks too, whose 95 drops to 47.5.
    if (kicker.IsInjured()) chance /= 2;
    return chance > RandomExtension::RollD100();
}

// Estimates the share of wins from points alone: 300 scored and 200 allowed give about 0.68.
// Without points scored the ratio cannot be formed, so 0-0 counts as even and anything else as 0.
double FootballGameHelper::GetPythagoreanProjection(const FootballTeam& team) {
    if (team.PointsScored == 0) return team.PointsAllowed == 0 ? 0.5 : 0;
    const double ratio = static_cast<double>(team.PointsAllowed) / team.PointsScored;
    return 1 / (std::pow(ratio, PYTHAGOREAN_EXPONENT) + 1);
}

} // namespace xb
