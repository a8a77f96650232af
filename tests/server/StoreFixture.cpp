/*
 * Supplies the store kinds the tests run on. Each kind carries a function that opens an empty
 * store: SQLite makes a file in the test's folder, while PostgreSQL takes a new database from one
 * cluster that is started on first use and shared by later tests.
 */
#include "StoreFixture.h"

#include "store/PostgresStore.h"
#include "store/SqliteStore.h"
#include "testing/ThrowawayPostgres.h"

namespace xb::server::test {
namespace {

constexpr int kConnections = 8;

// A function-local static is built on the first call, so a run that asks for no PostgreSQL
// database creates no cluster.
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
             const auto database = NewPostgresDatabase();
             // The null pointer tells StoreTest::SetUp to skip the test.
             if (!database) return nullptr;
             return std::make_unique<PostgresStore>(*database, kConnections);
         }},
    };
}

std::optional<std::string> NewPostgresDatabase() {
    // Checked before Cluster() is touched, so a machine without the binaries does not build one.
    if (!testing::ThrowawayPostgres::FindBinaries()) return std::nullopt;
    return Cluster().NewDatabase();
}

std::string StoreKindName(const ::testing::TestParamInfo<StoreKind>& info) {
    return info.param.name;
}

} // namespace xb::server::test
