#pragma once
// The soccer player as far as the franchise-player rules read him: his titles
// and the counts of his season apart from those of his earlier seasons. The
// soccer rules complete the class.

#include "model/SportsPlayer.h"

namespace xb {

class SoccerPlayer : public SportsPlayer {
public:
    static constexpr int TITLE_PLAYER_WEEK = 2;
    static constexpr int TITLE_PLAYER_MONTH = 4;
    static constexpr int TITLE_ROOKIE_YEAR = 8;
    static constexpr int TITLE_ALL_STAR = 10;
    static constexpr int TITLE_POSITION_YEAR = 14;
    static constexpr int TITLE_SCORING_TITLE = 15;
    static constexpr int TITLE_BEST_DEFENDER = 16;
    static constexpr int TITLE_MVP = 20;

    // The season's and the earlier seasons' assists.
    int Assists() const { return SeasonAssists + CareerAssists; }
    // The season's 0-to-10 game ratings on average; 0 without games.
    double GetAverageGameRating() const { return SeasonGames == 0 ? 0 : TotalSeasonRating / SeasonGames; }

    int SeasonGoals = 0;
    int SeasonAssists = 0;
    int SeasonInterceptions = 0;
    int CareerGoals = 0;
    int CareerAssists = 0;
    double TotalSeasonRating = 0;
};

} // namespace xb
