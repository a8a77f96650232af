/*
 * Brings a database up to date in one write transaction, so a migration that fails undoes those
 * run before it and their records.
 */
#include "store/Schema.h"

namespace xb::server {
namespace {

constexpr const char* kMigrationsTable =
    "CREATE TABLE IF NOT EXISTS schema_migrations (version BIGINT PRIMARY KEY, name TEXT NOT NULL)";

// An empty table counts as version 0, so every migration numbered from 1 runs.
std::int64_t AppliedVersion(ITransaction& transaction) {
    const auto result = transaction.Execute("SELECT COALESCE(MAX(version), 0), COUNT(*) FROM schema_migrations");
    return result.rows.at(0).Integer(0);
}

void MigrateFrom(ITransaction& transaction, std::int64_t applied) {
    for (const auto& migration : Migrations()) {
        // Only the highest recorded version counts: at 3, a newly added migration 2 would be
        // skipped.
        if (migration.version <= applied) continue;
        transaction.ExecuteScript(migration.sql);
        transaction.Execute("INSERT INTO schema_migrations (version, name) VALUES ($1, $2)",
                            {migration.version, migration.name});
    }
}

} // namespace

void EnsureSchema(IStore& store) {
    store.Write([](ITransaction& transaction) {
        transaction.ExecuteScript(kMigrationsTable);
        MigrateFrom(transaction, AppliedVersion(transaction));
    });
}

} // namespace xb::server
