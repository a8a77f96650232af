#pragma once
// Who plays where on defence: the labels of the field, the replacement
// choices for one spot, the exchange of two batters' spots and the optimiser
// that hands spots to better defenders who prefer them. A bench batter who
// comes in takes the batting place and the spot of the one he replaces, so
// every spot stays manned once.

#include "sports/baseball/BaseballTeam.h"

#include <memory>
#include <string>
#include <vector>

namespace xb {

class FieldPositions {
public:
    // "{0} ({1}-{2}%)": name, preferred position, defence at the spot.
    static constexpr const char* PLAYER_FORMAT = "{0} ({1}-{2}%)";
    // "{0} ({1} - Defense {2}%)" in the replacement list.
    static constexpr const char* REPLACEMENT_FORMAT = "{0} ({1} - Defense {2}%)";

    // The first lineup batter who plays `position`, or null.
    static std::shared_ptr<BaseballBatter> BatterAt(const BaseballTeam& team, const std::string& position);
    // Real defence rounded down to tens; the designated hitter's spot shows
    // his plain rating so rounded.
    static int SpotDefense(const BaseballBatter& batter, const std::string& position);
    static std::string CellLabel(const BaseballBatter& batter, const std::string& position);
    static std::string ReplacementLabel(const BaseballBatter& batter);

    // Up to two other batters who prefer the selected batter's spot: the nine
    // in batting order, then the healthy bench.
    static std::vector<std::shared_ptr<BaseballBatter>> Suggestions(const BaseballTeam& team,
                                                                    const BaseballBatter& selected);
    // The other lineup batters, suggestions left out, in batting order.
    static std::vector<std::shared_ptr<BaseballBatter>> Replacements(const BaseballTeam& team,
                                                                     const BaseballBatter& selected);

    // False, changing nothing, unless `selected` is of the nine and `other` is
    // another batter of the team; a bench batter takes `selected`'s place in
    // the batting order.
    static bool SwapPlayersPosition(BaseballTeam& team, const std::shared_ptr<BaseballBatter>& selected,
                                    const std::shared_ptr<BaseballBatter>& other);
    // Passes over the lineup in batting order: the first batter whose spot a
    // better-rated lineup batter prefers (the best of them, the earliest on
    // a tie; never a designated hitter by preference) gives it to him, and
    // the pass starts again. Bench batters are first brought in for the
    // positions nobody of the nine prefers. The number of changes made.
    static int OptimizeDefense(BaseballTeam& team);
};

} // namespace xb
