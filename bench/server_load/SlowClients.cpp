#include "SlowClients.h"

#include <arpa/inet.h>
#include <chrono>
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

// The headers of the `kind`th slow body to `path`, sent whole before the body trickles.
std::string BodyHeaders(const std::string& path, int kind) {
    const std::string start = "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                              "Content-Type: application/x-www-form-urlencoded\r\n";
    switch (kind % 4) {
    case 0: return start + "Content-Length: 60000\r\n\r\n";
    case 1: return start + "Content-Length: 300000\r\n\r\n";
    case 2: return start + "Transfer-Encoding: chunked\r\n\r\n10000\r\n";
    default: return start + "Expect: 100-continue\r\nContent-Length: 60000\r\n\r\n";
    }
}

struct SlowConnection {
    int socket = -1;
    SSL* ssl = nullptr;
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
        if (socket < 0 || ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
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

SlowClients::SlowClients(const Target& target, int count, const std::string& bodyPath)
    : thread_([this, target, count, bodyPath] { Run(target, count, bodyPath); }) {}

SlowClients::~SlowClients() {
    stop_ = true;
    thread_.join();
}

void SlowClients::Run(Target target, int count, std::string bodyPath) {
    // An attacker checks no certificate.
    SSL_CTX* tls = target.trustFile.empty() ? nullptr : SSL_CTX_new(TLS_client_method());
    std::vector<SlowConnection> connections(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < connections.size(); ++i) {
        if (!bodyPath.empty()) connections[i].headers = BodyHeaders(bodyPath, static_cast<int>(i));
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
