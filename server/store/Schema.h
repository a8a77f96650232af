#pragma once
// The database's shape: "schema.sql" builds a new database whole, and the
// numbered files of "migrations/" bring an older one up to date, in order.
// Both are built into the program; "schema_migrations" records what ran.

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

const std::string& SchemaSql();
// In the order of their numbers.
const std::vector<Migration>& Migrations();

// A new database gets the schema, an older one the migrations it lacks.
void EnsureSchema(IStore& store);
// Only the migrations, from nothing; what the migrations test compares.
void ApplyMigrations(IStore& store);

} // namespace xb::server
