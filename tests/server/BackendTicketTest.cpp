/*
 * Checks who gets past the backend's three kinds of credentials: the player's ticket, the server
 * key and the admin key. A table lists the routes that need a ticket, and Call sends any of them
 * with a chosen ticket or none, so one loop can try every route with every bad ticket. The
 * remaining tests do the same for the ticket validation route and the admin routes. Expiry is
 * reached by moving the backend's clock, which stays moved for the rest of the test.
 */
#include "BackendFixture.h"

namespace xb::server::test {
namespace {

// One request of the table. A null body, written {} in the table, means that nothing is sent,
// while an empty JSON object is sent as "{}".
struct Route {
    const char* method;
    const char* path;
    nlohmann::json body;
};

// Every route that takes the player from the ticket, with a body it would take.
const std::vector<Route>& TicketRoutes() {
    // Built on the first call and shared afterwards. A new route that takes a ticket must be added
    // here by hand to be covered.
    static const std::vector<Route> routes = {
        {"GET", "/player/data", {}},
        {"PUT", "/player/data", {{"data", {{"teamName", "Harbor Hawks"}}}}},
        {"GET", "/player/readonly", {}},
        {"PUT", "/player/display-name", {{"displayName", "C0FFEE1"}}},
        {"PUT", "/player/avatar", {{"avatarUrl", "Harbor:/:Hawks:/:#123456:/:hawk"}}},
        {"GET", "/title/data", {}},
        {"POST", "/account/contact", {{"email", "coach@example.org"}}},
        {"POST", "/account/credentials", {{"username", "C0FFEE1"}, {"email", "c@example.org"}, {"password", "secret1"}}},
        {"GET", "/account/info", {}},
        {"POST", "/stats", {{"statistics", {{{"name", "most_hr_game"}, {"value", 3}}}}}},
        {"GET", "/boards/most_hr_game/around-me", {}},
        {"POST", "/events", {{"name", "EVENT_GAME_GAME_END"}, {"body", {{"runs", 4}}}}},
        {"GET", "/news", {}},
        {"GET", "/friends", {}},
        {"POST", "/friends/add", {{"displayName", "C0FFEE1"}}},
        {"POST", "/friends/remove", {{"playerId", "0000000000000000"}}},
        {"POST", "/files/start", {{"fileName", "debug.vkn"}}},
        {"POST", "/files/finish", {{"fileName", "debug.vkn"}}},
        {"POST", "/functions/onBuyMyPlayerDailyDeal", nlohmann::json::object()},
        {"GET", "/catalogs/Reward%20Items", {}},
        {"GET", "/inventory", {}},
        {"POST", "/inventory/consume", {{"itemInstanceId", "0000000000000000"}}},
        {"POST", "/push", {{"token", "device-token"}}},
    };
    return routes;
}

Reply Call(const BackendClient& client, const Route& route, const std::string& ticket) {
    std::vector<std::pair<std::string, std::string>> headers;
    // An empty ticket leaves the header out altogether, which is the missing ticket of the test
    // below and not a header with an empty value.
    if (!ticket.empty()) headers.emplace_back("X-Authorization", ticket);
    return client.Send(route.method, route.path, route.body.is_null() ? "" : route.body.dump(), "application/json",
                       headers);
}

TEST_F(BackendTest, EveryPlayerRouteRefusesAMissingAForgedAndAnExpiredTicket) {
    const Account account = client.Login("ticket-holder");
    const Account other = client.Login("someone-else");
    // One without any dots, one with four parts that mean nothing, and one of four parts that
    // starts with a real player's id.
    const std::string malformed[] = {"nonsense", "a.b.c.d", other.playerId + ".1.2." + std::string(64, 'f')};
    for (const auto& route : TicketRoutes()) {
        SCOPED_TRACE(std::string(route.method) + " " + route.path);
        EXPECT_EQ(Call(client, route, "").status, 401);
        EXPECT_EQ(Call(client, route, Forged(account.ticket)).status, 401);
        for (const auto& ticket : malformed) EXPECT_EQ(Call(client, route, ticket).status, 401);
        // Only 401 is ruled out, because a request may pass the ticket check and still fail:
        // adding C0FFEE1 as a friend is refused once the same account has taken that name earlier
        // in the table.
        EXPECT_NE(Call(client, route, account.ticket).status, 401);
    }
    // A day later the ticket has expired; a new login gives one that works.
    ASSERT_EQ(client.Admin("/admin/clock", {{"advanceMs", 24 * 60 * 60 * 1000 + 1000}}).status, 200);
    // The clock now stands one second past a full day, 86'401'000 ms on, and the ticket that
    // passed every route above must fail on each.
    for (const auto& route : TicketRoutes()) EXPECT_EQ(Call(client, route, account.ticket).status, 401) << route.path;
    const Account later = client.Login("ticket-holder");
    EXPECT_EQ(client.Get("/player/data", later.ticket).status, 200);
}

TEST_F(BackendTest, TheMakerServerValidatesATicketWithTheServerKey) {
    const Account account = client.Player("validated", "0A1B2C3");
    // The key goes in a header and the ticket in the body, so each can be wrong on its own: a bad
    // key is answered with 403, a bad ticket with 401.
    const auto validate = [&](const std::string& key, const std::string& ticket) {
        return client.Send("POST", "/server/ticket", nlohmann::json{{"ticket", ticket}}.dump(), "application/json",
                           {{"X-Server-Key", key}});
    };
    const auto good = validate(kServerKey, account.ticket);
    ASSERT_EQ(good.status, 200) << good.body;
    EXPECT_EQ(good.body["playerId"], account.playerId);
    EXPECT_EQ(good.body["displayName"], "0A1B2C3");
    EXPECT_EQ(validate("", account.ticket).status, 403);
    // Drops the first character and adds one at the end, so the wrong key has the right length and
    // cannot be turned away for its size alone.
    EXPECT_EQ(validate(std::string(kServerKey).substr(1) + "0", account.ticket).status, 403);
    EXPECT_EQ(validate(kServerKey, Forged(account.ticket)).status, 401);
    // The game's own ticket is no server key.
    EXPECT_EQ(client.Post("/server/ticket", {{"ticket", account.ticket}}, account.ticket).status, 403);
    // 25 hours is past the ticket's day. The key is still good, so the answer is 401 and not 403.
    client.Admin("/admin/clock", {{"advanceMs", 25 * 60 * 60 * 1000}});
    EXPECT_EQ(validate(kServerKey, account.ticket).status, 401);
}

TEST_F(BackendTest, TheAdminRoutesWantTheAdminKey) {
    const auto refused = client.Send("POST", "/admin/clock", R"({"advanceMs": 1})", "application/json",
                                     {{"X-Admin-Key", "not-the-key"}});
    EXPECT_EQ(refused.status, 403);
    // Here the admin header is missing altogether, where the request above carried a wrong key;
    // both get 403.
    EXPECT_EQ(client.Post("/admin/title-data", {{"data", {{"mp_ranks", "[1]"}}}}).status, 403);
}

} // namespace
} // namespace xb::server::test
