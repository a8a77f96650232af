#pragma once
// The soccer club. The shared standings rank it by season points.

#include "model/SportsTeam.h"

namespace xb {

class SoccerTeam : public SportsTeam {};

} // namespace xb
