#pragma once
// The hockey club. The shared standings rank it by season points.

#include "model/SportsTeam.h"

namespace xb {

class HockeyTeam : public SportsTeam {};

} // namespace xb
