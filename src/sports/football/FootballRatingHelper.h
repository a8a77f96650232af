#pragma once
// The per-skill football ratings the player's 50..99 rating is built from,
// and the rating on the draft's 1..80 scale. Integer steps truncate toward zero.

namespace xb {

class FootballPlayer;

class FootballRatingHelper {
public:
    static int GetPassingRating(const FootballPlayer& player);
    // 19, 39, 59 or 79 by the completion rate.
    static int GetPassingRatingForDisplay(const FootballPlayer& player);
    static int GetLongPassingRatingForDisplay(const FootballPlayer& player);
    static int getReceivingRating(const FootballPlayer& player);
    static int GetLongReceivingRating(const FootballPlayer& player);
    static int getRunningRating(const FootballPlayer& player);
    // 0, 20, 40, 60 or 80 by the sacks per game.
    static int getSacksRating(const FootballPlayer& player);
    static int getOffenseRating(const FootballPlayer& player);
    static int getDefenseRating(const FootballPlayer& player);
    static int getFieldGoalRating(const FootballPlayer& player);
    static int getPuntRating(const FootballPlayer& player);
    // The player's rating mapped from 50..99 onto 1..80, in single precision.
    static int GetDraftRating(const FootballPlayer& player);
    static int GetDraftOLineRating(int lineRating) { return lineRating; }
};

} // namespace xb
