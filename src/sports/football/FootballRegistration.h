#pragma once
// Football's registration for its game type: its keeper, and the maker of its
// players for the careers. It has no controller yet, so it is not playable.

namespace xb {

class SportRegistry;

void RegisterFootball(SportRegistry& registry);

} // namespace xb
