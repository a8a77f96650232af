#pragma once
// Soccer's line in the sports registry.

namespace xb {

class SportRegistry;

void RegisterSoccer(SportRegistry& registry);

} // namespace xb
