#pragma once
// The ratings of a hockey player as the draft and the screens show them, and
// their letters.

#include <string>

namespace xb {

class HockeyPlayer;

class HockeyRatingHelper {
public:
    // At most 80.
    static int GetDraftRating(const HockeyPlayer& player);
    static int GetGoalieSavesRating(const HockeyPlayer& player);
    static int GetGoalieDurabilityRating(const HockeyPlayer& player);
    static int GetShootingRating(const HockeyPlayer& player);
    static int GetBlocksRating(const HockeyPlayer& player);
    static int GetAssistsRating(const HockeyPlayer& player);
    // The defence draft rating.
    static int GetDefenseRating(const HockeyPlayer& player);
    static int GetGoalieDraftRating(const HockeyPlayer& player);
    // A rating on the draft's 80 scale unless `over100`, as "A+" down to "F".
    static std::string GetRatingLetter(int rating, bool over100);
};

} // namespace xb
