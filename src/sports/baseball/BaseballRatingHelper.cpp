/*
 * Turns a player's figures into ratings on a scale meant for 0 to 80, and those into a draft
 * rating or a letter. The three pitching ratings are clamped to the scale, but speed, hitting,
 * power and defense are not and can leave it. The draft rating is a weighted mean of the ratings
 * for the player's kind, capped only at the top.
 */
#include "sports/baseball/BaseballRatingHelper.h"

#include "model/RatingLetter.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"

#include <algorithm>
#include <cmath>

namespace xb {
namespace {

// Clamped before the conversion, so a figure far outside the scale never
// overflows the integer; clamping first or truncating first agree on 0..80.
int ClampedRating(double value) {
    return static_cast<int>(std::clamp(value, 0.0, 80.0));
}

} // namespace

int BaseballRatingHelper::GetSpeedRating(const BaseballBatter& batter) {
    return static_cast<int>(batter.StealPercentageForRating() * 80);
}

// Linear: an on-base figure of .270 gives 0 and each further .010 adds 8 points, before rounding
// down.
int BaseballRatingHelper::GetHittingRating(const BaseballBatter& batter) {
    return static_cast<int>(std::floor((batter.ObpForRating() - 0.27) * 80 / 0.1));
}

int BaseballRatingHelper::GetPowerRating(const BaseballBatter& batter) {
    return static_cast<int>(std::floor((batter.SluggingAverageForRating() - 0.31) * 80 / 0.2));
}

int BaseballRatingHelper::GetDefenseRating(const BaseballPlayer& player) {
    return static_cast<int>(player.DefenseRating * 0.8);
}

int BaseballRatingHelper::GetEraRating(const BaseballPitcher& pitcher) {
    // An ERA of 5 or more gives 0 and 3 gives 54; at 2 the formula reaches 81 and is clamped to
    // 80.
    return ClampedRating(std::floor((5 - pitcher.EraForRating()) * 27));
}

int BaseballRatingHelper::GetCommandRating(const BaseballPitcher& pitcher) {
    // The curve peaks near 1.47 walks, just above 80, and falls on both sides, so 0 walks gives
    // 37.
    const double b = pitcher.WalksPerNineForRating();
    return ClampedRating(std::trunc(-19.651 * b * b + 57.781 * b + 37.684));
}

int BaseballRatingHelper::GetStrikeoutsRating(const BaseballPitcher& pitcher) {
    return ClampedRating(std::floor(5.5 * pitcher.StrikeoutsPerNineForRating()));
}

// Dispatches on the actual type; a player who is neither pitcher nor batter gets 0.
int BaseballRatingHelper::GetDraftRating(const BaseballPlayer& player) {
    if (const auto* pitcher = dynamic_cast<const BaseballPitcher*>(&player)) return GetDraftRating(*pitcher);
    if (const auto* batter = dynamic_cast<const BaseballBatter*>(&player)) return GetDraftRating(*batter);
    return 0;
}

int BaseballRatingHelper::GetDraftRating(const BaseballBatter& player) {
    const int sum = 2 * GetPowerRating(player) + 2 * GetHittingRating(player) + GetSpeedRating(player) +
                    GetDefenseRating(player);
    // The weights add up to 6, hence the divisor.
    return std::min(80, static_cast<int>(std::floor(sum / 6.0)));
}

int BaseballRatingHelper::GetDraftRating(const BaseballPitcher& player) {
    const int sum = 3 * GetEraRating(player) + GetCommandRating(player) + GetStrikeoutsRating(player) +
                    GetDefenseRating(player);
    return std::min(80, static_cast<int>(std::floor(sum / 6.0)));
}

std::string BaseballRatingHelper::GetRatingLetter(int rating, bool over100) {
    return RatingLetter(rating, over100);
}

std::string BaseballRatingHelper::GetSimplifedRatingLetter(int rating, bool over100) {
    // Steps of 25 or 20 points: 59 gives B and 60 gives A without over100.
    const int index = static_cast<int>(std::floor(over100 ? rating / 25.0 : rating / 20.0));
    if (index <= 0) return "D";
    if (index == 1) return "C";
    if (index == 2) return "B";
    return "A";
}

} // namespace xb
