#pragma once
// The packaged existing players by catalogue entry (a city's name, or
// "Special" for the players the storyline can grant). The lists are shared:
// whoever hands a player to a team hands a copy of him.

#include "sports/baseball/BaseballRosters.h"

namespace xb {

class IPlayerCatalogue {
public:
    virtual ~IPlayerCatalogue() = default;
    virtual const BattersByCity& GetExistingBatters() = 0;
    virtual const PitchersByCity& GetExistingPitchers() = 0;
};

} // namespace xb
