#include "MakerFixture.h"
#include "RawConnection.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

namespace xb::server::test {
namespace {

const std::string kHealthCheck = "GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
// No upload was started for it: a whole body sent there is answered 404 by its route.
const std::string kUploadTarget = "/upload/" + std::string(64, 'a');
constexpr std::size_t kUploadCap = 2 * 1024 * 1024;
// Past the default cap of 64 KiB, within the upload's and the lineup's (512 KiB).
constexpr std::size_t kUploadBytes = 1'000'000;
constexpr std::size_t kLineupBytes = 300'000;
// What the services hold of bodies past the default cap at once, and of
// those from one address: four of the largest.
constexpr std::size_t kLargeBodiesBytes = 256 * 1024 * 1024;
constexpr std::size_t kShareBytes = 4 * kUploadCap;

// The `n`th loopback address (from 1), for clients that come from different addresses.
std::string Loopback(std::size_t n) {
    return "127.0.0." + std::to_string(n);
}

std::string Hex(std::size_t value) {
    char text[20];
    std::snprintf(text, sizeof(text), "%zx", value);
    return text;
}

// A request begun by its client and finished later: `start` is sent at
// once, `rest` once the test lets it end.
struct SlowRequest {
    std::string name;
    bool toMaker;
    std::string start;
    std::string rest;
    bool toldToGoOn;
    int status;
};

// One request of each kind of body, the body `body` sent to `target`: with
// its length and some of it sent, in chunks with a chunk half sent, and
// with its length while its client waits to be told to go on.
std::vector<SlowRequest> SlowRequestsOf(const char* what, bool toMaker, const std::string& requestLine,
                                        const std::string& contentType, const std::string& body, int status) {
    const std::string headers =
        requestLine + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: " + contentType + "\r\n";
    const std::string length = "Content-Length: " + std::to_string(body.size()) + "\r\n";
    const std::string chunked = Hex(body.size()) + "\r\n" + body + "\r\n0\r\n\r\n";
    const std::size_t half = body.size() / 2;
    const std::size_t chunkedHalf = chunked.find('\n') + 1 + half;
    const auto named = [what](const char* kind) { return std::string(what) + kind; };
    return {
        {named(" with a length"), toMaker, headers + length + "\r\n" + body.substr(0, half),
         body.substr(half), false, status},
        {named(" in chunks"), toMaker,
         headers + "Transfer-Encoding: chunked\r\n\r\n" + chunked.substr(0, chunkedHalf),
         chunked.substr(chunkedHalf), false, status},
        {named(" waiting to go on"), toMaker, headers + "Expect: 100-continue\r\n" + length + "\r\n", body,
         true, status},
    };
}

std::string LoginBody(const std::string& customId) {
    return R"({"titleId":"XB21","customId":")" + customId + R"(","create":true})";
}

// Both services on one store with 8 workers each and the default cap on
// bodies; the backend takes uploads of up to 2 MiB.
class SlowBodies : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        const bool onPostgres = std::string_view(GetParam()) == kPostgres;
        if (onPostgres && !testing::ThrowawayPostgres::FindBinaries())
            GTEST_SKIP() << "PostgreSQL is not installed; scripts/setup.sh installs it";
        std::vector<std::string> settings = {"--max-upload-bytes", std::to_string(kUploadCap)};
        if (onPostgres) settings.insert(settings.end(), {"--postgres", NewPostgresDatabase().value()});
        backend = std::make_unique<BackendProcess>(settings);
        maker = std::make_unique<MakerProcess>(backend->Port(),
                                               std::vector<std::string>{"--max-body-bytes", "65536"}, nullptr,
                                               onPostgres ? NewPostgresDatabase().value() : std::string());
    }

    int PortOf(const SlowRequest& request) const { return request.toMaker ? maker->Port() : backend->Port(); }

    std::unique_ptr<BackendProcess> backend;
    std::unique_ptr<MakerProcess> maker;
};

TEST_P(SlowBodies, BodiesOfEveryKindArrivingSlowlyHoldNoWorker) {
    std::vector<SlowRequest> kinds;
    for (auto more :
         {SlowRequestsOf("a login", false, "POST /login/custom", "application/json", LoginBody("slow"), 200),
          SlowRequestsOf("an upload", false, "PUT " + kUploadTarget, "text/plain",
                         std::string(kUploadBytes, 'u'), 404),
          // A forged ticket: the route reads the whole lineup before it refuses the caller.
          SlowRequestsOf("a lineup", true, "POST /xb21/api/game/lineup", "application/x-www-form-urlencoded",
                         "sessionId=forged&team=" + std::string(kLineupBytes, 't'), 401)})
        kinds.insert(kinds.end(), more.begin(), more.end());

    // From 32 addresses, so that no address's large bodies pass its share.
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (std::size_t i = 0; i < 256; ++i) {
        const SlowRequest& kind = kinds[i % kinds.size()];
        slow.push_back(
            std::make_unique<RawConnection>(PortOf(kind), Tls::None, Loopback(1 + i % 32).c_str()));
        slow.back()->Send(kind.start);
    }
    // Far more of them than the 8 workers of each service, which would have to
    // wait out the request's deadline of 10 s if they read the bodies.
    const struct {
        const char* name;
        int port;
        std::string request;
    } fresh[] = {
        {"backend", backend->Port(), kHealthCheck},
        {"maker", maker->Port(), kHealthCheck},
        {"a login", backend->Port(),
         "POST /login/custom HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
         "application/json\r\nContent-Length: " +
             std::to_string(LoginBody("fresh").size()) + "\r\n\r\n" + LoginBody("fresh")},
    };
    for (const auto& request : fresh) {
        SCOPED_TRACE(request.name);
        const auto started = std::chrono::steady_clock::now();
        RawConnection connection(request.port);
        connection.Send(request.request);
        const auto answer = connection.Read();
        const auto took =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 200) << answer->body;
        std::printf("a fresh request (%s) beside 256 slow bodies: %.1f ms\n", request.name, took.count());
        EXPECT_LT(took, std::chrono::seconds(1));
    }

    // A slow body that ends is read whole and answered by its route.
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        SCOPED_TRACE(kinds[i].name);
        if (kinds[i].toldToGoOn) {
            const auto goOn = slow[i]->Read();
            ASSERT_TRUE(goOn);
            EXPECT_EQ(goOn->status, 100);
        }
        slow[i]->Send(kinds[i].rest);
        const auto ended = slow[i]->Read();
        ASSERT_TRUE(ended);
        EXPECT_EQ(ended->status, kinds[i].status) << ended->body;
    }
}

TEST_P(SlowBodies, LargeBodiesPastWhatIsHeldAtOnceAreRefusedBeforeTheyAreRead) {
    const std::string declared = "PUT " + kUploadTarget +
                                 " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: text/plain\r\n"
                                 "Expect: 100-continue\r\nContent-Length: " +
                                 std::to_string(kUploadCap) + "\r\n\r\n";
    // Each address within its share, so that only the budget in all refuses.
    std::vector<std::unique_ptr<RawConnection>> declaring;
    for (std::size_t taken = 0; taken < kLargeBodiesBytes; taken += kUploadCap) {
        declaring.push_back(std::make_unique<RawConnection>(backend->Port(), Tls::None,
                                                            Loopback(1 + taken / kShareBytes).c_str()));
        declaring.back()->Send(declared);
        const auto goOn = declaring.back()->Read();
        ASSERT_TRUE(goOn);
        ASSERT_EQ(goOn->status, 100) << "declared upload " << declaring.size();
    }
    const struct {
        const char* name;
        std::string request;
    } past[] = {
        {"waiting to go on", declared},
        {"with a length", "PUT " + kUploadTarget + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " +
                              std::to_string(kUploadBytes) + "\r\n\r\n" + std::string(1000, 'u')},
        {"in chunks", "PUT " + kUploadTarget +
                          " HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n" +
                          Hex(kUploadBytes) + "\r\n" + std::string(1000, 'u')},
    };
    // From an address that holds nothing yet.
    const std::string fresh = Loopback(1 + kLargeBodiesBytes / kShareBytes);
    for (const auto& request : past) {
        SCOPED_TRACE(request.name);
        RawConnection connection(backend->Port(), Tls::None, fresh.c_str());
        connection.Send(request.request);
        const auto answer = connection.Read();
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 503) << answer->body;
        EXPECT_EQ(answer->Header("connection"), "close");
        EXPECT_FALSE(connection.Read()) << "the connection goes on";
    }
    // A body within the default cap is held as ever.
    EXPECT_EQ(BackendClient(backend->Port())
                  .Post("/login/custom", nlohmann::json::parse(LoginBody("beside")))
                  .status,
              200);

    // A declared body that goes gives its room back.
    declaring.pop_back();
    // The loop notices the closed connection within its tick.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    RawConnection again(backend->Port(), Tls::None, fresh.c_str());
    again.Send(declared);
    const auto goOn = again.Read();
    ASSERT_TRUE(goOn);
    EXPECT_EQ(goOn->status, 100);
}

TEST_P(SlowBodies, OneAddressPastItsShareOfLargeBodiesLeavesTheOthersTheirRoom) {
    const std::string declared = "PUT " + kUploadTarget +
                                 " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: text/plain\r\n"
                                 "Expect: 100-continue\r\nContent-Length: " +
                                 std::to_string(kUploadCap) + "\r\n\r\n";
    // One client declares bodies for the whole budget and sends none of them,
    // as long as the deadline lets them wait: past its share each is refused.
    std::vector<std::unique_ptr<RawConnection>> holding;
    for (std::size_t taken = 0; taken < kLargeBodiesBytes; taken += kUploadCap) {
        SCOPED_TRACE("declared upload " + std::to_string(taken / kUploadCap + 1));
        holding.push_back(std::make_unique<RawConnection>(backend->Port(), Tls::None, "127.0.0.2"));
        holding.back()->Send(declared);
        const auto answer = holding.back()->Read();
        ASSERT_TRUE(answer);
        if (taken < kShareBytes) {
            ASSERT_EQ(answer->status, 100);
            continue;
        }
        ASSERT_EQ(answer->status, 503) << answer->body;
        EXPECT_EQ(answer->Header("connection"), "close");
        EXPECT_FALSE(holding.back()->Read()) << "the connection goes on";
        holding.pop_back();
    }
    // Another player's upload of the largest size, whole at once and waiting to go on.
    const std::string upload(kUploadCap, 'u');
    const struct {
        const char* name;
        std::string start;
        std::string rest;
    } others[] = {
        {"with a length",
         "PUT " + kUploadTarget + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " +
             std::to_string(upload.size()) + "\r\n\r\n" + upload,
         ""},
        {"waiting to go on", declared, upload},
    };
    for (const auto& other : others) {
        SCOPED_TRACE(other.name);
        RawConnection connection(backend->Port(), Tls::None, "127.0.0.3");
        connection.Send(other.start);
        if (!other.rest.empty()) {
            const auto goOn = connection.Read();
            ASSERT_TRUE(goOn);
            ASSERT_EQ(goOn->status, 100);
            connection.Send(other.rest);
        }
        const auto answer = connection.Read();
        ASSERT_TRUE(answer);
        // Read whole and answered by its route, which started no upload there.
        EXPECT_EQ(answer->status, 404) << answer->body;
        connection.Send(kHealthCheck);
        const auto next = connection.Read();
        ASSERT_TRUE(next);
        EXPECT_EQ(next->status, 200);
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, SlowBodies, StoreNames(), StoreName);

} // namespace
} // namespace xb::server::test
