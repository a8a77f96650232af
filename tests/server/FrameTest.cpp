/*
 * Tests the backend's framework from the inside out: form decoding and settings are called
 * directly, the help text is read from the built programs, and the rest goes over HTTP to a
 * running backend. The HTTP tests get `backend` and `client` from their fixture and mostly log in
 * first, because the routes they use take a ticket. Refusals are often followed or preceded by a
 * request that succeeds, so that a status can be put down to the rule under test.
 */
#include "BackendFixture.h"

#include "frame/FormDecoder.h"
#include "frame/ServiceConfig.h"

#include <cstdio>
#include <fstream>
#include <httplib.h>
#include <sstream>

namespace xb::server::test {
namespace {

TEST(FormDecoder, DecodesPairsAndRefusesBrokenEscapes) {
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    // A bare plus means a space, while an escaped one, %2b, stays a plus.
    EXPECT_EQ(DecodeForm("a=1&b=x+y&c=%41%2b"), (Pairs{{"a", "1"}, {"b", "x y"}, {"c", "A+"}}));
    // An empty piece between two ampersands is skipped, and a name without an equals sign gets an
    // empty value. An empty name, as in "=value" below, refuses the whole form.
    EXPECT_EQ(DecodeForm("flag&&e="), (Pairs{{"flag", ""}, {"e", ""}}));
    for (const char* broken : {"a=%4", "a=%zz", "a=%", "=value"}) EXPECT_FALSE(DecodeForm(broken)) << broken;
}

TEST(ServiceConfig, TheCommandLineSetsTheFilesSettingsAndRefusesWhatIsUnsafeOrUnknown) {
    const auto config = ServiceConfig::FromArguments(
        {"--listen", "127.0.0.1:0", "--plain-http", "--max-body-bytes", "4096", "--no-access-log"});
    EXPECT_EQ(config.Port(), 0);
    EXPECT_EQ(config.maxBodyBytes, 4096u);
    EXPECT_FALSE(config.accessLog);
    // Each list should fail for one reason: plain HTTP on every interface, no transport chosen, a
    // missing port, a port above 65535, and so on. A scrypt cost must be a power of two, which
    // 1000 is not. The failure message prints the first two arguments, so a new list needs at
    // least two.
    const std::vector<std::vector<std::string>> refused = {
        {"--listen", "0.0.0.0:8480", "--plain-http"},
        {"--listen", "127.0.0.1:8480"},
        {"--listen", "127.0.0.1", "--plain-http"},
        {"--listen", "127.0.0.1:99999", "--plain-http"},
        {"--plain-http", "--workers", "many"},
        {"--plain-http", "--scrypt-cost", "1000"},
        {"--plain-http", "--max-body-bytes", "-1"},
        {"--plain-http", "--max-header-lines", "0"},
        {"--plain-http", "--ticket-key", "short"},
        {"--plain-http", "--no-such-setting", "1"},
        {"--plain-http", "stray"},
    };
    for (const auto& arguments : refused)
        EXPECT_THROW(ServiceConfig::FromArguments(arguments), std::invalid_argument) << arguments[0] << " " << arguments[1];
}

TEST(ServiceConfig, BothProgramsAnswerHelpWithTheirSettingsAndStartNothing) {
    for (const char* program : {XB_BACKEND_EXE, XB_MAKER_EXE}) {
        SCOPED_TRACE(program);
        // The help flag comes after a valid setting, so it must win over a command line that is
        // otherwise being filled in. Only standard output reaches the pipe.
        FILE* output = ::popen((std::string(program) + " --listen 127.0.0.1:0 --help").c_str(), "r");
        ASSERT_TRUE(output);
        std::string text;
        char chunk[4096];
        // Reads until the program closes its output, so a program that started serving instead of
        // exiting would keep the test waiting here.
        for (std::size_t read; (read = std::fread(chunk, 1, sizeof(chunk), output)) > 0;) text.append(chunk, read);
        // pclose returns the wait status, which is 0 only for a normal exit with code 0.
        EXPECT_EQ(::pclose(output), 0);
        EXPECT_EQ(text.find("listening on"), std::string::npos) << "the service started";
        for (const char* setting : {"--listen TEXT", "--plain-http, --no-plain-http", "--max-body-bytes NUMBER",
                                    "--request-timeout-seconds", "--postgres", "--backend-url", "--ticket-key",
                                    "--server-key", "--scrypt-cost", "--workers"})
            EXPECT_NE(text.find(setting), std::string::npos) << setting << " is missing from:\n" << text;
        EXPECT_EQ(text.find(testing::TEST_SERVER_KEY), std::string::npos);
    }
}

TEST_F(BackendTest, AFormBodyAboveTheLibrarysOwnLimitIsDecodedByOurs) {
    const Account account = client.Login("former");
    // Far above the 8,192 bytes the packaged library refuses on its own.
    const std::string value(9000, 'x');
    // The 400 has to name the field, which shows that the whole form was decoded and the value
    // reached the route's own check. The second request puts the same bulk in a field the route
    // doesn't need and succeeds.
    const auto reply = client.Send("PUT", "/player/avatar", "avatarUrl=" + value, "application/x-www-form-urlencoded",
                                   {{"X-Authorization", account.ticket}});
    EXPECT_EQ(reply.status, 400) << "our field cap, not the library's body limit";
    EXPECT_NE(reply.body["error"].get<std::string>().find("avatarUrl"), std::string::npos);
    const auto events = client.Send("POST", "/events", "name=FORM_EVENT&body=%7B%22a%22%3A1%7D&pad=" + value,
                                    "application/x-www-form-urlencoded", {{"X-Authorization", account.ticket}});
    EXPECT_EQ(events.status, 200) << events.body;
}

TEST_F(BackendTest, BodiesAboveTheCapAreRefused) {
    const Account account = client.Login("big");
    // The JSON is valid, so only its size can refuse it. The short malformed body after it gets
    // 400, which keeps the two refusals apart.
    const std::string huge = R"({"data": {"a": ")" + std::string(70'000, 'x') + R"("}})";
    EXPECT_EQ(client.Send("PUT", "/player/data", huge, "application/json", {{"X-Authorization", account.ticket}})
                  .status,
              413);
    EXPECT_EQ(client.Send("PUT", "/player/data", "{not json", "application/json", {{"X-Authorization", account.ticket}})
                  .status,
              400);
    EXPECT_EQ(client.Get("/health").body["status"], "ok");
    EXPECT_EQ(client.Get("/no/such/route").status, 404);
}

TEST_F(BackendTest, EachPathFindsItsOwnRouteAndOnlyIt) {
    const Account account = client.Login("router");
    // Sent with every case, so a 404 comes from the routing and not from a missing login.
    const std::vector<std::pair<std::string, std::string>> ticket = {{"X-Authorization", account.ticket}};
    struct Case {
        const char* method;
        const char* path;
        int status;
    };
    // Matching happens after unescaping, where %68 is "h", and without the query. Case, a trailing
    // slash and the method all count, and a captured part may not be empty.
    const Case cases[] = {
        {"GET", "/health", 200},
        {"GET", "/%68ealth", 200},
        {"GET", "/health?probe=1", 200},
        {"GET", "/health/", 404},
        {"GET", "/healthz", 404},
        {"GET", "/Health", 404},
        {"GET", "/healt", 404},
        {"POST", "/health", 404},
        {"DELETE", "/health", 404},
        // A route with a captured part, past the plain routes tried before it.
        {"GET", "/boards/season_score/around-me", 200},
        {"GET", "/boards//around-me", 404},
        {"GET", "/boards/season_score/around-me/more", 404},
        {"GET", "/boards/season_score", 404},
        // A plain path of another method's route.
        {"GET", "/stats", 404},
        {"PUT", "/player/data", 200},
        {"PUT", "/player/dat", 404},
    };
    for (const Case& c : cases) {
        // The PUT route needs a valid body to reach 200; the other methods are sent an empty one.
        const std::string body = std::string(c.method) == "PUT" ? R"({"data":{"a":"b"}})" : "";
        const auto reply = client.Send(c.method, c.path, body, "application/json", ticket);
        EXPECT_EQ(reply.status, c.status) << c.method << " " << c.path << ": " << reply.body;
    }
}

TEST_F(BackendTest, OneConnectionServesManyRequests) {
    httplib::Client http("127.0.0.1", backend.Port());
    http.set_keep_alive(true);
    int sockets = 0;
    // Installed before the first request, since it runs when a socket is opened. One call for 50
    // requests means that none of them reconnected.
    http.set_socket_options([&sockets](int) { ++sockets; });
    for (int i = 0; i < 50; ++i) ASSERT_EQ(http.Get("/health")->status, 200);
    EXPECT_EQ(sockets, 1);
}

TEST_F(BackendTest, TheLogHoldsNoSecretAndTheServiceStopsCleanlyOnSigterm) {
    const std::string customId = "secret-custom-id-4471";
    const Account account = client.Player(customId, "FACADE1");
    client.Post("/account/contact", {{"email", "hidden@example.org"}}, account.ticket);
    // Sets the email and password that the login below uses; without them that login could not
    // give the 200 looked for in the log.
    client.Post("/account/credentials",
                {{"username", "FACADE1"}, {"email", "hidden@example.org"}, {"password", "pass-word-8812"}},
                account.ticket);
    client.Post("/login/email", {{"titleId", "XB21"}, {"email", "hidden@example.org"}, {"password", "pass-word-8812"}});
    client.Get("/player/data?keys=query-secret-77", account.ticket);
    // The process is stopped before the log is read, so the file is complete and includes the line
    // written on shutdown.
    EXPECT_EQ(backend.Stop(), 0);

    std::ifstream file(backend.LogFile());
    std::stringstream log;
    log << file.rdbuf();
    // Finding the expected lines first proves that the log was written and read; in an empty log
    // the search for secrets would pass without showing anything.
    EXPECT_NE(log.str().find("POST login/email 200"), std::string::npos) << log.str();
    EXPECT_NE(log.str().find("xb-backend stopped"), std::string::npos);
    for (const std::string& secret : {customId, std::string("hidden@example.org"), std::string("pass-word-8812"),
                                      std::string("query-secret-77"), account.ticket, account.playerId})
        EXPECT_EQ(log.str().find(secret), std::string::npos) << secret;
}

} // namespace
} // namespace xb::server::test
