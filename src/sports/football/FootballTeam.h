#pragma once
// The football club. Its conferences hold 16 teams in the shared standings.

#include "model/SportsTeam.h"

namespace xb {

class FootballTeam : public SportsTeam {
public:
    static constexpr int TEAMS_PER_CONFERENCE = 16;

    int GetStandingsTeamsPerConference() const override { return TEAMS_PER_CONFERENCE; }
};

} // namespace xb
