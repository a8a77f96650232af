#include "AbruptCloses.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace xb::server::load {
namespace {

const std::string kRequest = "GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
// A pause between drops: the clients try what an abrupt close leaves behind,
// not how many handshakes a second the service makes.
constexpr auto kPause = std::chrono::milliseconds(50);

int Connected(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const timeval giveUp{2, 0};
    if (socket >= 0 && ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &giveUp, sizeof(giveUp)) == 0 &&
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0)
        return socket;
    if (socket >= 0) ::close(socket);
    return -1;
}

} // namespace

AbruptCloses::AbruptCloses(const Target& target, int clients) {
    for (int client = 0; client < clients; ++client)
        threads_.emplace_back([this, target, client] { Run(target, client); });
}

AbruptCloses::~AbruptCloses() {
    stop_ = true;
    for (auto& thread : threads_) thread.join();
}

void AbruptCloses::Run(Target target, int client) {
    // One context per TLS version; an attacker checks no certificate.
    SSL_CTX* contexts[2] = {nullptr, nullptr};
    if (!target.trustFile.empty()) {
        const int versions[2] = {TLS1_2_VERSION, TLS1_3_VERSION};
        for (int i = 0; i < 2; ++i) {
            contexts[i] = SSL_CTX_new(TLS_client_method());
            SSL_CTX_set_min_proto_version(contexts[i], versions[i]);
            SSL_CTX_set_max_proto_version(contexts[i], versions[i]);
        }
    }
    for (std::int64_t round = client; !stop_; ++round) {
        const int socket = Connected(target.port);
        if (socket < 0) continue;
        SSL* ssl = contexts[0] ? SSL_new(contexts[round % 2]) : nullptr;
        const bool open = !ssl || (SSL_set_fd(ssl, socket) == 1 && SSL_connect(ssl) == 1);
        // After its answer, or halfway through its request.
        const bool whole = round % 3 != 0;
        const std::string sent = whole ? kRequest : kRequest.substr(0, kRequest.size() / 2);
        if (open) {
            if (ssl) SSL_write(ssl, sent.data(), static_cast<int>(sent.size()));
            else ::send(socket, sent.data(), sent.size(), MSG_NOSIGNAL);
            char answer[512];
            if (whole) {
                if (ssl) SSL_read(ssl, answer, sizeof(answer));
                else ::recv(socket, answer, sizeof(answer), 0);
            }
        }
        if (ssl) SSL_free(ssl);
        ::close(socket);
        ++dropped_;
        std::this_thread::sleep_for(kPause);
    }
    for (SSL_CTX* context : contexts)
        if (context) SSL_CTX_free(context);
}

} // namespace xb::server::load
