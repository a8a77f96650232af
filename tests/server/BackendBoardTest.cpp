// The board around a player on both stores: every player's window and place
// as a full sort of the board gives them, after ties and bests that move, and
// again from a second backend that reads the board afresh.

#include "BackendFixture.h"
#include "StoreFixture.h"

#include <algorithm>
#include <future>
#include <memory>

namespace xb::server::test {
namespace {

// Runs each test once for each store, named by the parameter. SetUp starts a new backend, so a
// board begins empty in each test.
class BackendBoardTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (GetParam() == "PostgreSQL") {
            const auto database = NewPostgresDatabase();
            // Skipping returns from SetUp before the backend is made, and GoogleTest then leaves
            // out the test body, which would use the null pointers.
            if (!database) GTEST_SKIP() << "PostgreSQL is not installed; scripts/setup.sh installs it";
            extra = {"--postgres", *database};
        }
        backend = std::make_unique<BackendProcess>(extra);
        client = std::make_unique<BackendClient>(backend->Port());
    }

    // Another backend process on the same store and keys.
    std::unique_ptr<BackendProcess> SecondBackend() const {
        // Starts from a copy of the first backend's arguments, so on PostgreSQL both use the same
        // database. The data folder is found next to the first one's log file.
        auto arguments = extra;
        arguments.push_back("--data");
        arguments.push_back((backend->LogFile().parent_path() / "data").string());
        return std::make_unique<BackendProcess>(arguments);
    }

    // Stays empty for SQLite, which needs no further argument.
    std::vector<std::string> extra;
    std::unique_ptr<BackendProcess> backend;
    std::unique_ptr<BackendClient> client;
};

struct BoardEntry {
    std::string playerId;
    int value;
    // When the best was reached, in post order.
    int reached;
};

// Keeps a simple model of the board beside the real one, sorts it in full and compares each
// player's window with the matching slice.
TEST_P(BackendBoardTest, EveryWindowMatchesTheSortedBoard) {
    // Five players start with 5, three with 3 and two with 7, so the order depends largely on who
    // reached a value first.
    const int firstValues[] = {3, 5, 5, 7, 3, 5, 9, 3, 7, 5, 1, 5};
    std::vector<Account> players;
    std::vector<BoardEntry> board;
    int posts = 0;
    // Each post a second after the last, so that the board's order is known.
    const auto post = [&](std::size_t player, const nlohmann::json& values) {
        ASSERT_EQ(client->Admin("/admin/clock", {{"advanceMs", 1000}}).status, 200);
        nlohmann::json statistics = nlohmann::json::array();
        int best = 0;
        for (const int value : values) {
            statistics.push_back({{"name", "most_hr_game"}, {"value", value}});
            best = std::max(best, value);
        }
        ASSERT_EQ(client->Post("/stats", {{"statistics", statistics}}, players[player].ticket).status, 200);
        ++posts;
        // Just a strictly higher value moves an entry, so repeating or missing a best keeps the
        // old time. A reached of -1 marks a player who has not posted yet.
        if (board[player].reached < 0 || best > board[player].value) board[player] = {players[player].playerId, best, posts};
    };
    for (std::size_t i = 0; i < std::size(firstValues); ++i) {
        char tag[8];
        // Six hexadecimal digits after the B fill the buffer exactly with the closing zero: player
        // 10 becomes B00000A.
        std::snprintf(tag, sizeof tag, "B%06zX", i);
        players.push_back(client->Player("board-" + std::to_string(i), tag));
        board.push_back({players.back().playerId, 0, -1});
        // Comes after both lists have grown, because post looks up the player and the entry by
        // this index.
        post(i, {firstValues[i]});
    }
    // Bests that move across the ties, one post of two values, and posts that beat no best.
    post(0, {9});
    // Player 4 rises from 3 to 4. On the next line player 10 goes from 1 to 5 and lands behind the
    // players who had 5 before him.
    post(4, {4});
    post(10, {5});
    post(1, {2, 6});
    post(2, {4});
    post(6, {8});

    auto sorted = board;
    std::sort(sorted.begin(), sorted.end(), [](const BoardEntry& a, const BoardEntry& b) {
        return a.value != b.value ? a.value > b.value : a.reached < b.reached;
    });
    const int size = static_cast<int>(sorted.size());
    const auto checkEveryWindow = [&](const BackendClient& reader) {
        // A window of one, an even and an odd size, and one larger than the board of 12.
        for (const int max : {1, 4, 5, 20}) {
            for (const auto& player : players) {
                SCOPED_TRACE("max " + std::to_string(max) + ", " + player.playerId);
                const auto reply =
                    reader.Get("/boards/most_hr_game/around-me?max=" + std::to_string(max), player.ticket);
                ASSERT_EQ(reply.status, 200);
                const int place = static_cast<int>(
                    std::find_if(sorted.begin(), sorted.end(),
                                 [&](const BoardEntry& e) { return e.playerId == player.playerId; }) -
                    sorted.begin());
                // The window is centred on the player and then pushed back inside the board. With
                // 12 entries and max 5, place 6 starts at 4, while place 11 would start at 9 and
                // is moved to 7. With max 20 the start is 0 and the reply holds all 12.
                const int first = std::max(0, std::min(place - max / 2, size - max));
                const auto& entries = reply.body["entries"];
                // Fatal, so that the loop below cannot index past the end of the sorted board.
                ASSERT_EQ(static_cast<int>(entries.size()), std::min(max, size));
                for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
                    EXPECT_EQ(entries[i]["position"], first + i);
                    EXPECT_EQ(entries[i]["playerId"], sorted[first + i].playerId);
                    EXPECT_EQ(entries[i]["value"], sorted[first + i].value);
                }
            }
        }
    };
    checkEveryWindow(*client);
    {
        SCOPED_TRACE("a second backend");
        const auto second = SecondBackend();
        // The players' tickets come from the first backend and are accepted by the second, which
        // shares its keys.
        checkEveryWindow(BackendClient(second->Port()));
    }
    // A player not on the board sees its top.
    const auto top = client->Get("/boards/most_hr_game/around-me?max=3", client->Login("newcomer").ticket);
    ASSERT_EQ(top.body["entries"].size(), 3u);
    EXPECT_EQ(top.body["entries"][0]["playerId"], sorted[0].playerId);
    // Positions count from zero, so the third entry has 2.
    EXPECT_EQ(top.body["entries"][2]["position"], 2);
}

// The racer starts below the steady player and passes him while 17 posts, from 20 to 100, run at
// the same time. Whatever order they are handled in, his best must end at 100 and he must count as
// one player ahead.
TEST_P(BackendBoardTest, PostsOfOnePlayerAtOnceMoveHisPlaceOnce) {
    const Account racer = client->Player("racer", "C000001");
    const Account steady = client->Player("steady", "C000002");
    const auto post = [this](const Account& player, int value) {
        return client->Post("/stats", {{"statistics", {{{"name", "pitcher_gamescore"}, {"value", value}}}}},
                            player.ticket)
            .status;
    };
    ASSERT_EQ(post(steady, 50), 200);
    ASSERT_EQ(post(racer, 10), 200);
    std::vector<std::future<int>> posts;
    for (int value = 20; value <= 100; value += 5)
        posts.push_back(std::async(std::launch::async, post, racer, value));
    // get() waits for its post, so the board is at rest when it is read below.
    for (auto& status : posts) EXPECT_EQ(status.get(), 200);

    const auto second = SecondBackend();
    const BackendClient secondClient(second->Port());
    // Asks the backend that handled the race and one that started after it, so both the running
    // state and the stored one are checked.
    for (const BackendClient* reader : std::initializer_list<const BackendClient*>{client.get(), &secondClient}) {
        const auto entries = reader->Get("/boards/pitcher_gamescore/around-me?max=5", steady.ticket).body["entries"];
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0]["playerId"], racer.playerId);
        EXPECT_EQ(entries[0]["value"], 100);
        EXPECT_EQ(entries[1]["position"], 1) << "the racer counted other than once";
    }
}

// The parameter doubles as the suffix of the test name, where GoogleTest allows letters, digits
// and underscores. "PostgreSQL" must stay as it is spelled in SetUp, or that run would use the
// default store.
INSTANTIATE_TEST_SUITE_P(Stores, BackendBoardTest, ::testing::Values("SQLite", "PostgreSQL"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace xb::server::test
