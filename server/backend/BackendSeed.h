#pragma once
// The backend's own content, built into the program: the title data, the
// reward catalogue and the first news. Seeding adds what a store lacks and
// keeps what it holds, so a value changed since is not put back.

#include "store/IStore.h"

#include <string>

namespace xb::server {

// The text of content/backend-seed.json.
const std::string& BackendSeedJson();
void SeedBackend(IStore& store);

} // namespace xb::server
