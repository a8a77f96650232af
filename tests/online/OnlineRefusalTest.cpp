// What the player is told when the services refuse a request: the transport
// keeps the server's reason of an error answer, tells an answer from no
// answer, and the refusal sorts the maker's reasons into the game's own
// words; the shared offline state follows what the last requests met.

#include "online/HttpTransport.h"
#include "online/MakerServer.h"
#include "online/OnlineReachability.h"
#include "online/OnlineRefusal.h"
#include "support/MakerTestServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace xb {
namespace {

// Provokes failed requests against a scripted local server, a stopped one and a foreign address,
// then checks how the failure is sorted into an OnlineRefusal and what it leaves in
// OnlineReachability. FailureOf hands back the thrown exception, so a test can rethrow it to read
// the transport's error and also pass it to OnlineRefusal::Of; null means that the request
// succeeded. The reachability state is shared by the whole process, so the fixture resets it
// around each test. Some tests change it through real requests, others mark origins directly.
std::exception_ptr FailureOf(const HttpRequest& request) {
    try {
        HttpTransport::Send(request);
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

HttpRequest UsersMe(const std::string& baseUrl) {
    HttpRequest request;
    // Nothing is added between the three parts, so API_PATH has to bring its own separators.
    request.url = baseUrl + MakerServer::API_PATH + "users/me";
    return request;
}

// A loopback address where nothing listens: a server started and stopped again.
std::string AddressOfAStoppedServer() {
    // The returned string is built before the local server is destroyed, so the caller holds the
    // address once nothing serves it.
    test::MakerTestServer server;
    return server.BaseUrl();
}

class OnlineRefusalTest : public ::testing::Test {
protected:
    // Marks left by requests of other tests in the same process would otherwise make the first
    // IsOffline check wrong; the reset in TearDown keeps this test's marks from the next ones.
    void SetUp() override { OnlineReachability::Reset(); }
    void TearDown() override { OnlineReachability::Reset(); }
};

TEST_F(OnlineRefusalTest, TheMakersReasonsAreSortedIntoTheGamesOwnWords) {
    struct Case {
        // Doubles as the expected reason when the kind is Other.
        const char* serverSays;
        OnlineRefusal::Kind kind;
        const char* key;
    };
    const Case cases[] = {
        {"Save a lineup first", OnlineRefusal::Kind::NoLineup, "mp_refusal_no_lineup"},
        {"No ranked energy left; it refills at midnight (UTC)", OnlineRefusal::Kind::NoEnergy,
         "mp_refusal_no_energy"},
        {"No tower energy left, or a bonus choice is due", OnlineRefusal::Kind::NoEnergy, "mp_refusal_no_energy"},
        {"No saga energy left; it refills at midnight (UTC)", OnlineRefusal::Kind::NoEnergy, "mp_refusal_no_energy"},
        {"Attack a ballpark first", OnlineRefusal::Kind::NoTarget, "mp_refusal_no_target"},
        {"The game backend cannot be reached", OnlineRefusal::Kind::Offline, "mp_refusal_offline"},
        // Another coach's missing lineup is his, not the user's.
        {"This coach has no lineup yet", OnlineRefusal::Kind::Other, ""},
        {"No coach has this gamer tag", OnlineRefusal::Kind::Other, ""},
        {"", OnlineRefusal::Kind::Unknown, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.serverSays);
        const OnlineRefusal refusal = OnlineRefusal::OfMessage(c.serverSays);
        EXPECT_EQ(refusal.kind, c.kind);
        EXPECT_EQ(refusal.StringKey(), c.key);
        // The server's text is kept only where the game has no words of its own: "No coach has
        // this gamer tag" stays as the reason of Other, while "Save a lineup first" becomes
        // NoLineup with an empty reason.
        EXPECT_EQ(refusal.reason, c.kind == OnlineRefusal::Kind::Other ? c.serverSays : "");
    }
}

TEST_F(OnlineRefusalTest, AnErrorAnswerKeepsItsReasonAndNoAnswerIsOffline) {
    test::MakerTestServer server;
    server.Serve("users/me", R"({"error":"Save a lineup first"})", 409);
    server.Serve("users/other", R"(<html>teapot</html>)", 418);
    // Taken while `server` already runs; the other way round, `server` could be given the port
    // just freed and answer at the stopped address.
    const std::string stopped = AddressOfAStoppedServer();

    struct Case {
        const char* name;
        HttpRequest request;
        HttpError::Kind kind;
        // Zero where no HTTP answer came, for Unreachable and Refused alike, so the kind is what
        // tells those two apart.
        int status;
        const char* reason;
        OnlineRefusal::Kind refusal;
    };
    HttpRequest other = UsersMe(server.BaseUrl());
    other.url = server.BaseUrl() + MakerServer::API_PATH + "users/other";
    // The transport itself turns this request down, which is no outage: the refusal must be
    // Unknown, not Offline.
    HttpRequest foreign;
    foreign.url = "http://192.0.2.1/xb21/api/users/me";
    const Case cases[] = {
        {"a refusal with a reason", UsersMe(server.BaseUrl()), HttpError::Kind::Answered, 409,
         "Save a lineup first", OnlineRefusal::Kind::NoLineup},
        {"an error answer without JSON", other, HttpError::Kind::Answered, 418, "", OnlineRefusal::Kind::Unknown},
        {"nothing listens", UsersMe(stopped), HttpError::Kind::Unreachable, 0, "", OnlineRefusal::Kind::Offline},
        {"an address the game never asks", foreign, HttpError::Kind::Refused, 0, "", OnlineRefusal::Kind::Unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::exception_ptr failure = FailureOf(c.request);
        // Has to stop the test here, since rethrowing a null exception_ptr is undefined.
        ASSERT_TRUE(failure);
        try {
            // An exception of another type is not caught below and fails the test.
            std::rethrow_exception(failure);
        } catch (const HttpError& error) {
            EXPECT_EQ(error.GetKind(), c.kind);
            EXPECT_EQ(error.Status(), c.status);
            EXPECT_EQ(error.Reason(), c.reason);
        }
        // Sorted from the same failure: the 409 carries "Save a lineup first" and gives NoLineup,
        // while the 418 has no JSON to take a reason from and gives Unknown.
        EXPECT_EQ(OnlineRefusal::Of(failure).kind, c.refusal);
    }
    // A failure that is no HttpError, and no failure at all, are both sorted as Unknown instead of
    // throwing.
    EXPECT_EQ(OnlineRefusal::Of(std::make_exception_ptr(std::runtime_error("not a request"))).kind,
              OnlineRefusal::Kind::Unknown);
    EXPECT_EQ(OnlineRefusal::Of(nullptr).kind, OnlineRefusal::Kind::Unknown);
}

TEST_F(OnlineRefusalTest, TheGameIsOfflineWhileAServiceGivesNoAnswerAndOnlineOnceItAnswers) {
    auto up = std::make_unique<test::MakerTestServer>();
    up->Serve("users/me", R"({"id":1})");
    const std::string stopped = AddressOfAStoppedServer();
    // Generations are compared only for being equal or different, so the test relies on no
    // particular number or step.
    const auto start = OnlineReachability::Generation();

    EXPECT_FALSE(OnlineReachability::IsOffline());
    // The result is dropped; what counts is the mark that the failed request leaves.
    FailureOf(UsersMe(stopped));
    EXPECT_TRUE(OnlineReachability::IsOffline());
    const auto offline = OnlineReachability::Generation();
    EXPECT_NE(offline, start);

    // Another service answering does not make the silent one reachable.
    EXPECT_EQ(HttpTransport::Send(UsersMe(up->BaseUrl())).status, 200);
    EXPECT_TRUE(OnlineReachability::IsOffline());
    FailureOf(UsersMe(stopped));
    EXPECT_EQ(OnlineReachability::Generation(), offline) << "no change, no redraw";

    // The probe asks the silent one again; still silent, still offline.
    OnlineReachability::Probe();
    EXPECT_TRUE(OnlineReachability::IsOffline());

    // An error answer is an answer: a service that refuses is reachable.
    HttpRequest unserved = UsersMe(up->BaseUrl());
    unserved.url = up->BaseUrl() + MakerServer::API_PATH + "no/such/route";
    // Swaps the silent service: the stopped address is cleared and the running one marked. With
    // the stopped one still marked, an answer from `up` could not end the offline state.
    OnlineReachability::MarkAnswered(stopped);
    OnlineReachability::MarkUnreachable(up->BaseUrl());
    ASSERT_TRUE(OnlineReachability::IsOffline());
    // Checks that the request did fail, so it is an error answer and not a success that clears the
    // mark.
    EXPECT_TRUE(FailureOf(unserved));
    EXPECT_FALSE(OnlineReachability::IsOffline());
    EXPECT_NE(OnlineReachability::Generation(), offline);
}

TEST_F(OnlineRefusalTest, ASilentServiceIsKnownByItsOriginAndEveryChangeOfWhichIsSilentRedraws) {
    OnlineReachability::MarkUnreachable("https://127.0.0.1:80");
    // Path and query are ignored, but scheme and port count: 8080 must not match 80 as a mere
    // prefix, and http is not https.
    for (const auto& [url, silent] : {std::pair{"https://127.0.0.1:80", true},
                                      std::pair{"https://127.0.0.1:80/api/users/me", true},
                                      std::pair{"https://127.0.0.1:80?tag=1", true},
                                      std::pair{"https://127.0.0.1:8080", false},
                                      std::pair{"http://127.0.0.1:80", false}, std::pair{"", false}})
        EXPECT_EQ(OnlineReachability::IsUnreachable(url), silent) << url;
    const auto oneSilent = OnlineReachability::Generation();
    OnlineReachability::MarkUnreachable("https://127.0.0.1:81");
    const auto twoSilent = OnlineReachability::Generation();
    EXPECT_NE(twoSilent, oneSilent) << "a second service lost changes what the game can still do";
    // Port 81 is still silent, so the generation moves although the game stays offline.
    OnlineReachability::MarkAnswered("https://127.0.0.1:80");
    EXPECT_NE(OnlineReachability::Generation(), twoSilent);
    EXPECT_TRUE(OnlineReachability::IsOffline());
    EXPECT_FALSE(OnlineReachability::IsUnreachable("https://127.0.0.1:80"));
}

TEST_F(OnlineRefusalTest, TheProbeFindsAServiceThatCameBack) {
    test::MakerTestServer server;
    server.Serve("users/me", R"({"id":1})");
    // The probe asks the service's health at its origin, outside the API path.
    OnlineReachability::MarkUnreachable(server.BaseUrl());
    // Without this check the last one could pass on a state that never went offline.
    ASSERT_TRUE(OnlineReachability::IsOffline());
    // The state is read right after the call, so Probe must have its answer before it returns.
    OnlineReachability::Probe();
    EXPECT_FALSE(OnlineReachability::IsOffline()) << "any answer, a 404 among them, is an answer";
}

} // namespace
} // namespace xb
