/*
 * Turns a hockey player's own ratings into the figures and letters that are shown. GetDraftRating
 * combines the single ratings, which are read through the one-line getters here, while
 * GetRatingLetter works on a plain number.
 */
#include "sports/hockey/HockeyRatingHelper.h"

#include "sports/hockey/HockeyPlayer.h"

#include <algorithm>

namespace xb {
namespace {

constexpr int kMaxDraftRating = 80;

} // namespace

// Fractions are cut, not rounded. A goalie with saves 90 and durability 80 gets (90 + 64) * 0.5 =
// 77. A skater's four ratings summing to 257 give a mean of 64, then 70.4, so 70; a mean of 73
// already reaches the cap.
int HockeyRatingHelper::GetDraftRating(const HockeyPlayer& player) {
    int rating = 0;
    if (player.IsGoalie()) {
        rating = static_cast<int>((GetGoalieSavesRating(player) + GetGoalieDurabilityRating(player) * 0.8) * 0.5);
    } else {
        const int mean = (GetShootingRating(player) + GetAssistsRating(player) + GetBlocksRating(player) +
                          GetDefenseRating(player)) /
                         4;
        rating = static_cast<int>(mean * 1.1);
    }
    return std::min(rating, kMaxDraftRating);
}

int HockeyRatingHelper::GetGoalieSavesRating(const HockeyPlayer& player) {
    return player.GetGoalieSavesRating();
}

int HockeyRatingHelper::GetGoalieDurabilityRating(const HockeyPlayer& player) {
    return player.GetGoalieDurabilityRating();
}

int HockeyRatingHelper::GetShootingRating(const HockeyPlayer& player) {
    return player.GetShootingRating();
}

int HockeyRatingHelper::GetBlocksRating(const HockeyPlayer& player) {
    return player.GetBlocksRating();
}

int HockeyRatingHelper::GetAssistsRating(const HockeyPlayer& player) {
    return player.GetAssistsRating();
}

int HockeyRatingHelper::GetDefenseRating(const HockeyPlayer& player) {
    return player.GetDefenseDraftRating();
}

int HockeyRatingHelper::GetGoalieDraftRating(const HockeyPlayer& player) {
    // The cast applies before the multiplication, so the result moves in steps of ten: 0.925 gives
    // 2.5, cut to 2, hence 60. No limit is applied at either end.
    return static_cast<int>(player.BaseGoalieSavesPercentage * 100 - 90) * 10 + 40;
}

std::string HockeyRatingHelper::GetRatingLetter(int rating, bool over100) {
    // Stretches the 80 scale to 100 before the strict comparisons: 77 becomes 96 and earns "A+",
    // while 76 stays at "A".
    if (!over100) rating = static_cast<int>(rating / 0.8);
    if (rating > 95) return "A+";
    if (rating > 90) return "A";
    if (rating > 85) return "B+";
    if (rating > 80) return "B";
    if (rating > 70) return "C+";
    if (rating > 60) return "C";
    if (rating > 50) return "D";
    return "F";
}

} // namespace xb
