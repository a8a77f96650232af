// What one account can pile up on the backend: its analytics events stop at
// their cap and age out, and its writes are rate-limited, never another's.

#include "BackendFixture.h"
#include "store/SqliteStore.h"

namespace xb::server::test {
namespace {

constexpr std::int64_t kLimitMinuteMs = 60'000;
constexpr std::int64_t kLimitDayMs = 24 * 60 * kLimitMinuteMs;

// Starts its own backend with low limits, so that a handful of requests reaches them. Counting
// goes straight to the database because the event route's status does not tell how many events are
// kept.
class BackendLimitsTest : public ::testing::Test {
protected:
    // The stored events of each player, read from the backend's own file.
    std::int64_t StoredEvents(const Account& account) const {
        // This is a second connection to the file the running backend is using, opened only for
        // the length of the count.
        SqliteStore store(backend.Folder() / "data" / "backend.sqlite", 1);
        std::int64_t count = 0;
        store.Read([&](ITransaction& transaction) {
            count = transaction.Execute("SELECT COUNT(*) FROM player_events WHERE player_id = $1",
                                        {account.playerId})
                        .rows.at(0)
                        .Integer(0);
        });
        return count;
    }
    int PostEvent(const Account& account, int n) const {
        return client.Post("/events", {{"name", "EVENT_" + std::to_string(n)}}, account.ticket).status;
    }
    void AdvanceClock(std::int64_t byMs) const {
        EXPECT_EQ(client.Admin("/admin/clock", {{"advanceMs", byMs}}).status, 200);
    }

    // Five events kept, eight events a minute, and twelve writes a minute with a burst of twelve:
    // the numbers in the tests below follow from these. The backend must stay declared before the
    // client, which reads its port.
    BackendProcess backend{{"--events-per-account", "5", "--events-per-minute", "8", "--account-writes-per-minute",
                            "12", "--account-write-burst", "12"}};
    BackendClient client{backend.Port()};
};

TEST_F(BackendLimitsTest, AnAccountsEventsStopAtTheirCapAndAgeOut) {
    const Account busy = client.Login("busy");
    const Account quiet = client.Login("quiet");
    ASSERT_EQ(PostEvent(quiet, 0), 200);
    // All eight fit the minute's allowance, yet only five stay stored, so the cap drops events
    // without refusing the request.
    for (int n = 0; n < 8; ++n) EXPECT_EQ(PostEvent(busy, n), 200) << n;
    EXPECT_EQ(StoredEvents(busy), 5);
    EXPECT_EQ(StoredEvents(quiet), 1) << "another account's events are its own";

    EXPECT_EQ(PostEvent(busy, 8), 429) << "past the minute's events";
    // Moving the backend's clock refills the allowance without the test having to wait a minute.
    AdvanceClock(kLimitMinuteMs);
    EXPECT_EQ(PostEvent(busy, 9), 200);

    AdvanceClock(31 * kLimitDayMs);
    // The old ticket expired with the month.
    const Account back = client.Login("busy");
    // The count of 1 below is this event alone, so the older ones had to go by the time it was
    // stored.
    EXPECT_EQ(PostEvent(back, 10), 200);
    EXPECT_EQ(StoredEvents(back), 1) << "the month-old events were pruned";
}

TEST_F(BackendLimitsTest, AnAccountsWritesAreRateLimitedAndNoOtherAccounts) {
    const Account busy = client.Login("busy");
    const Account quiet = client.Login("quiet");
    // Each case is a different write route, run against the same two accounts, so what one case
    // spends carries over to the next.
    const struct {
        const char* name;
        std::function<int(const Account&)> write;
    } writes[] = {
        {"PUT player/data",
         [this](const Account& account) {
             return client.Put("/player/data", {{"data", {{"note", "x"}}}}, account.ticket).status;
         }},
        {"POST stats",
         [this](const Account& account) {
             return client.Post("/stats", {{"statistics", {{{"name", "season_score"}, {"value", 3}}}}}, account.ticket)
                 .status;
         }},
        {"POST push",
         [this](const Account& account) { return client.Post("/push", {{"token", "t"}}, account.ticket).status; }},
    };
    for (const auto& write : writes) {
        SCOPED_TRACE(write.name);
        // The burst spent in this case's writes, or in the last case's.
        int status = 200;
        // Thirteen tries are one more than the burst of twelve, and the loop stops at the first
        // refusal. In later cases the refill check has already spent one write, so the refusal may
        // come sooner.
        for (int n = 0; n < 13 && status == 200; ++n) status = write.write(busy);
        EXPECT_EQ(status, 429);
        // The quiet account writes once per case, far below its own allowance, so a refusal here
        // would mean that the two accounts share one.
        EXPECT_EQ(write.write(quiet), 200);
        EXPECT_EQ(client.Get("/player/data", busy.ticket).status, 200) << "reads are not limited";
        AdvanceClock(kLimitMinuteMs);
        EXPECT_EQ(write.write(busy), 200) << "the minute refilled the writes";
    }
}

} // namespace
} // namespace xb::server::test
