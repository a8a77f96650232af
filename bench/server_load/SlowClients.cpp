#include "SlowClients.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace xb::server::load {
namespace {

constexpr auto kTrickleInterval = std::chrono::seconds(1);
const std::string kNeverEnding = "GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
// The clients come from this many loopback addresses after 127.0.0.1, so
// that no address's share of the large bodies refuses theirs and each holds
// its connection as long as the service lets it.
constexpr std::uint32_t kAddresses = 16;

// The headers of the `kind`th slow body, sent whole before the body
// trickles: to `path` within the default cap, then a large one to `large`.
std::string BodyHeaders(const std::string& path, const LargeBody& large, int kind) {
    const auto start = [](const std::string& requestLine) {
        return requestLine + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n";
    };
    const std::string small = start("POST " + path);
    const std::string largeStart = start(large.requestLine);
    const std::string largeLength = "Content-Length: " + std::to_string(large.bytes) + "\r\n\r\n";
    char largeChunk[24];
    std::snprintf(largeChunk, sizeof(largeChunk), "%zx\r\n", large.bytes);
    switch (kind % 6) {
    case 0: return small + "Content-Length: 60000\r\n\r\n";
    case 1: return small + "Transfer-Encoding: chunked\r\n\r\n10000\r\n";
    case 2: return small + "Expect: 100-continue\r\nContent-Length: 60000\r\n\r\n";
    case 3: return largeStart + largeLength;
    case 4: return largeStart + "Transfer-Encoding: chunked\r\n\r\n" + largeChunk;
    default: return largeStart + "Expect: 100-continue\r\n" + largeLength;
    }
}

struct SlowConnection {
    int socket = -1;
    SSL* ssl = nullptr;
    // Its loopback address, in host order.
    std::uint32_t from = INADDR_LOOPBACK;
    std::size_t sent = 0;
    // Sent whole once open; empty when the headers themselves trickle.
    std::string headers;

    void Close() {
        if (ssl) SSL_free(ssl);
        if (socket >= 0) ::close(socket);
        ssl = nullptr;
        socket = -1;
        sent = 0;
    }

    bool Open(int port, SSL_CTX* tls) {
        socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        sockaddr_in source{};
        source.sin_family = AF_INET;
        source.sin_addr.s_addr = htonl(from);
        if (socket < 0 || ::bind(socket, reinterpret_cast<const sockaddr*>(&source), sizeof(source)) != 0 ||
            ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
            return false;
        if (tls) {
            ssl = SSL_new(tls);
            if (!ssl || SSL_set_fd(ssl, socket) != 1 || SSL_connect(ssl) != 1) return false;
        }
        return headers.empty() || Send(headers);
    }

    bool Send(const std::string& bytes) {
        const long wrote = ssl ? SSL_write(ssl, bytes.data(), static_cast<int>(bytes.size()))
                               : ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        return wrote == static_cast<long>(bytes.size());
    }

    // One more byte of the request; false when the service closed the connection.
    bool Trickle() {
        const char byte = headers.empty() && sent < kNeverEnding.size() ? kNeverEnding[sent] : 'a';
        const long wrote = ssl ? SSL_write(ssl, &byte, 1) : ::send(socket, &byte, 1, MSG_NOSIGNAL);
        sent += wrote == 1 ? 1 : 0;
        return wrote == 1;
    }
};

} // namespace

SlowClients::SlowClients(const Target& target, int count, const std::string& bodyPath, const LargeBody& large)
    : thread_([this, target, count, bodyPath, large] { Run(target, count, bodyPath, large); }) {}

SlowClients::~SlowClients() {
    stop_ = true;
    thread_.join();
}

void SlowClients::Run(Target target, int count, std::string bodyPath, LargeBody large) {
    // An attacker checks no certificate.
    SSL_CTX* tls = target.trustFile.empty() ? nullptr : SSL_CTX_new(TLS_client_method());
    std::vector<SlowConnection> connections(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < connections.size(); ++i) {
        connections[i].from = INADDR_LOOPBACK + 1 + static_cast<std::uint32_t>(i) % kAddresses;
        if (!bodyPath.empty()) connections[i].headers = BodyHeaders(bodyPath, large, static_cast<int>(i));
        if (!connections[i].Open(target.port, tls)) connections[i].Close();
    }
    while (!stop_) {
        for (auto& connection : connections) {
            if (connection.socket >= 0 && connection.Trickle()) continue;
            connection.Close();
            ++reopened_;
            if (!connection.Open(target.port, tls)) connection.Close();
        }
        for (auto waited = std::chrono::milliseconds(0); waited < kTrickleInterval && !stop_;
             waited += std::chrono::milliseconds(50))
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    for (auto& connection : connections) connection.Close();
    if (tls) SSL_CTX_free(tls);
}

} // namespace xb::server::load
