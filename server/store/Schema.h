#pragma once
// The database's shape is the numbered files of "migrations/" applied in
// order: a new database gets them all, an older one those it lacks. They are
// built into the program; "schema_migrations" records what ran.

#include "store/IStore.h"

#include <cstdint>
#include <string>
#include <vector>

namespace xb::server {

struct Migration {
    std::int64_t version;
    std::string name;
    std::string sql;
};

// In the order of their numbers.
const std::vector<Migration>& Migrations();

void EnsureSchema(IStore& store);

} // namespace xb::server
