#include "MakerFixture.h"
#include "RawConnection.h"
#include "testing/SelfSignedCertificate.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

namespace xb::server::test {
namespace {

std::string TlsGet(const std::string& target, const std::string& ticket = {}) {
    return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
           (ticket.empty() ? "" : "sessionId: " + ticket + "\r\n") + "\r\n";
}

// Both services over TLS on one store, the maker asking the backend over TLS too.
class TlsServices : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        const bool onPostgres = std::string_view(GetParam()) == kPostgres;
        if (onPostgres && !testing::ThrowawayPostgres::FindBinaries())
            GTEST_SKIP() << "PostgreSQL is not installed; scripts/setup.sh installs it";
        // A dropped connection fails the writes to it.
        std::signal(SIGPIPE, SIG_IGN);
        const std::vector<std::string> tls = {"--no-plain-http", "--cert-file", files.certificate.string(),
                                              "--key-file", files.key.string()};
        auto backendSettings = tls;
        if (onPostgres)
            backendSettings.insert(backendSettings.end(), {"--postgres", NewPostgresDatabase().value()});
        backend = std::make_unique<BackendProcess>(backendSettings);
        auto makerSettings = tls;
        makerSettings.insert(makerSettings.end(),
                             {"--backend-url", "https://127.0.0.1:" + std::to_string(backend->Port()),
                              "--backend-trust-file", files.certificate.string()});
        maker = std::make_unique<MakerProcess>(backend->Port(), makerSettings, nullptr,
                                               onPostgres ? NewPostgresDatabase().value() : std::string());
    }

    // A new player's ticket, unknown to the maker until it asks the backend.
    std::string NewTicket() {
        const std::string body =
            R"({"titleId":"XB21","customId":"tls-)" + std::to_string(++players) + R"(","create":true})";
        RawConnection login(backend->Port(), Tls::V1_3);
        login.Send("POST /login/custom HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                   "Content-Length: " +
                   std::to_string(body.size()) + "\r\n\r\n" + body);
        const auto answer = login.Read();
        if (!answer || answer->status != 200) return {};
        return nlohmann::json::parse(answer->body).value("ticket", "");
    }

    xb::test::TempDir folder;
    testing::CertificateFiles files = testing::MakeSelfSignedCertificate(folder.Path());
    std::unique_ptr<BackendProcess> backend;
    std::unique_ptr<MakerProcess> maker;
    int players = 0;
};

// Clients that leave without a TLS close_notify: after their answer, halfway
// through a request, and right after the handshake.
void DropClientsAbruptly(int port) {
    for (const Tls version : {Tls::V1_2, Tls::V1_3}) {
        for (int round = 0; round < 4; ++round) {
            RawConnection answered(port, version);
            answered.Send(TlsGet("/health"));
            EXPECT_TRUE(answered.Read());
            answered.DropAbruptly();
            RawConnection halfway(port, version);
            halfway.Send("GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\n");
            halfway.DropAbruptly();
            RawConnection silent(port, version);
            silent.DropAbruptly();
        }
    }
    // The service meets the closes before the clients below come.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
}

TEST_P(TlsServices, AClientLeavingWithoutCloseNotifyLeavesNothingBehindForOthers) {
    // A maker's answer to a real ticket it has to ask the backend about: the
    // account is not on the maker yet, so 404; 503 when the backend's check failed.
    const struct {
        const char* name;
        int port;
        std::function<std::string()> target;
        int status;
    } services[] = {
        {"backend", backend->Port(), [] { return TlsGet("/health"); }, 200},
        {"maker", maker->Port(), [] { return TlsGet("/health"); }, 200},
        {"maker asking the backend", maker->Port(),
         [this] { return TlsGet("/xb21/api/users/me", NewTicket()); }, 404},
    };
    for (const auto& service : services) {
        SCOPED_TRACE(service.name);
        RawConnection kept(service.port, Tls::V1_3);
        kept.Send(service.target());
        const auto first = kept.Read();
        ASSERT_TRUE(first);
        EXPECT_EQ(first->status, service.status) << first->body;

        DropClientsAbruptly(backend->Port());
        DropClientsAbruptly(service.port);

        for (int request = 0; request < 3; ++request) {
            kept.Send(service.target());
            const auto answer = kept.Read();
            ASSERT_TRUE(answer) << "the kept connection ended at request " << request;
            EXPECT_EQ(answer->status, service.status) << answer->body;
        }
        // More fresh clients than the service has workers, so every thread meets one.
        for (int client = 0; client < 24; ++client) {
            const Tls version = client % 2 ? Tls::V1_2 : Tls::V1_3;
            SCOPED_TRACE(version == Tls::V1_2 ? "TLS 1.2" : "TLS 1.3");
            std::unique_ptr<RawConnection> fresh;
            ASSERT_NO_THROW(fresh = std::make_unique<RawConnection>(service.port, version));
            for (int request = 0; request < 2; ++request) {
                fresh->Send(service.target());
                const auto answer = fresh->Read();
                ASSERT_TRUE(answer) << "fresh client " << client << " was not answered at request "
                                    << request;
                EXPECT_EQ(answer->status, service.status) << answer->body;
            }
        }
    }
}

// Large bodies sent at once: the service reads a part, looks at it, and
// reads on, though TLS may already hold the rest where the socket no longer
// shows it. The request after each is read from its own first byte.
TEST_P(TlsServices, ALargeBodySentAtOnceIsReadWhole) {
    // A forged ticket: the route reads the whole lineup before it refuses the caller.
    const std::string form = "sessionId=forged&team=" + std::string(300'000, 't');
    std::string chunks;
    for (std::size_t at = 0; at < form.size(); at += 4096) {
        const std::string piece = form.substr(at, 4096);
        char size[16];
        std::snprintf(size, sizeof(size), "%zx\r\n", piece.size());
        chunks += size + piece + "\r\n";
    }
    const std::string head = "POST /xb21/api/game/lineup HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                             "Content-Type: application/x-www-form-urlencoded\r\n";
    const struct {
        const char* name;
        std::string request;
    } bodies[] = {
        {"with a length", head + "Content-Length: " + std::to_string(form.size()) + "\r\n\r\n" + form},
        {"in chunks", head + "Transfer-Encoding: chunked\r\n\r\n" + chunks + "0\r\n\r\n"},
    };
    for (const Tls version : {Tls::V1_2, Tls::V1_3}) {
        for (const auto& body : bodies) {
            SCOPED_TRACE(std::string(body.name) + (version == Tls::V1_2 ? " over TLS 1.2" : " over TLS 1.3"));
            RawConnection connection(maker->Port(), version);
            connection.Send(body.request + TlsGet("/health"));
            const auto answer = connection.Read();
            ASSERT_TRUE(answer);
            EXPECT_EQ(answer->status, 401) << answer->body;
            const auto next = connection.Read();
            ASSERT_TRUE(next) << "the connection ended";
            EXPECT_EQ(next->status, 200) << next->body;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, TlsServices, StoreNames(), StoreName);

} // namespace
} // namespace xb::server::test
