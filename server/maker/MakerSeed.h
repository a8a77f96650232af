#pragma once
// The maker server's own accounts: bots whose teams come from the core's
// league generation, spread over every league so that ranked games always
// find an opponent near the player's points, the practice tiers' tags of the
// title data among them. Seeding adds them to a store that has none.

#include "maker/MakerSettings.h"
#include "store/IStore.h"

namespace xb::server {

void SeedMaker(IStore& store, const MakerSettings& settings, std::int64_t nowMs);

} // namespace xb::server
