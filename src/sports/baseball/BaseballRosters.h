#pragma once
// The real players of the league's cities, as a roster document lists them: a
// JSON object from city name to the list of that city's batters (or pitchers).
// An entry is a player in the players' JSON form (BaseballTeamJson.h): a field
// it leaves out keeps a new player's value, and out-of-range values are
// brought back into range. Teams take copies of these players, so the lists
// themselves never change.

#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballTeamJson.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace xb {

using BattersByCity = std::map<std::string, std::vector<std::shared_ptr<BaseballBatter>>>;
using PitchersByCity = std::map<std::string, std::vector<std::shared_ptr<BaseballPitcher>>>;

class BaseballRosters {
public:
    // An independent copy: nothing, not even a contract, is shared with the original.
    static std::shared_ptr<BaseballBatter> Copy(const BaseballBatter& batter);
    static std::shared_ptr<BaseballPitcher> Copy(const BaseballPitcher& pitcher);
};

} // namespace xb
