/*
 * Runs one set of tests against SQLite and PostgreSQL, so both have to behave alike behind IStore.
 * SetUp makes an empty contract table in a fresh store, a test drives it through Write and Read
 * with lambdas that receive the transaction, and All reads the table back for the checks. The
 * cases cover values, rollback, reused connections, change counts, competing writers and the
 * schema. A lambda given to Write may run more than once before it commits, so whatever it changes
 * outside the transaction has to bear a repeat.
 */
#include "StoreFixture.h"

#include "store/Schema.h"

#include <functional>
#include <thread>
#include <utility>
#include <vector>

namespace xb::server::test {
namespace {

class StoreContract : public StoreTest {
protected:
    // The skip in StoreTest::SetUp returns from that function alone, so control comes back here
    // with a null store when the kind is not installed. The check keeps the table from being
    // created through a null pointer.
    void SetUp() override {
        StoreTest::SetUp();
        if (!store) return;
        store->Write([](ITransaction& t) {
            t.ExecuteScript("CREATE TABLE contract (id TEXT PRIMARY KEY, n BIGINT, t TEXT)");
        });
    }

    // Sorting by id gives the rows a fixed order whatever order they were inserted in, so tests
    // can name them by index. The rows are copied out through the captured vector because the
    // lambda's transaction ends with the Read.
    std::vector<SqlRow> All() {
        std::vector<SqlRow> rows;
        store->Read([&](ITransaction& t) { rows = t.Execute("SELECT id, n, t FROM contract ORDER BY id").rows; });
        return rows;
    }
};

TEST_P(StoreContract, ValuesComeBackAsTheyWentIn) {
    // Quotes, a statement end, a comment mark and non-ASCII letters would break or change the SQL
    // if the store pasted values into the text instead of binding them.
    const std::string awkward = "it's \"quoted\"; DROP TABLE contract; -- ünïcødé";
    store->Write([&](ITransaction& t) {
        // Parameters by number, reused and out of order.
        t.Execute("INSERT INTO contract (id, n, t) VALUES ($2, $1, $3)", {INT64_MAX, "max", awkward});
        // INT64_MIN and INT64_MAX are the ends of the BIGINT range, so a store that narrows
        // integers or passes them through a double fails here. The nullptr has to come back as an
        // empty optional, not as empty text.
        t.Execute("INSERT INTO contract (id, n, t) VALUES ($1, $2, $3)", {"min", INT64_MIN, nullptr});
        // $1 fills both id and t from one bound value, so two parameters serve three columns.
        t.Execute("INSERT INTO contract (id, n, t) VALUES ($1, $2, $1)", {"same", std::int64_t{0}});
    });
    const auto rows = All();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Text(0), "max");
    EXPECT_EQ(rows[0].Integer(1), INT64_MAX);
    EXPECT_EQ(rows[0].Text(2), awkward);
    EXPECT_EQ(rows[1].Integer(1), INT64_MIN);
    EXPECT_FALSE(rows[1][2].has_value());
    EXPECT_EQ(rows[2].Text(2), "same");
}

TEST_P(StoreContract, AFailedTransactionLeavesNothingBehind) {
    store->Write([](ITransaction& t) { t.Execute("INSERT INTO contract (id, n) VALUES ($1, $2)", {"a", 1}); });
    EXPECT_THROW(store->Write([](ITransaction& t) {
        // This insert is valid by itself; it is here to be undone when the next one repeats the
        // key \"a\". If rollback failed, the size check below would find two rows.
        t.Execute("INSERT INTO contract (id, n) VALUES ($1, $2)", {"b", 2});
        t.Execute("INSERT INTO contract (id, n) VALUES ($1, $2)", {"a", 3});
    }),
                 StoreConflict);
    EXPECT_THROW(store->Write([](ITransaction& t) {
        // The update succeeds before the handler throws, so n would read 99 if the store committed
        // on an exception. The exception also has to reach the caller with its own type.
        t.Execute("UPDATE contract SET n = 99");
        throw std::runtime_error("the handler refused");
    }),
                 std::runtime_error);
    const auto rows = All();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Integer(1), 1);
    EXPECT_THROW(store->Read([](ITransaction& t) { t.Execute("SELECT nothing FROM nowhere"); }), StoreError);
}

// Each way a transaction can end, then a read and a write right after it: a
// connection the store keeps and lends again starts each one afresh.
TEST_P(StoreContract, EveryEndOfATransactionLeavesItsConnectionReady) {
    store->Write([](ITransaction& t) { t.Execute("INSERT INTO contract (id, n) VALUES ($1, $2)", {"a", 1}); });
    // The lambdas capture by reference and run later in the loop, which works because the fixture
    // outlives this vector.
    const std::vector<std::pair<const char*, std::function<void()>>> ends = {
        {"a read of no statement", [&] { store->Read([](ITransaction&) {}); }},
        {"a write of no statement", [&] { store->Write([](ITransaction&) {}); }},
        {"a read whose first statement fails",
         [&] { store->Read([](ITransaction& t) { t.Execute("SELECT nothing FROM nowhere"); }); }},
        {"a write whose first statement conflicts",
         [&] {
             store->Write([](ITransaction& t) { t.Execute("INSERT INTO contract (id, n) VALUES ($1, $2)", {"a", 2}); });
         }},
        {"a read that throws after its statement",
         [&] {
             store->Read([](ITransaction& t) {
                 t.Execute("SELECT n FROM contract");
                 throw std::runtime_error("the handler refused");
             });
         }},
        {"a read of two statements",
         [&] {
             store->Read([](ITransaction& t) {
                 t.Execute("SELECT n FROM contract");
                 t.Execute("SELECT id FROM contract");
             });
         }},
    };
    std::int64_t n = 1;
    for (const auto& [name, end] : ends) {
        // Some of these ends throw and some do not. The exception is dropped because the check is
        // whether the next write and read work, not how the end reports itself.
        try {
            end();
        } catch (const std::exception&) {
        }
        // A new number for each round shows that this round's write landed: n goes from 2 after
        // the first end to 7 after the sixth, and a stale or lost write would leave the earlier
        // value.
        ++n;
        store->Write([n](ITransaction& t) { t.Execute("UPDATE contract SET n = $1 WHERE id = 'a'", {n}); });
        const auto rows = All();
        ASSERT_EQ(rows.size(), 1u) << name;
        EXPECT_EQ(rows[0].Integer(1), n) << name;
    }
}

TEST_P(StoreContract, ChangedCountsAndAConditionalUpsertKeepTheBest) {
    // Returns how many rows the upsert changed, which is how a caller learns whether its value was
    // taken.
    const auto post = [&](std::int64_t value) {
        std::int64_t changed = 0;
        store->Write([&](ITransaction& t) {
            changed = t.Execute("INSERT INTO contract (id, n) VALUES ($1, $2) ON CONFLICT (id) DO UPDATE "
                                "SET n = excluded.n WHERE excluded.n > contract.n",
                                {"best", value})
                          .changed;
        });
        return changed;
    };
    EXPECT_EQ(post(26), 1);
    // 20 is not above the stored 26, so the WHERE turns the update into nothing and the count is
    // 0. The 30 that follows passes and is what the table holds at the end.
    EXPECT_EQ(post(20), 0);
    EXPECT_EQ(post(30), 1);
    EXPECT_EQ(All()[0].Integer(1), 30);
    // Starting at -1 makes sure the 0 checked below came from the store and is not a leftover
    // initial value.
    std::int64_t deleted = -1;
    store->Write([&](ITransaction& t) { deleted = t.Execute("DELETE FROM contract WHERE id = $1", {"none"}).changed; });
    EXPECT_EQ(deleted, 0);
}

TEST_P(StoreContract, ConcurrentWritesLoseNoUpdate) {
    store->Write([](ITransaction& t) { t.Execute("INSERT INTO contract (id, n) VALUES ('counter', 0)"); });
    std::vector<std::thread> writers;
    // Sized before the threads start, so the reference each writer takes to its own slot stays
    // valid and no two threads write the same string.
    std::vector<std::string> failures(8);
    for (int w = 0; w < 8; ++w)
        writers.emplace_back([this, &failure = failures[w]] {
            try {
                for (int i = 0; i < 50; ++i)
                    store->Write([](ITransaction& t) {
                        // A check and its change in one transaction, as the routes make them.
                        const auto n =
                            t.Execute("SELECT n FROM contract WHERE id = 'counter'").rows.at(0).Integer(0);
                        // The AND n = $2 makes the update match no row if the counter moved since
                        // the select. The lambda does not look at the change count, so such a miss
                        // would show up as a total below 400.
                        t.Execute("UPDATE contract SET n = $1 WHERE id = 'counter' AND n = $2", {n + 1, n});
                    });
            } catch (const std::exception& e) {
                failure = e.what();
            }
        });
    // The joins come before the failures are read; without them the strings could still be
    // changing, and destroying a joinable thread ends the program.
    for (auto& writer : writers) writer.join();
    for (const auto& failure : failures)
        EXPECT_EQ(failure, "");
    // 8 writers times 50 increments each make 400.
    EXPECT_EQ(All().at(0).Integer(1), 400);
}

TEST_P(StoreContract, AWriteThatKeepsLosingToOtherWritersRunsAgainUntilItCommits) {
    if (GetParam().name != "PostgreSQL") GTEST_SKIP() << "SQLite's one writer collides with none";
    store->Write([](ITransaction& t) { t.Execute("INSERT INTO contract (id, n) VALUES ('counter', 0)"); });
    // More rounds in a row than a count of tries would allow, far fewer than its time does.
    constexpr int kLosses = 60;
    // Lives outside the transaction, so a rollback does not take it back and it counts the tries
    // that lost as well.
    int attempts = 0;
    store->Write([&](ITransaction& t) {
        const auto n = t.Execute("SELECT n FROM contract WHERE id = 'counter'").rows.at(0).Integer(0);
        // Another writer, on a connection of its own, moves the row after this one read it.
        if (++attempts <= kLosses)
            store->Write([](ITransaction& other) {
                other.Execute("UPDATE contract SET n = n + 1 WHERE id = 'counter'");
            });
        // n was read before the other writer's commit, so on the first 60 tries this write
        // conflicts and the lambda starts over with a new select. Try 61 has no rival: it reads
        // 60, the sum of the other writer's increments, and writes 61.
        t.Execute("UPDATE contract SET n = $1 WHERE id = 'counter'", {n + 1});
    });
    EXPECT_EQ(attempts, kLosses + 1);
    EXPECT_EQ(All().at(0).Integer(1), kLosses + 1);
}

TEST_P(StoreContract, TheSchemaIsMadeOnceAndKept) {
    // The first call builds the tables; the second, after a row was stored, must neither drop that
    // row nor record the migrations again.
    EnsureSchema(*store);
    store->Write([](ITransaction& t) {
        t.Execute("INSERT INTO title_data (data_key, value) VALUES ($1, $2)", {"kept", "yes"});
    });
    EnsureSchema(*store);
    store->Read([](ITransaction& t) {
        EXPECT_EQ(t.Execute("SELECT value FROM title_data").rows.at(0).Text(0), "yes");
        const auto versions = t.Execute("SELECT version FROM schema_migrations ORDER BY version").rows;
        // The sizes match only if each migration was recorded once. ASSERT also leaves the lambda
        // on a mismatch, before back() could be called on an empty list.
        ASSERT_EQ(versions.size(), Migrations().size());
        EXPECT_EQ(versions.back().Integer(0), Migrations().back().version);
    });
}

INSTANTIATE_TEST_SUITE_P(Stores, StoreContract, ::testing::ValuesIn(StoreKinds()), StoreKindName);

} // namespace
} // namespace xb::server::test
