// The transport against real servers on this machine when the other end goes
// away: a kept connection the server let go is replaced on the next request,
// and a server that stopped is a failure.

#include "online/HttpTransport.h"
#include "online/MakerServer.h"
#include "support/MakerTestServer.h"
#include "support/ThrowawayCertificate.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace xb {
namespace {

constexpr const char* REPLY = R"({"id":7})";

// The reply's body, or what the failure said.
std::string Answer(const HttpRequest& request) {
    try {
        return HttpTransport::Send(request).body;
    } catch (const HttpError& error) {
        return error.what();
    }
}

class HttpTransportTest : public ::testing::Test {
protected:
    void SetUp() override { HttpTransport::SetTrustFile(certificate.CertificateFile()); }
    void TearDown() override { HttpTransport::SetTrustFile(""); }

    std::unique_ptr<test::MakerTestServer> Start(bool tls) const {
        auto server = tls ? std::make_unique<test::MakerTestServer>(certificate.CertificateFile(),
                                                                    certificate.KeyFile())
                          : std::make_unique<test::MakerTestServer>();
        server->Serve("users/me", REPLY);
        return server;
    }

    static HttpRequest To(const test::MakerTestServer& server, const char* method, const char* body) {
        HttpRequest request;
        request.method = method;
        request.url = server.BaseUrl() + MakerServer::API_PATH + "users/me";
        request.body = body;
        if (*body) request.contentType = "application/x-www-form-urlencoded";
        return request;
    }

    const test::ThrowawayCertificate certificate;
};

TEST_F(HttpTransportTest, AKeptConnectionTheServerLetGoIsReplacedAndEachRequestArrivesOnce) {
    struct Case {
        const char* name;
        bool tls;
        const char* method;
        const char* body;
    };
    const Case cases[] = {
        {"plain GET", false, "GET", ""},
        {"TLS GET", true, "GET", ""},
        {"TLS POST", true, "POST", "sessionId=T1&score=12"},
    };
    std::vector<std::unique_ptr<test::MakerTestServer>> servers;
    for (const auto& c : cases) {
        servers.push_back(Start(c.tls));
        EXPECT_EQ(Answer(To(*servers.back(), c.method, c.body)), REPLY) << c.name;
    }
    // The one wait on the clock: each server closes its idle connection on its own.
    std::this_thread::sleep_for(test::MakerTestServer::KEEP_ALIVE + std::chrono::milliseconds(500));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Answer(To(*servers[i], c.method, c.body)), REPLY);
        const auto requests = servers[i]->Requests();
        EXPECT_EQ(requests.size(), 2u) << "each request arrives once";
        for (const auto& request : requests) {
            EXPECT_EQ(request.method, c.method);
            EXPECT_EQ(request.body, c.body);
        }
    }
}

TEST_F(HttpTransportTest, AServerThatStoppedIsAFailure) {
    auto server = Start(true);
    const HttpRequest request = To(*server, "GET", "");
    EXPECT_EQ(Answer(request), REPLY);
    server.reset();
    EXPECT_THROW(HttpTransport::Send(request), HttpError);
}

} // namespace
} // namespace xb
