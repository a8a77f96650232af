#pragma once
// One soccer player's line of one game and the score of his game, which may
// be negative. For a goalkeeper `Goals` are the goals he let in.

#include <string>

namespace xb {

class SoccerGameStats {
public:
    int GetGameScore() const;

    std::string PlayerId;
    int Shots = 0;
    int ShotsOnTarget = 0;
    int Goals = 0;
    int Assists = 0;
    int Interceptions = 0;
    double XG = 0;
    int PassesAttempted = 0;
    int PassesCompleted = 0;
    int Fouls = 0;
    int YellowCards = 0;
    int RedCards = 0;
    int Stops = 0;
    bool IsReplacingOrIsReplaced = false;
};

} // namespace xb
