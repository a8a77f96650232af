#pragma once
// Basketball's line in the sport registry.

namespace xb {

class SportRegistry;

void RegisterBasketball(SportRegistry& registry);

} // namespace xb
