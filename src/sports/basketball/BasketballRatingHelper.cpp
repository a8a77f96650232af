/*
 * Turns a player's per-game averages and stored levels into whole-number ratings by fixed
 * formulas, without touching the player. Decimals are cut off, not rounded. Nothing is cached, so
 * a rating follows the player's fields as they stand at the call.
 */
#include "sports/basketball/BasketballRatingHelper.h"

#include "sports/basketball/BasketballPlayer.h"

#include <algorithm>
#include <array>
#include <utility>

namespace xb {
namespace {

constexpr int HIGHEST_RATING = 99;
constexpr int DEFENSE_OFFSET = 20;
constexpr float CENTER_THREE_POINT_SCALE = 0.6f;

} // namespace

int BasketballRatingHelper::GetShootingRating(const BasketballPlayer& player) {
    const double points = player.BasePointsPerGame;
    // 20 points a game give 106.392 - 28.36 + 0.5612 = 78.59, so 78.
    return static_cast<int>(
        std::min<double>(HIGHEST_RATING, 5.3196 * points - 0.0709 * points * points + 0.5612));
}

int BasketballRatingHelper::Get3PtsShootingRating(const BasketballPlayer& player) {
    int rating = static_cast<int>(
        70 +
        (player.Base3FieldGoalPercentage - static_cast<double>(BasketballPlayer::LEAGUE_THREE_POINTS)) * 300);
    // The scale comes before the cap: a center's raw 85 becomes 51, and he needs a raw 165 to
    // reach 99.
    if (player.Position == BasketballPlayer::POSITION_CENTER)
        rating = static_cast<int>(static_cast<float>(rating) * CENTER_THREE_POINT_SCALE);
    return std::min(HIGHEST_RATING, rating);
}

int BasketballRatingHelper::GetReboundsRating(const BasketballPlayer& player) {
    // The cubic rises over its whole range: 10 rebounds give 78, while none gives -2.
    const double r = player.BaseOffenseReboundsPerGame + player.BaseDefenseReboundsPerGame;
    return std::min(HIGHEST_RATING,
                    static_cast<int>(0.011 * r * r * r - 0.6421 * r * r + 13.455 * r - 2.931));
}

int BasketballRatingHelper::GetPassingRating(const BasketballPlayer& player) {
    // 5 assists give 70, and the cap is met at 7.9.
    return static_cast<int>(std::min<double>(HIGHEST_RATING, 20 + 10 * player.BaseAssistsPerGame));
}

int BasketballRatingHelper::GetDefenseRating(const BasketballPlayer& player) {
    return player.DefenseRating + DEFENSE_OFFSET;
}

int BasketballRatingHelper::GetDefenseRatingWithTraining(const BasketballPlayer& player) {
    return player.DefenseRating + player.TrainingDefenseLevel + DEFENSE_OFFSET;
}

double BasketballRatingHelper::GetDraftRating(const BasketballPlayer& player) {
    return (player.GetPlayerRating() * 2 - 94) * 0.8;
}

std::string BasketballRatingHelper::GetRatingLetter(int rating) {
    static constexpr std::array<std::pair<int, const char*>, 7> GRADES{
        {{95, "A+"}, {90, "A"}, {85, "B+"}, {80, "B"}, {70, "C+"}, {60, "C"}, {50, "D"}}};
    // The grades must stay in falling order because the first match wins. The comparison is
    // strict, so 95 is an "A" and 96 an "A+".
    for (const auto& [above, letter] : GRADES)
        if (rating > above) return letter;
    return "F";
}

} // namespace xb
