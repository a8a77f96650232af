/*
 * Exercises the services around the game through their HTTP routes: friends, events and news, file
 * uploads, the daily deal and the inventory. Each test logs in its own accounts on a fresh
 * backend, performs an action, and then repeats it or tries it from another account to show that
 * it takes effect once and for the right player. Stock and items are set up through admin calls,
 * since the tests need known starting amounts. The statuses tell the refusals apart: 400 for a
 * malformed request, 403 or 404 for something not the caller's, 409 for a step out of order.
 */
#include "BackendFixture.h"

#include <httplib.h>

namespace xb::server::test {
namespace {

TEST_F(BackendTest, AFriendIsAddedByDisplayNameAndRemovedByPlayerId) {
    const Account me = client.Player("me", "ABCDEF1");
    const Account friendly = client.Player("friend", "ABCDEF2");
    // The name is sent in lower case and must still find ABCDEF2.
    const auto added = client.Post("/friends/add", {{"displayName", "abcdef2"}}, me.ticket);
    ASSERT_EQ(added.status, 200) << added.body;
    // Adding the same friend again succeeds without a second entry, as the list size of one below
    // shows.
    EXPECT_EQ(client.Post("/friends/add", {{"displayName", "ABCDEF2"}}, me.ticket).status, 200) << "once is enough";
    const auto list = client.Get("/friends", me.ticket).body["friends"];
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["playerId"], friendly.playerId);
    EXPECT_EQ(list[0]["displayName"], "ABCDEF2");
    // Friendship goes one way: being added does not put the other player on one's own list.
    EXPECT_EQ(client.Get("/friends", friendly.ticket).body["friends"].size(), 0u);

    EXPECT_EQ(client.Post("/friends/add", {{"displayName", "ABCDEF1"}}, me.ticket).status, 400) << "not oneself";
    EXPECT_EQ(client.Post("/friends/add", {{"displayName", "ABCDEF9"}}, me.ticket).status, 404);
    ASSERT_EQ(client.Post("/friends/remove", {{"playerId", friendly.playerId}}, me.ticket).status, 200);
    EXPECT_EQ(client.Get("/friends", me.ticket).body["friends"].size(), 0u);
    // Removal, unlike adding, is not repeatable: with the entry gone the answer is 404.
    EXPECT_EQ(client.Post("/friends/remove", {{"playerId", friendly.playerId}}, me.ticket).status, 404);
}

TEST_F(BackendTest, EventsAreCheckedAndTheNewsComesNewestFirst) {
    const Account account = client.Login("events");
    EXPECT_EQ(client.Post("/events", {{"name", "EVENT_END_SEASON_KEEP"}}, account.ticket).status, 200);
    EXPECT_EQ(client.Post("/events", {{"name", "EVENT_GAME_GAME_END"}, {"body", {{"runs", 5}}}}, account.ticket).status,
              200);
    EXPECT_EQ(client.Post("/events", {{"name", "bad name"}}, account.ticket).status, 400);
    EXPECT_EQ(client.Post("/events", {{"name", "BIG"}, {"body", {{"text", std::string(9000, 'x')}}}}, account.ticket)
                  .status,
              400);
    // The braces {1, 2} build a JSON array, and an event's body has to be an object.
    EXPECT_EQ(client.Post("/events", {{"name", "LIST"}, {"body", {1, 2}}}, account.ticket).status, 400);

    const auto news = client.Get("/news?count=2", account.ticket).body["news"];
    ASSERT_EQ(news.size(), 2u);
    // Strictly greater, so two news items with the same time would fail here.
    EXPECT_GT(news[0]["timestampMs"].get<std::int64_t>(), news[1]["timestampMs"].get<std::int64_t>());
    EXPECT_FALSE(news[0]["title"].get<std::string>().empty());
    // Without a count all three items come back, so the two above were cut by count=2 and not by a
    // lack of news.
    EXPECT_EQ(client.Get("/news", account.ticket).body["news"].size(), 3u);
    EXPECT_EQ(client.Post("/push", {{"token", "a-device-token"}}, account.ticket).status, 200);
}

TEST_F(BackendTest, TheBugReportIsUploadedOnceForTheOwnEntity) {
    const Account account = client.Login("reporter");
    const Account other = client.Login("other");
    const nlohmann::json own = {{"fileName", "debug.vkn"}, {"entity", {{"id", account.entityId}, {"type", "title_player_account"}}}};
    // A file name that climbs out of its folder is refused when the upload is asked for, before
    // any address is handed out.
    EXPECT_EQ(client.Post("/files/start", {{"fileName", "../../etc/passwd"}}, account.ticket).status, 400);
    EXPECT_EQ(client.Post("/files/start", own, other.ticket).status, 403) << "another player's entity";
    // Finishing needs an upload first. The same 409 comes back further down, once the finished
    // upload has been used up.
    EXPECT_EQ(client.Post("/files/finish", own, account.ticket).status, 409) << "nothing uploaded yet";

    const auto start = client.Post("/files/start", own, account.ticket);
    ASSERT_EQ(start.status, 200) << start.body;
    const std::string url = start.body["uploadUrl"];
    const std::string prefix = "http://127.0.0.1:" + std::to_string(backend.Port());
    // rfind with position 0 matches only at the start, so this checks that the address begins with
    // this backend's own upload route.
    ASSERT_EQ(url.rfind(prefix + "/upload/", 0), 0u) << url;
    // Send takes a path and connects to the host itself, so the scheme, host and port are cut off.
    const std::string path = url.substr(prefix.size());
    const std::string snapshot = "U25hcHNob3Qgb2YgdGhlIGdhbWU=\n";
    // No ticket is sent: the address alone admits the upload, which is why it works only once.
    EXPECT_EQ(client.Send("PUT", path, snapshot, "application/octet-stream", {}).status, 200);
    EXPECT_EQ(client.Send("PUT", path, snapshot, "application/octet-stream", {}).status, 404) << "one shot";
    EXPECT_EQ(client.Post("/files/finish", own, account.ticket).status, 200);
    EXPECT_EQ(client.Post("/files/finish", own, account.ticket).status, 409);

    // Larger than the cap: refused, and the address stays unused.
    const auto next = client.Post("/files/start", {{"fileName", "debug.vkn"}}, account.ticket);
    const std::string nextPath = next.body["uploadUrl"].get<std::string>().substr(prefix.size());
    // 70,000 characters exceed the size limit, while the content itself would be plain text.
    EXPECT_EQ(client.Send("PUT", nextPath, std::string(70'000, 'A'), "text/plain", {}).status, 413);
    // The length of 7 is given because a plain literal would end at the null character and send
    // only "bin".
    EXPECT_EQ(client.Send("PUT", nextPath, std::string("bin\0ary", 7), "text/plain", {}).status, 400);
    // Both refusals above left the address open, so a proper upload to it still goes through.
    EXPECT_EQ(client.Send("PUT", nextPath, "QUJD", "text/plain", {}).status, 200);
}

TEST_F(BackendTest, TheDailyDealSellsWhileTheStockLasts) {
    const Account account = client.Login("buyer");
    // The stock is a string like all title data, and the purchases below count it down in place.
    ASSERT_EQ(client.Admin("/admin/title-data", {{"data", {{"my_player_daily_quantity", "2"}}}}).status, 200);
    const auto buy = [&] {
        return client.Post("/functions/onBuyMyPlayerDailyDeal", nlohmann::json::object(), account.ticket);
    };
    EXPECT_TRUE(buy().body["result"]["success"].get<bool>());
    EXPECT_TRUE(buy().body["result"]["success"].get<bool>());
    // Running out is reported inside the result, so callers must look at success and not only at
    // the HTTP status.
    EXPECT_FALSE(buy().body["result"]["success"].get<bool>());
    EXPECT_EQ(client.Get("/title/data", account.ticket).body["data"]["my_player_daily_quantity"], "0");
    // A function name the backend does not know is 404, even with a valid ticket.
    EXPECT_EQ(client.Post("/functions/grantEverything", nlohmann::json::object(), account.ticket).status, 404);
}

TEST_F(BackendTest, AnInventoryUseIsConsumedOnceAndOnlyByItsOwner) {
    const Account owner = client.Login("owner");
    const Account thief = client.Login("thief");
    const auto catalog = client.Get("/catalogs/Reward%20Items", owner.ticket);
    ASSERT_EQ(catalog.status, 200);
    // A set drops repeated classes, so the check is on which classes the catalog has, not on how
    // many items or in what order.
    std::set<std::string> classes;
    for (const auto& item : catalog.body["items"]) classes.insert(item["itemClass"].get<std::string>());
    EXPECT_EQ(classes, (std::set<std::string>{"training", "player", "blacktop"}));
    EXPECT_EQ(client.Get("/catalogs/Nothing", owner.ticket).status, 404);

    const auto granted = client.Admin(
        "/admin/grant", {{"playerId", owner.playerId}, {"catalog", "Reward Items"}, {"itemId", "training_pack_small"}});
    ASSERT_EQ(granted.status, 200) << granted.body;
    // The instance id names this one granted item; the item id in the catalog is shared by all
    // items of its kind.
    const std::string instance = granted.body["itemInstanceId"];
    const auto inventory = client.Get("/inventory", owner.ticket).body["items"];
    ASSERT_EQ(inventory.size(), 1u);
    EXPECT_EQ(inventory[0]["itemClass"], "training");
    EXPECT_EQ(client.Get("/inventory", thief.ticket).body["items"].size(), 0u);

    // Another player's item gets 404, the same answer as an item that does not exist, and the
    // attempt must not use it up, as the owner's call right after shows.
    EXPECT_EQ(client.Post("/inventory/consume", {{"itemInstanceId", instance}}, thief.ticket).status, 404);
    const auto used = client.Post("/inventory/consume", {{"itemInstanceId", instance}}, owner.ticket);
    ASSERT_EQ(used.status, 200);
    // The pack held a single use. At 0 it leaves the inventory, so consuming it again is 404.
    EXPECT_EQ(used.body["remainingUses"], 0);
    EXPECT_EQ(client.Post("/inventory/consume", {{"itemInstanceId", instance}}, owner.ticket).status, 404);
    EXPECT_EQ(client.Get("/inventory", owner.ticket).body["items"].size(), 0u);
}

} // namespace
} // namespace xb::server::test
