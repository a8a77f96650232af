/*
 * Holds plain counters raised play by play and works out totals and ratios on demand, so nothing
 * has to be refreshed after a change.
 */
#pragma once
// One football player's line of one game, with the 0..99 score of his game.

namespace xb {

class FootballGameStats {
public:
    int TotalYards() const { return TotalPassingYards + TotalRushingYards; }
    // A share from 0 to 1; no attempts give 0 instead of a division by zero.
    double GetPassingPercentage() const {
        return PassingAttempts == 0 ? 0 : static_cast<double>(PassingMade) / PassingAttempts;
    }
    // Yards per completed pass.
    double GetYardsPerAttempt() const {
        return PassingMade == 0 ? 0 : static_cast<double>(TotalPassingYards) / PassingMade;
    }
    double GetRunningYardsPerAttempt() const {
        return RushingAttempts == 0 ? 0 : static_cast<double>(TotalRushingYards) / RushingAttempts;
    }
    int GetGamescore() const;

    int PassingAttempts = 0;
    int PassingMade = 0;
    int TotalPassingYards = 0;
    int RushingAttempts = 0;
    int TotalRushingYards = 0;
    int Sacks = 0;
    int Interceptions = 0;
    int Touchdowns = 0;

    // Fields are written and read in this order, so reordering them breaks data saved in a
    // positional format.
    template <class Archive> void serialize(Archive& ar) {
        ar(PassingAttempts, PassingMade, TotalPassingYards, RushingAttempts, TotalRushingYards, Sacks,
           Interceptions, Touchdowns);
    }
};

} // namespace xb
