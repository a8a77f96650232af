#pragma once
// The hockey club. The shared standings rank it by season points.

#include "model/SportsTeam.h"

namespace xb {

class HockeyTeam : public SportsTeam {
public:
    // Throws std::invalid_argument for a record of another sport.
    double GetStandingsPoints(const SportsTeamStats& record) const override;
};

} // namespace xb
