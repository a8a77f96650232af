/*
 * Holds one game line for a batter or a pitcher and reduces it to a single game score. Each
 * constructor sets its own fields and leaves the others at zero or empty.
 */
#include "sports/baseball/BaseballGameStats.h"

#include "model/Strings.h"

namespace xb {

BaseballGameStats::BaseballGameStats(int atBat, int hits, int runs, int hr, int walks, int rbis,
                                     int strikeouts, int steals)
    : AtBat(atBat), Hits(hits), Runs(runs), Hr(hr), Walks(walks), Rbis(rbis), Strikeouts(strikeouts),
      Steals(steals) {}

BaseballGameStats::BaseballGameStats(double innings, int hits, int runs, int walks, int strikeouts)
    : Hits(hits), Runs(runs), Walks(walks), Strikeouts(strikeouts),
      Innings(Strings::formatInningsPitcher(innings)), InningsAsNumber(innings) {}

int BaseballGameStats::GetBatterGamescore() const {
    return 40 + 4 * Hits + 4 * Hr - 2 * AtBat + 2 * Walks + 2 * Steals + 3 * Runs - 3 * Strikeouts;
}

int BaseballGameStats::GetPitcherGamescore() const {
    // Without innings the score is 0, not the base of 50. Seven innings, 5 hits, 2 runs, 1 walk
    // and 8 strikeouts give 50 + 21 + 8 + 6 - 10 - 8 - 1 = 66.
    if (InningsAsNumber == 0) return 0;
    const int longOuting = InningsAsNumber > 4 ? static_cast<int>(2 * (InningsAsNumber - 4)) : 0;
    return 50 + static_cast<int>(3 * InningsAsNumber) + Strikeouts + longOuting - 2 * Hits - 4 * Runs - Walks;
}

} // namespace xb
