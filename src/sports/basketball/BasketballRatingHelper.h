#pragma once
// The basketball skill ratings the player's overall rating is built from, his
// draft rating and the letter grade of a rating. Only the top of 99 is
// bounded: poor values can rate below 0, and the defense has no top at all.

#include <string>

namespace xb {

class BasketballPlayer;

class BasketballRatingHelper {
public:
    static int GetShootingRating(const BasketballPlayer& player);
    // 70 at the league's rate; a center's is scaled by 0.6.
    static int Get3PtsShootingRating(const BasketballPlayer& player);
    static int GetReboundsRating(const BasketballPlayer& player);
    static int GetPassingRating(const BasketballPlayer& player);
    static int GetDefenseRating(const BasketballPlayer& player);
    static int GetDefenseRatingWithTraining(const BasketballPlayer& player);
    // The overall rating on the draft's scale: 60 gives 20.8, 99 gives 83.2.
    static double GetDraftRating(const BasketballPlayer& player);
    // "A+" above 95 down to "F" at 50 and below.
    static std::string GetRatingLetter(int rating);
};

} // namespace xb
