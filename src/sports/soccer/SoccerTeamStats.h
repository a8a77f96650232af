#pragma once
// A soccer team's season record: draws count.

#include "model/SportsTeamStats.h"

namespace xb {

class SoccerTeamStats : public SportsTeamStats {
public:
    using SportsTeamStats::SportsTeamStats;

    // 3 per win and 1 per draw.
    int GetSeasonPoints() const;

    int Ties = 0;
};

} // namespace xb
