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

struct SlowConnection {
    int socket = -1;
    SSL* ssl = nullptr;
    std::size_t sent = 0;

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
        if (!tls) return true;
        ssl = SSL_new(tls);
        return ssl && SSL_set_fd(ssl, socket) == 1 && SSL_connect(ssl) == 1;
    }

    // One more byte of the request; false when the service closed the connection.
    bool Trickle() {
        const char byte = sent < kNeverEnding.size() ? kNeverEnding[sent] : 'a';
        const long wrote = ssl ? SSL_write(ssl, &byte, 1) : ::send(socket, &byte, 1, MSG_NOSIGNAL);
        sent += wrote == 1 ? 1 : 0;
        return wrote == 1;
    }
};

} // namespace

SlowClients::SlowClients(const Target& target, int count)
    : thread_([this, target, count] { Run(target, count); }) {}

SlowClients::~SlowClients() {
    stop_ = true;
    thread_.join();
}

void SlowClients::Run(Target target, int count) {
    // An attacker checks no certificate.
    SSL_CTX* tls = target.trustFile.empty() ? nullptr : SSL_CTX_new(TLS_client_method());
    std::vector<SlowConnection> connections(static_cast<std::size_t>(count));
    for (auto& connection : connections)
        if (!connection.Open(target.port, tls)) connection.Close();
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
