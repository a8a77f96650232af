#include "StoreFixture.h"

#include "store/Schema.h"

#include <regex>

namespace xb::server::test {
namespace {

// Every table's columns with their types and constraints, and every index.
std::vector<std::string> Shape(IStore& store) {
    std::vector<std::string> shape;
    store.Read([&](ITransaction& t) {
        if (store.Kind() == "sqlite") {
            const auto tables = t.Execute(
                "SELECT name, type FROM sqlite_master WHERE name NOT LIKE 'sqlite_%' ORDER BY type, name");
            for (const auto& table : tables.rows) {
                shape.push_back(table.Text(1) + " " + table.Text(0));
                if (table.Text(1) != "table") continue;
                for (const auto& column : t.Execute("SELECT name, type, \"notnull\", pk, dflt_value FROM "
                                                    "pragma_table_info($1) ORDER BY cid",
                                                    {table.Text(0)})
                                              .rows)
                    shape.push_back(table.Text(0) + "." + column.Text(0) + " " + column.Text(1) + " " +
                                    column.Text(2) + " " + column.Text(3) + " " + column.Text(4));
            }
        } else {
            for (const auto& column : t.Execute(
                     "SELECT table_name, column_name, data_type, is_nullable, COALESCE(column_default, '') "
                     "FROM information_schema.columns WHERE table_schema = 'public' ORDER BY table_name, "
                     "ordinal_position")
                                          .rows)
                shape.push_back(column.Text(0) + "." + column.Text(1) + " " + column.Text(2) + " " +
                                column.Text(3) + " " + column.Text(4));
            for (const auto& index :
                 t.Execute("SELECT indexname, indexdef FROM pg_indexes WHERE schemaname = 'public' ORDER BY indexname")
                     .rows)
                shape.push_back(index.Text(0) + " " + index.Text(1));
        }
    });
    return shape;
}

class SchemaBuild : public StoreTest {};

// A database an older service left, at every version, is brought to the shape
// of a new one, and opening it again changes nothing.
TEST_P(SchemaBuild, MigrationsBringEveryOlderVersionToTheNewShape) {
    auto fresh = GetParam().open(folder.Path() / "fresh");
    EnsureSchema(*fresh);
    const auto expected = Shape(*fresh);
    EXPECT_GT(expected.size(), 20u);
    for (std::size_t applied = 0; applied < Migrations().size(); ++applied) {
        auto older = GetParam().open(folder.Path() / ("v" + std::to_string(applied)));
        older->Write([&](ITransaction& t) {
            t.ExecuteScript("CREATE TABLE schema_migrations (version BIGINT PRIMARY KEY, name TEXT NOT NULL)");
            for (std::size_t i = 0; i < applied; ++i) {
                t.ExecuteScript(Migrations()[i].sql);
                t.Execute("INSERT INTO schema_migrations (version, name) VALUES ($1, $2)",
                          {Migrations()[i].version, Migrations()[i].name});
            }
        });
        EnsureSchema(*older);
        EXPECT_EQ(Shape(*older), expected) << "from version " << applied;
        EnsureSchema(*older);
        EXPECT_EQ(Shape(*older), expected) << "opened again, from version " << applied;
    }
}

TEST(MigrationFiles, AreNumberedFromOneWithoutGaps) {
    const std::regex name("[0-9]{3}-[a-z0-9-]+");
    std::int64_t expected = 1;
    for (const auto& migration : Migrations()) {
        EXPECT_EQ(migration.version, expected++) << migration.name;
        EXPECT_TRUE(std::regex_match(migration.name, name)) << migration.name;
    }
    EXPECT_GT(expected, 1);
}

INSTANTIATE_TEST_SUITE_P(Stores, SchemaBuild, ::testing::ValuesIn(StoreKinds()), StoreKindName);

} // namespace
} // namespace xb::server::test
