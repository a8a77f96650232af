#include "StoreFixture.h"

#include "store/PostgresStore.h"
#include "store/SqliteStore.h"
#include "testing/ThrowawayPostgres.h"

namespace xb::server::test {
namespace {

constexpr int kConnections = 8;

testing::ThrowawayPostgres& Cluster() {
    static testing::ThrowawayPostgres cluster;
    return cluster;
}

} // namespace

std::vector<StoreKind> StoreKinds() {
    return {
        {"SQLite",
         [](const std::filesystem::path& folder) -> std::unique_ptr<IStore> {
             std::filesystem::create_directories(folder);
             return std::make_unique<SqliteStore>(folder / "store.sqlite", kConnections);
         }},
        {"PostgreSQL",
         [](const std::filesystem::path&) -> std::unique_ptr<IStore> {
             if (!testing::ThrowawayPostgres::FindBinaries()) return nullptr;
             return std::make_unique<PostgresStore>(Cluster().NewDatabase(), kConnections);
         }},
    };
}

std::string StoreKindName(const ::testing::TestParamInfo<StoreKind>& info) {
    return info.param.name;
}

} // namespace xb::server::test
