#include "MakerFixture.h"
#include "RawConnection.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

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

// The body a byte a chunk: six times its size as it is sent.
std::string ByteChunks(const std::string& body) {
    std::string chunks;
    for (const char byte : body) chunks += std::string("1\r\n") + byte + "\r\n";
    return chunks + "0\r\n\r\n";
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
        // A refusal ends the connection; 200 lets it go on.
        int status;
    } cases[] = {
        {"chunked beside a length",
         FramedLogin("Transfer-Encoding: chunked\r\n" + length, Chunked(kFramedLoginBody)), 400},
        {"a length beside chunked",
         FramedLogin(length + "Transfer-Encoding: chunked\r\n", Chunked(kFramedLoginBody)), 400},
        {"two differing lengths", FramedLogin(length + "Content-Length: 3\r\n", kFramedLoginBody), 400},
        {"a list of differing lengths",
         FramedLogin("Content-Length: 3, " + std::to_string(kFramedLoginBody.size()) + "\r\n",
                     kFramedLoginBody),
         400},
        {"a length in hexadecimal", FramedLogin("Content-Length: 0x10\r\n", kFramedLoginBody.substr(0, 16)),
         400},
        {"a signed length",
         FramedLogin("Content-Length: +" + std::to_string(kFramedLoginBody.size()) + "\r\n",
                     kFramedLoginBody),
         400},
        {"an unknown coding", FramedLogin("Transfer-Encoding: gzip\r\n", Chunked(kFramedLoginBody)), 400},
        {"a coding before chunked",
         FramedLogin("Transfer-Encoding: gzip, chunked\r\n", Chunked(kFramedLoginBody)), 400},
        {"chunked twice in a list",
         FramedLogin("Transfer-Encoding: chunked, chunked\r\n", Chunked(kFramedLoginBody)), 400},
        {"chunked in two headers",
         FramedLogin("Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n",
                     Chunked(kFramedLoginBody)),
         400},
        {"chunked in HTTP/1.0",
         FramedLogin("Transfer-Encoding: chunked\r\n", Chunked(kFramedLoginBody), "HTTP/1.0"), 400},
        {"one length given twice", FramedLogin(length + length, kFramedLoginBody), 200},
        {"one length", FramedLogin(length, kFramedLoginBody), 200},
        {"chunked", FramedLogin("Transfer-Encoding: Chunked\r\n", Chunked(kFramedLoginBody)), 200},
        {"chunked with an extension",
         FramedLogin("Transfer-Encoding: chunked\r\n", "a;note=x\r\n" + kFramedLoginBody.substr(0, 10) + "\r\n" +
                                                            Chunked(kFramedLoginBody.substr(10))),
         200},
        {"a chunk size written as C writes it", FramedLogin("Transfer-Encoding: chunked\r\n", "0x10\r\n"), 400},
        {"a chunk size that is no number", FramedLogin("Transfer-Encoding: chunked\r\n", "zz\r\nab\r\n0\r\n\r\n"),
         400},
        {"a chunk longer than its size",
         FramedLogin("Transfer-Encoding: chunked\r\n", "2\r\n" + kFramedLoginBody + "\r\n0\r\n\r\n"), 400},
        {"a chunk past the largest body", FramedLogin("Transfer-Encoding: chunked\r\n", "7fffffff\r\n{\"a\""), 413},
        {"a chunk past the route's cap", FramedLogin("Transfer-Encoding: chunked\r\n", "10001\r\n{\"a\""), 413},
        {"a byte a chunk, past the cap as sent and within it as data",
         FramedLogin("Transfer-Encoding: chunked\r\n",
                     ByteChunks(R"({"titleId":"XB21","customId":"framed","pad":")" + std::string(20'000, 'p') +
                                R"(","create":true})")),
         200},
        {"a chunk's size line longer than 8 KiB",
         FramedLogin("Transfer-Encoding: chunked\r\n", "2;" + std::string(10'000, 'x') + "\r\n{}\r\n0\r\n\r\n"), 400},
    };
    for (const auto& framing : cases) {
        SCOPED_TRACE(framing.name);
        RawConnection connection(backend->Port());
        connection.Send(framing.request + kSmuggled);
        const auto answer = connection.Read();
        ASSERT_TRUE(answer);
        if (framing.status != 200) {
            EXPECT_EQ(answer->status, framing.status) << answer->body;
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

// The test backend has 8 workers: more slow bodies of any one kind, held by
// the workers, would leave a fresh request waiting for their deadline.
TEST_P(RequestFraming, SlowBodiesOfEveryKindHoldNoWorker) {
    const std::string chunk = Chunked(kFramedLoginBody);
    const std::size_t chunkStart = chunk.find('\n') + 6;
    const std::string length = "Content-Length: " + std::to_string(kFramedLoginBody.size()) + "\r\n";
    const struct {
        const char* name;
        std::string start;
        std::string rest;
        bool toldToGoOn;
    } kinds[] = {
        {"chunked", FramedLogin("Transfer-Encoding: chunked\r\n", chunk.substr(0, chunkStart)),
         chunk.substr(chunkStart), false},
        {"with a length", FramedLogin(length, kFramedLoginBody.substr(0, 5)), kFramedLoginBody.substr(5), false},
        {"waiting to go on", FramedLogin("Expect: 100-continue\r\n" + length, ""), kFramedLoginBody, true},
    };
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (std::size_t i = 0; i < 3 * 9; ++i) {
        slow.push_back(std::make_unique<RawConnection>(backend->Port()));
        slow.back()->Send(kinds[i % 3].start);
    }
    const auto started = std::chrono::steady_clock::now();
    RawConnection fresh(backend->Port());
    fresh.Send(kSmuggled);
    const auto answer = fresh.Read();
    const auto took = std::chrono::steady_clock::now() - started;
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    // The aim is far less; the bound is loose for a loaded machine.
    EXPECT_LT(took, std::chrono::milliseconds(500));

    // A slow body that ends is answered.
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(kinds[i].name);
        if (kinds[i].toldToGoOn) {
            const auto goOn = slow[i]->Read();
            ASSERT_TRUE(goOn);
            EXPECT_EQ(goOn->status, 100);
        }
        slow[i]->Send(kinds[i].rest);
        const auto ended = slow[i]->Read();
        ASSERT_TRUE(ended);
        EXPECT_EQ(ended->status, 200) << ended->body;
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, RequestFraming, StoreNames(), StoreName);

} // namespace
} // namespace xb::server::test
