/*
 * Picks the store by whether a connection string is set and hands it out only after its schema is
 * in place.
 */
#include "store/OpenStore.h"

#include "store/PostgresStore.h"
#include "store/Schema.h"
#include "store/SqliteStore.h"

#include <filesystem>

namespace xb::server {

std::unique_ptr<IStore> OpenStore(const ServiceConfig& config, const std::string& fileName) {
    std::unique_ptr<IStore> store;
    if (!config.postgres.empty()) {
        store = std::make_unique<PostgresStore>(config.postgres, config.workers);
    } else {
        // SQLite creates a missing file but not its missing directories.
        std::filesystem::create_directories(config.data);
        store = std::make_unique<SqliteStore>(config.data / fileName, config.workers);
    }
    EnsureSchema(*store);
    return store;
}

} // namespace xb::server
