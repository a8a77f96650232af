/*
 * Turns a player's career figures into whole-number skill ratings, each by its own small formula
 * of offset, scale and truncation. The methods keep no state and read only the player passed in.
 * The two long-range ratings start from a base rating computed here and shift it by average yards.
 * Few results are clamped, so a caller that needs a fixed range must enforce it.
 */
#include "sports/football/FootballRatingHelper.h"

#include "sports/football/FootballPlayer.h"

namespace xb {

// The percentage is a fraction: 0.5 gives (20 + 50) * 0.8 = 56, and 0 still gives 16.
int FootballRatingHelper::GetPassingRating(const FootballPlayer& player) {
    return static_cast<int>((20 + 100 * player.GetPassingPercentage()) * 0.8);
}

int FootballRatingHelper::GetPassingRatingForDisplay(const FootballPlayer& player) {
    // Truncating first widens the bands: 67.9 percent becomes 67 and still rates 59, and 79 starts
    // at 68.
    const int percentage = static_cast<int>(100 * player.GetPassingPercentage());
    if (percentage < 60) return 19;
    if (percentage < 64) return 39;
    if (percentage <= 67) return 59;
    return 79;
}

int FootballRatingHelper::GetLongPassingRatingForDisplay(const FootballPlayer& player) {
    // Thirteen yards is neutral. An average of 14.5 adds 15, so a 59 becomes 74, while 12.5 takes
    // 5 away.
    return GetPassingRatingForDisplay(player) + static_cast<int>((player.getPassingYardsAverage() - 13) * 10);
}

int FootballRatingHelper::getReceivingRating(const FootballPlayer& player) {
    // The raw catch rate, without the bonuses of getReceivingPercentage.
    const double rate =
        player.careerReceivingTargets == 0
            ? 0
            : static_cast<double>(player.careerReceivingReceptions) / player.careerReceivingTargets;
    // A player with no targets has a rate of 0 and so rates 12; a rate of 0.5 gives 52.
    return static_cast<int>((15 + 100 * rate) * 0.8);
}

int FootballRatingHelper::GetLongReceivingRating(const FootballPlayer& player) {
    // Below 10.7 yards the shift is negative; 13 yards add 11, from 11.5.
    return getReceivingRating(player) + static_cast<int>((player.getReceivingAverageYards() - 10.7) * 5);
}

int FootballRatingHelper::getRunningRating(const FootballPlayer& player) {
    // The average is cut to whole yards before scaling, so the rating moves in steps of 12: 4.9
    // yards give 48, 5 give 60.
    return static_cast<int>(player.getRushingYardsAverage()) * 12;
}

int FootballRatingHelper::getSacksRating(const FootballPlayer& player) {
    if (player.InitialGames <= 0) return 0;
    const double sacksPerGame = player.careerDefenseSacks / player.InitialGames;
    if (sacksPerGame < 1) return 0;
    if (sacksPerGame < 1.5) return 20;
    if (sacksPerGame < 2) return 40;
    if (sacksPerGame < 2.5) return 60;
    return 80;
}

int FootballRatingHelper::getOffenseRating(const FootballPlayer& player) {
    return player.GetOffensiveRatingForPlay(true, true) / 2 +
           player.GetOffensiveRatingForPlay(false, true) / 2;
}

int FootballRatingHelper::getDefenseRating(const FootballPlayer& player) {
    return player.GetDefensiveRatingForPlay(true, true) / 2 +
           player.GetDefensiveRatingForPlay(false, true) / 2;
}

int FootballRatingHelper::getFieldGoalRating(const FootballPlayer& player) {
    return static_cast<int>(100 * player.getFieldGoalSuccessPercentage() * 0.8);
}

int FootballRatingHelper::getPuntRating(const FootballPlayer& player) {
    return static_cast<int>(2.8 * player.getPuntYardsAverage());
}

int FootballRatingHelper::GetDraftRating(const FootballPlayer& player) {
    // The cast to float comes before the division, so the fraction survives: 75 gives 1 + 25 / 49
    // * 79, about 41.3, and so 41.
    const float mapped = 1.0f + static_cast<float>(player.GetPlayerRating() - 50) / 49.0f * 79.0f;
    return static_cast<int>(mapped);
}

} // namespace xb
