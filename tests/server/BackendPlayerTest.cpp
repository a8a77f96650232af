/*
 * Checks what a player can store and see through the backend's HTTP routes: his own data, gamer
 * tag, read-only records, title data, statistics and leaderboards. Each test gets a fresh backend
 * from BackendTest, so the accounts, tags and scores of one test cannot disturb another. Most
 * tests log in, write through the client and read the result back, while admin calls stand in for
 * changes the player cannot make himself. Where time matters, the backend's clock is moved instead
 * of waiting.
 */
#include "BackendFixture.h"

#include "backend/BackendSeed.h"

namespace xb::server::test {
namespace {

TEST_F(BackendTest, PlayerDataIsWrittenAndReadByKey) {
    const Account account = client.Login("data");
    ASSERT_EQ(client.Put("/player/data", {{"data", {{"teamName", "Hawks"}, {"teamCity", "Harbor"}}}}, account.ticket)
                  .status,
              200);
    // Only teamName is sent this time, and teamCity must survive: a write merges by key and does
    // not replace the whole record.
    ASSERT_EQ(client.Put("/player/data", {{"data", {{"teamName", "Herons"}}}}, account.ticket).status, 200);
    const auto all = client.Get("/player/data", account.ticket);
    // The parentheses around the braced JSON are needed, because the preprocessor would otherwise
    // split the macro's arguments at the commas inside the braces.
    EXPECT_EQ(all.body["data"], (nlohmann::json{{"teamName", "Herons"}, {"teamCity", "Harbor"}}));
    EXPECT_EQ(client.Get("/player/data?keys=teamCity", account.ticket).body["data"],
              (nlohmann::json{{"teamCity", "Harbor"}}));
    // A player who has written nothing gets an empty object, not null and not the first player's
    // data.
    EXPECT_EQ(client.Get("/player/data", client.Login("someone else").ticket).body["data"], nlohmann::json::object());

    // One fault in each body: a key with a space and an exclamation mark, a value that is not a
    // string, a string of 10,001 characters, a line break inside a value, and no keys at all.
    const nlohmann::json refused[] = {
        {{"data", {{"bad key!", "x"}}}},
        {{"data", {{"teamName", 12}}}},
        {{"data", {{"teamName", std::string(10'001, 'x')}}}},
        {{"data", {{"teamName", "line\nbreak"}}}},
        {{"data", nlohmann::json::object()}},
    };
    for (const auto& body : refused) EXPECT_EQ(client.Put("/player/data", body, account.ticket).status, 400) << body;
}

TEST_F(BackendTest, TheDisplayNameIsAGamerTagSetOnceAndUnique) {
    const Account first = client.Login("first");
    const Account second = client.Login("second");
    // The name is trimmed and put in upper case before it is stored, so " c0ffee1 " comes back as
    // "C0FFEE1".
    const auto named = client.Put("/player/display-name", {{"displayName", " c0ffee1 "}}, first.ticket);
    ASSERT_EQ(named.status, 200);
    EXPECT_EQ(named.body["displayName"], "C0FFEE1");
    // Sending the same tag again succeeds, so a client may repeat the call. A different tag, or
    // one held by someone else, is a conflict.
    EXPECT_EQ(client.Put("/player/display-name", {{"displayName", "C0FFEE1"}}, first.ticket).status, 200);
    EXPECT_EQ(client.Put("/player/display-name", {{"displayName", "C0FFEE2"}}, first.ticket).status, 409);
    EXPECT_EQ(client.Put("/player/display-name", {{"displayName", "C0FFEE1"}}, second.ticket).status, 409);
    // A tag is seven hexadecimal digits. These fail by being one short, one long, holding a G, and
    // being markup; the answer is 400 because the form is wrong, not 409 as for a tag that is
    // taken.
    for (const char* bad : {"C0FFEE", "C0FFEE12", "G0FFEE1", "<b>hi</b>"})
        EXPECT_EQ(client.Put("/player/display-name", {{"displayName", bad}}, second.ticket).status, 400) << bad;
}

TEST_F(BackendTest, TheGamerTagRecordsHoldOnlyTheBoundTag) {
    const Account first = client.Player("first", "AAAAAA1");
    const Account second = client.Login("second");
    // Written before the display name: the record binds the tag.
    ASSERT_EQ(client.Put("/player/data", {{"data", {{"Gamertag", "bbbbbb2"}}}}, second.ticket).status, 200);
    // The record gets the same upper-case form as a display name, and with it the tag is bound,
    // which is why the next request for BBBBBB3 conflicts.
    EXPECT_EQ(client.Get("/player/data", second.ticket).body["data"]["Gamertag"], "BBBBBB2");
    EXPECT_EQ(client.Put("/player/display-name", {{"displayName", "BBBBBB3"}}, second.ticket).status, 409);
    // Another player's tag, or another tag of one's own, is refused.
    EXPECT_EQ(client.Put("/player/data", {{"data", {{"gamerTag", "AAAAAA1"}}}}, second.ticket).status, 409);
    // AAAAAA9 belongs to nobody; it is refused because this player already holds AAAAAA1.
    EXPECT_EQ(client.Put("/player/data", {{"data", {{"gamerTag", "AAAAAA9"}}}}, first.ticket).status, 409);
    EXPECT_EQ(client.Put("/player/data", {{"data", {{"gamerTag", "not a tag"}}}}, first.ticket).status, 400);
    // The player's own tag is accepted in any case and stored as AAAAAA1. The key is spelled
    // differently from the Gamertag used above, and both spellings follow the tag rules.
    EXPECT_EQ(client.Put("/player/data", {{"data", {{"gamerTag", "aaaaaa1"}}}}, first.ticket).status, 200);
    EXPECT_EQ(client.Get("/player/data", first.ticket).body["data"]["gamerTag"], "AAAAAA1");
}

TEST_F(BackendTest, ReadOnlyDataIsWrittenByTheServiceAlone) {
    const Account account = client.Login("flagged");
    EXPECT_EQ(client.Get("/player/readonly", account.ticket).body["data"], nlohmann::json::object());
    // The admin route names the player by id in the body, since no ticket is sent with it.
    ASSERT_EQ(client.Admin("/admin/readonly-data", {{"playerId", account.playerId}, {"data", {{"cheater", "true"}}}})
                  .status,
              200);
    EXPECT_EQ(client.Get("/player/readonly", account.ticket).body["data"], (nlohmann::json{{"cheater", "true"}}));
    // The player's own writes land in his own data, never in the read-only records.
    client.Put("/player/data", {{"data", {{"cheater", "false"}}}}, account.ticket);
    EXPECT_EQ(client.Get("/player/readonly", account.ticket).body["data"]["cheater"], "true");
}

TEST_F(BackendTest, TheSeededTitleDataComesBackWhole) {
    const auto reply = client.Get("/title/data", client.Login("reader").ticket);
    ASSERT_EQ(reply.status, 200);
    const auto seed = nlohmann::json::parse(BackendSeedJson()).at("titleData");
    // Equal sizes together with the loop below rule out extra keys as well as missing ones. The
    // assertion is fatal because the comparison means little once the sizes differ.
    ASSERT_EQ(reply.body["data"].size(), seed.size());
    for (const auto& [key, value] : seed.items()) {
        // The live event is served with a computed end and id, so it cannot equal its seed; the
        // test of the daily event covers it.
        if (key == "mp_live_event") continue;
        // Title data is served as strings. A seed value that is already a string must come back as
        // it is, and any other as its compact JSON text, so a number 120 would be "120".
        EXPECT_EQ(reply.body["data"][key], value.is_string() ? value.get<std::string>() : value.dump()) << key;
    }
    for (const char* key : {"mp_elo_ranks", "mp_ranks", "mp_live_event", "mp_contest_rewards", "mp_tower_rewards",
                            "mp_tower_bonus_price_0", "mp_guild_creation_price", "mp_guild_edit_price",
                            "mp_practice_bronze", "mp_practice_silver", "mp_practice_gold", "mp_practice_platinium",
                            "my_player_daily_deal", "my_player_daily_quantity"})
        EXPECT_TRUE(reply.body["data"].contains(key)) << key;
    // The event is JSON inside a JSON string, hence the second parse.
    const auto event = nlohmann::json::parse(reply.body["data"]["mp_live_event"].get<std::string>());
    for (const char* member : {"Id", "Name", "Description", "RewardLabel", "PointsLabel", "Color", "MaxEnergy",
                               "Modifiers", "endDateTs", "WinPointsBonus", "LossPointsBonus", "RunsPointsFactor",
                               "ShutoutBonus", "TenRunsBonus", "HasSides", "SidesLabel"})
        EXPECT_TRUE(event.contains(member)) << member;
}

// Tuesday 2027-01-05 12:00 UTC, and its coming midnight.
constexpr std::int64_t kDailyNoonMs = 1'799'150'400'000;
// Twelve hours after noon: 1'799'150'400'000 + 43'200'000.
constexpr std::int64_t kDailyMidnightMs = 1'799'193'600'000;

TEST_F(BackendTest, TheSeededDailyEventEndsAtTheComingMidnightAndStartsAgainEachDay) {
    // Tickets last a day: the clock is set before the login and moved within the day after.
    ASSERT_EQ(client.Admin("/admin/clock", {{"nowMs", kDailyNoonMs}}).status, 200);
    const Account account = client.Login("reader");
    // Fetches afresh on each call, so that it sees the clock and the title data as they are at
    // that moment.
    const auto event = [&] {
        return nlohmann::json::parse(
            client.Get("/title/data", account.ticket).body["data"]["mp_live_event"].get<std::string>());
    };
    const auto seeded = nlohmann::json::parse(BackendSeedJson()).at("titleData").at("mp_live_event");
    const auto today = event();
    // The event's end is in seconds while the clock is in milliseconds: 1'799'193'600'000 / 1000 =
    // 1'799'193'600.
    EXPECT_EQ(today["endDateTs"], kDailyMidnightMs / 1000);
    EXPECT_EQ(today["Name"], seeded["Name"]);
    // Twelve hours from noon lands exactly on midnight. The event must already be the next day's
    // then, ending at 1'799'193'600 + 86'400 = 1'799'280'000.
    ASSERT_EQ(client.Admin("/admin/clock", {{"advanceMs", 12LL * 60 * 60 * 1000}}).status, 200);
    const auto tomorrow = event();
    EXPECT_EQ(tomorrow["endDateTs"], kDailyMidnightMs / 1000 + 24 * 60 * 60);
    EXPECT_NE(tomorrow["Id"], today["Id"]) << "each day's points start afresh";

    // An event published with its own end keeps it.
    auto fixed = seeded;
    // An end one hour past midnight is one the daily rule would not produce, so getting it back
    // shows that the published value was kept. The id stays the seeded one as well.
    fixed["endDateTs"] = kDailyMidnightMs / 1000 + 3600;
    ASSERT_EQ(client.Admin("/admin/title-data", {{"data", {{"mp_live_event", fixed.dump()}}}}).status, 200);
    EXPECT_EQ(event()["endDateTs"], fixed["endDateTs"]);
    EXPECT_EQ(event()["Id"], seeded["Id"]);
}

TEST_F(BackendTest, AnAdminChangeOfTheTitleDataIsServedAtOnce) {
    const Account account = client.Login("reader");
    // Read once before the change, so that a reply kept from this call would show up as a stale
    // price below.
    client.Get("/title/data", account.ticket);
    ASSERT_EQ(client.Admin("/admin/title-data", {{"data", {{"mp_guild_edit_price", "120"}}}}).status, 200);
    EXPECT_EQ(client.Get("/title/data", account.ticket).body["data"]["mp_guild_edit_price"], "120");
}

TEST_F(BackendTest, StatisticsKeepEachPlayersBest) {
    const Account account = client.Player("slugger", "5106E41");
    const auto post = [&](const char* name, int value) {
        return client.Post("/stats", {{"statistics", {{{"name", name}, {"value", value}}}}}, account.ticket).status;
    };
    ASSERT_EQ(post("most_points_game", 26), 200);
    // A lower score is accepted with 200 but must not replace the 26 on the board.
    ASSERT_EQ(post("most_points_game", 20), 200);
    const auto board = client.Get("/boards/most_points_game/around-me", account.ticket);
    ASSERT_EQ(board.body["entries"].size(), 1u);
    EXPECT_EQ(board.body["entries"][0]["value"], 26);
    EXPECT_EQ(board.body["entries"][0]["displayName"], "5106E41");

    // Pairs around the limits: 26 was accepted above and 27 is refused, 12 passes and 13 does not,
    // 108 passes and 109 does not. A negative value is refused, and liveEventPoints is refused
    // here as a statistic and below as a board.
    const struct {
        const char* name;
        int value;
        int status;
    } cases[] = {{"most_points_game", 27, 400}, {"most_hr_game", 12, 200},     {"most_hr_game", 13, 400},
                 {"pitcher_gamescore", 108, 200}, {"pitcher_gamescore", 109, 400}, {"season_score_hard", 1500, 200},
                 {"season_score", 1501, 400},     {"season_score_college", 900, 200}, {"most_hr_game", -1, 400},
                 {"liveEventPoints", 5, 400}};
    for (const auto& c : cases) EXPECT_EQ(post(c.name, c.value), c.status) << c.name << " " << c.value;
    EXPECT_EQ(client.Get("/boards/liveEventPoints/around-me", account.ticket).status, 400);
}

TEST_F(BackendTest, TheBoardShowsTheEntriesAroundThePlayer) {
    std::vector<Account> players;
    for (int i = 0; i < 30; ++i) {
        char tag[8];
        // One letter and six hexadecimal digits make a valid tag, so 10 gives "A00000A". With the
        // closing null that fills the eight characters exactly.
        std::snprintf(tag, sizeof tag, "A%06X", i);
        players.push_back(client.Player("player-" + std::to_string(i), tag));
        // Scores run from 100 to 129, so player i stands at position 29 - i and no two players
        // tie.
        client.Post("/stats", {{"statistics", {{{"name", "season_score"}, {"value", 100 + i}}}}}, players.back().ticket);
    }
    // Player 5 has the 25th best score (position 24); ten on each side.
    const auto board = client.Get("/boards/season_score/around-me?max=20", players[5].ticket);
    const auto& entries = board.body["entries"];
    ASSERT_EQ(entries.size(), 20u);
    // Only five players rank below position 24, so the window of twenty ends at the last position,
    // 29, and reaches up to 10. The score there is 129 - 10 = 119, and player 5 is at index 24 -
    // 10 = 14.
    EXPECT_EQ(entries[0]["position"], 10);
    EXPECT_EQ(entries[0]["value"], 119);
    EXPECT_EQ(entries[14]["playerId"], players[5].playerId);
    EXPECT_EQ(entries[14]["position"], 24);
    // The best player is at the top, ranked 0.
    const auto top = client.Get("/boards/season_score/around-me?max=5", players[29].ticket).body["entries"];
    EXPECT_EQ(top[0]["position"], 0);
    EXPECT_EQ(top[0]["playerId"], players[29].playerId);
    // Twenty entries were served above; asking for 21 is refused and not cut down to twenty.
    EXPECT_EQ(client.Get("/boards/season_score/around-me?max=21", players[5].ticket).status, 400);
}

} // namespace
} // namespace xb::server::test
