#pragma once
// A soccer team's season record: draws count.

#include "model/SportsTeamStats.h"

namespace xb {

class SoccerTeamStats : public SportsTeamStats {
public:
    using SportsTeamStats::SportsTeamStats;

    // A league ranked from soccer records holds this many teams per conference.
    static constexpr int TEAMS_PER_CONFERENCE = 20;

    // 3 per win and 1 per draw.
    int GetSeasonPoints() const;

    int Ties = 0;
};

} // namespace xb
