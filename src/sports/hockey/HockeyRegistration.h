#pragma once
// Hockey's registration for its game type: its keeper, reached by the hub's
// restart, and the folder of its own catalogues. It has no controller yet, so
// it is not playable.

namespace xb {

class SportRegistry;

void RegisterHockey(SportRegistry& registry);

} // namespace xb
