#pragma once
// The 0-80 scouting ratings of baseball players, the draft rating and the
// letter grades, each a pure function of the player's current figures.
// Hitting, power, speed and defense are not clamped and may leave 0..80.

#include <string>

namespace xb {

class BaseballPlayer;
class BaseballBatter;
class BaseballPitcher;

class BaseballRatingHelper {
public:
    static int GetSpeedRating(const BaseballBatter& batter);
    static int GetHittingRating(const BaseballBatter& batter);
    static int GetPowerRating(const BaseballBatter& batter);
    static int GetDefenseRating(const BaseballPlayer& player);
    static int GetEraRating(const BaseballPitcher& pitcher);
    static int GetCommandRating(const BaseballPitcher& pitcher);
    static int GetStrikeoutsRating(const BaseballPitcher& pitcher);
    // The batter or the pitcher version by the player's class.
    static int GetDraftRating(const BaseballPlayer& player);
    static int GetDraftRating(const BaseballBatter& player);
    static int GetDraftRating(const BaseballPitcher& player);
    // "A" to "F"; the rating is on the 0-80 scale unless over100 is set.
    static std::string GetRatingLetter(int rating, bool over100);
    // "A" to "D" in four steps.
    static std::string GetSimplifedRatingLetter(int rating, bool over100);
};

} // namespace xb
