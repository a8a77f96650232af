#include "MakerFixture.h"
#include "RawConnection.h"

#include <cstdio>
#include <memory>

namespace xb::server::test {
namespace {

const std::string kFramedLoginBody = R"({"titleId":"XB21","customId":"framed","create":true})";

// A login whose body framing is given by `framing` (header lines, each ended
// by CRLF) and sent as `body`, followed by a request smuggled behind it.
std::string FramedLogin(const std::string& framing, const std::string& body,
                        const char* version = "HTTP/1.1") {
    return std::string("POST /login/custom ") + version +
           "\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n" + framing + "\r\n" + body;
}

std::string Chunked(const std::string& body) {
    char size[16];
    std::snprintf(size, sizeof(size), "%zx", body.size());
    return size + ("\r\n" + body + "\r\n0\r\n\r\n");
}

const std::string kSmuggled = "GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

class RequestFraming : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        std::vector<std::string> settings;
        if (std::string_view(GetParam()) == kPostgres) {
            const auto database = NewPostgresDatabase();
            if (!database) GTEST_SKIP() << "PostgreSQL is not installed; scripts/setup.sh installs it";
            settings = {"--postgres", *database};
        }
        backend = std::make_unique<BackendProcess>(settings);
    }
    std::unique_ptr<BackendProcess> backend;
};

TEST_P(RequestFraming, ABodyFramedTwoWaysIsRefusedAndEndsItsConnection) {
    const std::string length = "Content-Length: " + std::to_string(kFramedLoginBody.size()) + "\r\n";
    const struct {
        const char* name;
        std::string request;
        // 400 and the connection ends, or 200 and it goes on.
        bool refused;
    } cases[] = {
        {"chunked beside a length",
         FramedLogin("Transfer-Encoding: chunked\r\n" + length, Chunked(kFramedLoginBody)), true},
        {"a length beside chunked",
         FramedLogin(length + "Transfer-Encoding: chunked\r\n", Chunked(kFramedLoginBody)), true},
        {"two differing lengths", FramedLogin(length + "Content-Length: 3\r\n", kFramedLoginBody), true},
        {"a list of differing lengths",
         FramedLogin("Content-Length: 3, " + std::to_string(kFramedLoginBody.size()) + "\r\n",
                     kFramedLoginBody),
         true},
        {"a length in hexadecimal", FramedLogin("Content-Length: 0x10\r\n", kFramedLoginBody.substr(0, 16)),
         true},
        {"a signed length",
         FramedLogin("Content-Length: +" + std::to_string(kFramedLoginBody.size()) + "\r\n",
                     kFramedLoginBody),
         true},
        {"an unknown coding", FramedLogin("Transfer-Encoding: gzip\r\n", Chunked(kFramedLoginBody)), true},
        {"a coding before chunked",
         FramedLogin("Transfer-Encoding: gzip, chunked\r\n", Chunked(kFramedLoginBody)), true},
        {"chunked twice in a list",
         FramedLogin("Transfer-Encoding: chunked, chunked\r\n", Chunked(kFramedLoginBody)), true},
        {"chunked in two headers",
         FramedLogin("Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n",
                     Chunked(kFramedLoginBody)),
         true},
        {"chunked in HTTP/1.0",
         FramedLogin("Transfer-Encoding: chunked\r\n", Chunked(kFramedLoginBody), "HTTP/1.0"), true},
        {"one length given twice", FramedLogin(length + length, kFramedLoginBody), false},
        {"one length", FramedLogin(length, kFramedLoginBody), false},
        {"chunked", FramedLogin("Transfer-Encoding: Chunked\r\n", Chunked(kFramedLoginBody)), false},
    };
    for (const auto& framing : cases) {
        SCOPED_TRACE(framing.name);
        RawConnection connection(backend->Port());
        connection.Send(framing.request + kSmuggled);
        const auto answer = connection.Read();
        ASSERT_TRUE(answer);
        if (framing.refused) {
            EXPECT_EQ(answer->status, 400) << answer->body;
            EXPECT_EQ(answer->Header("connection"), "close");
            const auto smuggled = connection.Read();
            EXPECT_FALSE(smuggled) << "the bytes after the body were answered " << smuggled->status;
        } else {
            EXPECT_EQ(answer->status, 200) << answer->body;
            const auto next = connection.Read();
            ASSERT_TRUE(next) << "the connection ended";
            EXPECT_EQ(next->status, 200);
            EXPECT_EQ(next->body, R"({"status":"ok"})");
        }
    }
}

TEST_P(RequestFraming, AClientWaitingToSendAFaultyBodyIsRefusedBeforeItSendsIt) {
    RawConnection connection(backend->Port());
    connection.Send(
        FramedLogin("Expect: 100-continue\r\nTransfer-Encoding: chunked\r\nContent-Length: 5\r\n", ""));
    const auto answer = connection.Read();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 400) << answer->body;
    EXPECT_EQ(answer->Header("connection"), "close");
}

INSTANTIATE_TEST_SUITE_P(Stores, RequestFraming, StoreNames(), StoreName);

} // namespace
} // namespace xb::server::test
