#pragma once
// The football club. Its conferences hold 16 teams in the shared standings.

#include "model/SportsTeam.h"

namespace xb {

class FootballTeam : public SportsTeam {};

} // namespace xb
