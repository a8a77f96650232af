#pragma once
// The basketball player as far as the lineup panels read him: his position,
// 0 point guard to 4 center. The basketball rules complete the class.

#include "model/SportsPlayer.h"

namespace xb {

class BasketballPlayer : public SportsPlayer {
public:
    static constexpr int POINT_GUARD = 0;
    static constexpr int CENTER = 4;

    // What the franchise-player rules read: titles and counting statistics, the
    // season's apart from the earlier seasons'. Field goals are two-pointers;
    // three-pointers are counted on their own.
    static constexpr int TITLE_PLAYER_WEEK = 1;
    static constexpr int TITLE_PLAYER_MONTH = 2;
    static constexpr int TITLE_ALL_STAR = 6;
    static constexpr int TITLE_POSITION_YEAR = 7;
    static constexpr int TITLE_SCORING_TITLE = 8;
    static constexpr int TITLE_DEFENDER_YEAR = 11;
    static constexpr int TITLE_MVP = 15;

    int GetSeasonPointsMade() const {
        return 3 * Season3FieldGoalsMade + 2 * SeasonFieldGoalsMade + SeasonFreeThrowsMade;
    }
    int GetCareerPointsMade() const {
        return 3 * Career3FieldGoalsMade + 2 * CareerFieldGoalsMade + careerFreeThrowsMade;
    }
    int GetSeasonRebounds() const { return SeasonOffensiveRebounds + SeasonDefensiveRebounds; }
    int GetCareerRebounds() const { return careerOffensiveRebounds + careerDefensiveRebounds; }
    double GetSeasonAssistsPerGame() const { return PerSeasonGame(SeasonAssists); }
    double GetSeasonReboundsPerGame() const { return PerSeasonGame(GetSeasonRebounds()); }
    // (field goals + 1.5 x three-pointers made) / all their attempts; 0 without attempts.
    double GetSeasonEffectiveFieldGoalPercentage() const {
        const int attempts = SeasonFieldGoalsAttempts + Season3FieldGoalsAttempts;
        return attempts == 0 ? 0 : (SeasonFieldGoalsMade + 1.5 * Season3FieldGoalsMade) / attempts;
    }

    int Position = POINT_GUARD;
    int SeasonFieldGoalsAttempts = 0;
    int SeasonFieldGoalsMade = 0;
    int Season3FieldGoalsAttempts = 0;
    int Season3FieldGoalsMade = 0;
    int SeasonOffensiveRebounds = 0;
    int SeasonDefensiveRebounds = 0;
    int SeasonFreeThrowsAttempts = 0;
    int SeasonFreeThrowsMade = 0;
    int SeasonAssists = 0;
    int CareerFieldGoalsAttempts = 0;
    int CareerFieldGoalsMade = 0;
    int Career3FieldGoalsAttempts = 0;
    int Career3FieldGoalsMade = 0;
    int careerOffensiveRebounds = 0;
    int careerDefensiveRebounds = 0;
    int careerFreeThrowsAttempts = 0;
    int careerFreeThrowsMade = 0;
    int careerAssists = 0;

private:
    double PerSeasonGame(int count) const { return SeasonGames == 0 ? 0 : static_cast<double>(count) / SeasonGames; }
};

} // namespace xb
