#pragma once
// Baseball's registration for its game type: its keeper, its part of the
// controller and its text engines.

namespace xb {

class SportRegistry;

void RegisterBaseball(SportRegistry& registry);

} // namespace xb
