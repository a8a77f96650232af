/*
 * Starts a real backend process per test and drives it with hand-written HTTP bytes or an HTTP
 * client library, to pin down when a connection is kept, when it is ended and how soon others are
 * served. The helpers at the top build exact request texts, whose sizes and framing the expected
 * statuses depend on. Most checks come in pairs: the first answer's status, then a second request
 * or read on the same connection that shows whether it survived. Tests that hold connections open
 * keep the returned vector alive while they measure, because the load lasts only as long as those
 * objects do.
 */
#include "BackendFixture.h"
#include "RawConnection.h"
#include "testing/SelfSignedCertificate.h"

#include <chrono>
#include <cstdio>
#include <httplib.h>
#include <memory>
#include <thread>
#include <vector>

namespace xb::server::test {
namespace {

// A complete request without a body. The last two bytes are the blank line that ends the headers,
// which the deadline test cuts off to make a request that can't finish.
const std::string kHealth = "GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

// Content-Length is computed from the body, so the server can tell exactly where the next request
// starts. That holds for a GET too, which lets a case attach a body to one.
std::string Request(const std::string& method, const std::string& target, const std::string& contentType,
                    const std::string& body) {
    return method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: " + contentType +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// "GET /health" with `lines` header lines, padded so that the request line,
// the headers and the blank line are `bytes` long.
std::string HealthWithHeaders(std::size_t lines, std::size_t bytes) {
    std::string request = "GET /health HTTP/1.1\r\n";
    const std::size_t room = bytes - request.size() - 2;
    for (std::size_t i = 0; i < lines; ++i) {
        const std::string name = "X-Pad-" + std::to_string(i) + ": ";
        // The remainder is spread one byte each over the first lines, so the total is exact. With
        // 11 lines in 2000 bytes, 1976 bytes give 179 per line and 7 over, so the first seven
        // lines have 180.
        const std::size_t length = room / lines + (i < room % lines ? 1 : 0);
        // A line's length counts its name, colon, space and line end. "X-Pad-0: " is 9 characters,
        // so that line needs at least 11 bytes; a smaller share would wrap the padding count to a
        // huge number.
        request += name + std::string(length - name.size() - 2, 'p') + "\r\n";
    }
    return request + "\r\n";
}

// A request that got no response counts as 0, which matches no HTTP status, so a lost connection
// fails the comparison instead of dereferencing an empty result.
int Status(const httplib::Result& result) {
    return result ? result->status : 0;
}

TEST(ConnectionRefusals, TheNextRequestOnTheConnectionIsReadFromItsOwnFirstByte) {
    // With a rate and a burst of one, the login below uses up the allowance, and both login cases
    // in the table meet the limit. The process is shared by all the cases, so that login has to
    // come first.
    BackendProcess backend({"--logins-per-minute", "1", "--login-burst", "1"});
    // Spends the one login of the minute.
    BackendClient(backend.Port()).Login("first");

    struct Case {
        const char* name;
        std::string request;
        int status;
        // The connection goes on, or ends with the answer.
        bool kept;
    };
    // Longer than the library reads ahead, so most of each body is still unread when it is refused.
    const std::string pad(8000, 'p');
    // The delimiter lines must match the boundary "cut" named in the request's Content-Type, so
    // that the body is well formed and is refused for its type alone.
    const std::string multipart =
        "--cut\r\nContent-Disposition: form-data; name=\"name\"\r\n\r\n" + pad + "\r\n--cut--\r\n";
    // The GET's body is itself the text of a request for an unknown route. If the server took
    // those bytes for the next request, a second answer would appear on the connection, and the
    // check for an ended connection would fail.
    const Case cases[] = {
        {"a rate-limited login's JSON",
         Request("POST", "/login/custom", "application/json",
                 R"({"titleId":"XB21","customId":"late","create":true,"pad":")" + pad + R"("})"),
         429, true},
        {"a rate-limited login's form",
         Request("POST", "/login/email", "application/x-www-form-urlencoded",
                 "titleId=XB21&email=a%40b.org&password=secret&pad=" + pad),
         429, true},
        {"a multipart body", Request("POST", "/events", "multipart/form-data; boundary=cut", multipart), 415, true},
        {"a body above the cap", Request("POST", "/events", "application/json", std::string(70'000, 'x')), 413, false},
        {"a body sent with a GET", Request("GET", "/health", "text/plain", "GET /no/such/route HTTP/1.1\r\n\r\n"), 200,
         false},
        {"a target longer than the library takes", Request("POST", "/" + std::string(9000, 'a'), "application/json", "{}"),
         414, false},
    };
    for (const Case& refusal : cases) {
        SCOPED_TRACE(refusal.name);
        // A connection of its own for each case, since some cases end theirs.
        RawConnection connection(backend.Port());
        connection.Send(refusal.request);
        const auto answer = connection.Read();
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, refusal.status) << answer->body;
        // Taken after the refusal has been read, so the 200 ms below measure only what the
        // follow-up request waits.
        const auto sent = std::chrono::steady_clock::now();
        connection.Send(kHealth);
        const auto next = connection.Read();
        if (refusal.kept) {
            ASSERT_TRUE(next) << "the connection ended";
            EXPECT_EQ(next->status, 200);
            EXPECT_EQ(next->body, R"({"status":"ok"})");
            // A client told to slow down is made to: its next request waits a moment.
            if (refusal.status == 429) {
                EXPECT_GE(std::chrono::steady_clock::now() - sent, std::chrono::milliseconds(200));
            }
        } else {
            EXPECT_EQ(answer->Header("connection"), "close");
            EXPECT_FALSE(next) << "answered " << next->status << " " << next->body;
        }
    }
}

// The service holds an answer's writes to send them at once; a client that
// waits to be told to go on before it sends its body is told so first, in
// clear and over either TLS version.
class GoOn : public ::testing::TestWithParam<Tls> {};

// Only the headers go out at first, with the length of a body still to come. Were the interim
// answer held back with the final one, client and server would each wait for the other. The same
// steps run for each transport.
TEST_P(GoOn, AClientWaitingToSendItsBodyIsToldToGoOn) {
    xb::test::TempDir folder;
    const auto files = testing::MakeSelfSignedCertificate(folder.Path());
    BackendProcess backend(GetParam() == Tls::None ? std::vector<std::string>{}
                                                   : std::vector<std::string>{"--no-plain-http", "--cert-file",
                                                                              files.certificate.string(),
                                                                              "--key-file", files.key.string()});
    RawConnection connection(backend.Port(), GetParam());
    const std::string body = R"({"titleId":"XB21","customId":"waits","create":true})";
    connection.Send("POST /login/custom HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                    "Expect: 100-continue\r\nContent-Length: " +
                    std::to_string(body.size()) + "\r\n\r\n");
    // The interim 100 is read as an answer of its own, and the final answer needs a second read
    // after the body is sent.
    const auto goOn = connection.Read();
    ASSERT_TRUE(goOn);
    EXPECT_EQ(goOn->status, 100);
    connection.Send(body);
    const auto answer = connection.Read();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200) << answer->body;
    // A new account shows that the body sent after the 100 was read and acted on, not just that
    // the headers were accepted.
    EXPECT_NE(answer->body.find("\"newlyCreated\":true"), std::string::npos) << answer->body;
}

// The lambda's result becomes the last part of the test's name, such as
// Transports/GoOn.<test>/Tls12. GoogleTest wants these suffixes unique and free of dots and
// spaces, so "1.2" is written as 12.
INSTANTIATE_TEST_SUITE_P(Transports, GoOn, ::testing::Values(Tls::None, Tls::V1_2, Tls::V1_3),
                         [](const ::testing::TestParamInfo<Tls>& info) {
                             return info.param == Tls::None ? "Plain" : info.param == Tls::V1_2 ? "Tls12" : "Tls13";
                         });

TEST(ConnectionHeaderCaps, HeadersPastEitherCapAre431AndEndTheirConnection) {
    BackendProcess backend({"--max-header-bytes", "16384", "--max-header-lines", "10"});
    // The first case sits exactly on both caps and passes, so the caps are inclusive. The next two
    // each break a single cap: 11 lines in only 2000 bytes, then 16385 bytes in the permitted 10
    // lines. The 9000-byte line is within both caps and is refused all the same.
    const struct {
        const char* name;
        std::string request;
        int status;
    } cases[] = {
        {"at both caps", HealthWithHeaders(10, 16384), 200},
        {"a line more", HealthWithHeaders(11, 2000), 431},
        {"a byte more", HealthWithHeaders(10, 16385), 431},
        {"a line longer than the library takes", HealthWithHeaders(1, 9000), 431},
        {"a megabyte", HealthWithHeaders(10, 1024 * 1024), 431},
    };
    for (const auto& headers : cases) {
        SCOPED_TRACE(headers.name);
        {
            RawConnection connection(backend.Port());
            connection.Send(headers.request);
            const auto answer = connection.Read();
            ASSERT_TRUE(answer);
            EXPECT_EQ(answer->status, headers.status) << answer->body;
            if (headers.status == 431) {
                EXPECT_EQ(answer->Header("connection"), "close");
                EXPECT_FALSE(connection.Read()) << "the connection goes on";
            }
        }
        // Asked on a fresh connection after each case, to show that a refusal ends only its own
        // connection and the service goes on.
        EXPECT_EQ(BackendClient(backend.Port()).Get("/health").status, 200);
    }
}

TEST(ConnectionTls, AKeptConnectionCarriesRefusalsAndTheRequestsAfterThem) {
    xb::test::TempDir folder;
    const auto files = testing::MakeSelfSignedCertificate(folder.Path());
    BackendProcess backend({"--no-plain-http", "--cert-file", files.certificate.string(), "--key-file",
                            files.key.string(), "--logins-per-minute", "1", "--login-burst", "1"});
    httplib::SSLClient http("127.0.0.1", backend.Port());
    // The certificate is self-signed, so it serves as its own authority and verification can stay
    // on.
    http.set_ca_cert_path(files.certificate.c_str());
    http.enable_server_certificate_verification(true);
    http.set_keep_alive(true);
    int sockets = 0;
    // The library calls this hook when it opens a socket, so the count tells a reused connection
    // from a silent reconnect, which the statuses alone would hide.
    http.set_socket_options([&sockets](int) { ++sockets; });

    const std::string login = R"({"titleId":"XB21","customId":"over-tls","create":true})";
    EXPECT_EQ(Status(http.Post("/login/custom", login, "application/json")), 200);
    // The same login again, now over the burst of one. The refusal must leave the TLS connection
    // usable, so the health request after it still runs on the first socket.
    EXPECT_EQ(Status(http.Post("/login/custom", login, "application/json")), 429);
    EXPECT_EQ(Status(http.Get("/health")), 200);
    EXPECT_EQ(sockets, 1);
    EXPECT_EQ(Status(http.Get("/health", {{"X-Pad", std::string(70'000, 'p')}})), 431);
    EXPECT_EQ(Status(http.Get("/health")), 200);
    EXPECT_EQ(sockets, 2) << "a new connection after the one the cap ended";
}

// Connections that hold on without ever finishing a request: accepted and
// silent, trickling a header (or, to a TLS service, a handshake), or idle
// after an answer (plain HTTP only).
std::vector<std::unique_ptr<RawConnection>> HeldConnections(int port, int count, bool tls = false) {
    // The kinds alternate by index: 256 plain connections are 86 silent, 85 with half a header and
    // 85 idle after an answer. Over TLS the third kind sends nothing, leaving 171 silent ones.
    std::vector<std::unique_ptr<RawConnection>> held;
    for (int i = 0; i < count; ++i) {
        held.push_back(std::make_unique<RawConnection>(port));
        if (i % 3 == 1) held.back()->Send(tls ? "\x16\x03\x01" : "GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: a");
        if (i % 3 == 2 && !tls) {
            held.back()->Send(kHealth);
            // Reading the answer makes sure the connection is idle before the caller goes on.
            // EXPECT is used because GoogleTest's ASSERT macros can't return from a function that
            // has a result.
            EXPECT_TRUE(held.back()->Read());
        }
    }
    return held;
}

TEST(ConnectionLoop, HeldConnectionsKeepNoFreshRequestWaiting) {
    xb::test::TempDir folder;
    const auto files = testing::MakeSelfSignedCertificate(folder.Path());
    const struct {
        const char* name;
        std::vector<std::string> settings;
    } services[] = {
        {"plain", {}},
        {"TLS", {"--no-plain-http", "--cert-file", files.certificate.string(), "--key-file", files.key.string()}},
    };
    for (const auto& service : services) {
        SCOPED_TRACE(service.name);
        BackendProcess backend(service.settings);
        const bool tls = !service.settings.empty();
        // Declared after the backend and kept to the end of the loop body, so the connections are
        // still held during the measurement and are released before the process object goes.
        const auto held = HeldConnections(backend.Port(), 256, tls);
        const auto started = std::chrono::steady_clock::now();
        // SSLClient derives from ClientImpl, so one pointer lets both transports share the timed
        // request below. The time includes creating the client, connecting and, for TLS, the
        // handshake.
        std::unique_ptr<httplib::ClientImpl> fresh;
        if (tls) {
            auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", backend.Port());
            client->set_ca_cert_path(files.certificate.c_str());
            client->enable_server_certificate_verification(true);
            fresh = std::move(client);
        } else {
            fresh = std::make_unique<httplib::ClientImpl>("127.0.0.1", backend.Port());
        }
        EXPECT_EQ(Status(fresh->Get("/health")), 200);
        const auto took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started);
        // The aim is 50 ms; the bound is loose for a loaded machine, and the time is shown.
        std::printf("a fresh %s request beside 256 held connections: %.1f ms\n", service.name, took.count());
        // The workers held one each would leave it waiting for seconds.
        EXPECT_LT(took, std::chrono::milliseconds(500));
    }
}

TEST(ConnectionLoop, ARequestMustArriveWholeWithinItsDeadline) {
    BackendProcess backend({"--request-timeout-seconds", "1"});
    RawConnection trickling(backend.Port());
    const std::string request = kHealth.substr(0, kHealth.size() - 2);
    const auto started = std::chrono::steady_clock::now();
    // A byte every 100 ms: each read is quick, the whole request is not.
    for (std::size_t i = 0; i < 30 && std::chrono::steady_clock::now() - started < std::chrono::seconds(3); ++i) {
        // Without its blank line the request is 39 bytes and at most 30 are sent, so it never
        // completes. The one-second deadline passes after about ten of them, while the connection
        // is still receiving data.
        trickling.Send(request.substr(i % request.size(), 1));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_FALSE(trickling.Read()) << "the trickling request was answered";
    EXPECT_EQ(BackendClient(backend.Port()).Get("/health").status, 200);
}

TEST(ConnectionLoop, AnAddressHoldsNoMoreThanItsConnections) {
    BackendProcess backend({"--max-connections-per-address", "4"});
    // Four connections give two silent ones, one with half a header and one idle after an answer,
    // so the limit has to count connections in each of these states.
    auto held = HeldConnections(backend.Port(), 4);
    RawConnection fifth(backend.Port());
    fifth.Send(kHealth);
    EXPECT_FALSE(fifth.Read()) << "a fifth connection was served";
    held.pop_back();
    // The loop notices the closed connection within its tick.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // The dropped connection leaves three held, so this one is the fourth and fits. The refused
    // fifth must not be using up a place.
    RawConnection again(backend.Port());
    again.Send(kHealth);
    const auto answer = again.Read();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
}

TEST(ConnectionLoop, AConnectionEndsAfterTheLastRequestItMayCarry) {
    BackendProcess backend({"--keep-alive-max-count", "3"});
    const std::string http10 = "GET /health HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n";
    const struct {
        const char* name;
        std::vector<std::string> requests;
    } cases[] = {
        {"an HTTP/1.0 request", {http10}},
        {"an HTTP/1.0 request that keeps its connection",
         {"GET /health HTTP/1.0\r\nHost: 127.0.0.1\r\nConnection: keep-alive\r\n\r\n", http10}},
        {"a client that closes", {kHealth, "GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n"}},
        {"the most requests a connection carries", {kHealth, kHealth, kHealth}},
    };
    for (const auto& connectionCase : cases) {
        SCOPED_TRACE(connectionCase.name);
        RawConnection connection(backend.Port());
        for (std::size_t i = 0; i < connectionCase.requests.size(); ++i) {
            connection.Send(connectionCase.requests[i]);
            const auto answer = connection.Read();
            ASSERT_TRUE(answer) << "request " << i + 1;
            EXPECT_EQ(answer->status, 200);
            const bool last = i + 1 == connectionCase.requests.size();
            // The server has to announce the end in the last answer and not before. With a maximum
            // of three, requests 1 and 2 get "keep-alive" and request 3 gets "close", though the
            // client never asked to close.
            EXPECT_EQ(answer->Header("connection"), last ? "close" : "keep-alive") << "request " << i + 1;
        }
        connection.Send(kHealth);
        EXPECT_FALSE(connection.Read()) << "a request past the last was answered";
    }
}

TEST(ConnectionLoop, AStopClosesIdleConnectionsAtOnce) {
    BackendProcess backend;
    // These stay open on the client's side throughout the stop, so the service has to close them
    // itself. Besides idle ones they include silent connections and half-sent headers.
    const auto held = HeldConnections(backend.Port(), 32);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(backend.Stop(), 0);
    // Waiting out the idle connections took the keep-alive timeout, five seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
}

} // namespace
} // namespace xb::server::test
