#pragma once
// One player's line in one game, read back from the game's entries for the box
// score and the franchise-player career. Built on demand, never saved.

#include <string>

namespace xb {

class BaseballGameStats {
public:
    BaseballGameStats() = default;
    // A batter's line.
    BaseballGameStats(int atBat, int hits, int runs, int hr, int walks, int rbis, int strikeouts, int steals);
    // A pitcher's line; innings in true thirds (7⅓ is 7.333…).
    BaseballGameStats(double innings, int hits, int runs, int walks, int strikeouts);

    int GetBatterGamescore() const;
    int GetPitcherGamescore() const;

    int AtBat = 0;
    int Hits = 0;
    int Runs = 0;
    int Hr = 0;
    int Walks = 0;
    int Rbis = 0;
    int Strikeouts = 0;
    int Steals = 0;
    std::string Innings;
    double InningsAsNumber = 0;
};

} // namespace xb
