#include "frame/ConnectionServer.h"

#include <chrono>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace xb::server {
namespace {

// Long enough for a client to read the last answer and close; one that keeps
// sending past the bytes is cut off.
constexpr auto kLinger = std::chrono::seconds(2);
constexpr std::size_t kLingerBytes = 1024 * 1024;

struct Answering {
    const ConnectionStream& stream;
    bool endConnection = false;
};

// The library answers each request on the thread that reads its connection.
thread_local Answering* tAnswering = nullptr;

void SetTimeout(socket_t socket, int option, int milliseconds) {
    const timeval time{milliseconds / 1000, (milliseconds % 1000) * 1000};
    ::setsockopt(socket, SOL_SOCKET, option, &time, sizeof(time));
}

// A socket closed with the client's bytes unread resets the connection, and
// the client can lose the answer before it has read it.
void Linger(socket_t socket) {
    ::shutdown(socket, SHUT_WR);
    const auto until = std::chrono::steady_clock::now() + kLinger;
    char dropped[4096];
    for (std::size_t total = 0; total < kLingerBytes;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
        pollfd polled{socket, POLLIN, 0};
        if (left <= 0 || ::poll(&polled, 1, static_cast<int>(left)) <= 0) break;
        const ssize_t received = ::recv(socket, dropped, sizeof(dropped), 0);
        if (received <= 0) break;
        total += static_cast<std::size_t>(received);
    }
}

SSL* AcceptTls(socket_t socket, SSL_CTX* tls) {
    SSL* ssl = SSL_new(tls);
    if (ssl && SSL_set_fd(ssl, socket) == 1 && SSL_accept(ssl) == 1) return ssl;
    SSL_free(ssl);
    return nullptr;
}

} // namespace

void EndConnectionAfterAnswer(httplib::Response& response) {
    response.set_header("Connection", "close");
    if (tAnswering) tAnswering->endConnection = true;
}

bool HeadersOverCap() {
    return tAnswering && tAnswering->stream.HeadersOverCap();
}

bool ServeConnection(socket_t socket, SSL_CTX* tls, const ConnectionSettings& settings, const RequestStep& step) {
    SetTimeout(socket, SO_RCVTIMEO, settings.readTimeoutMs);
    SetTimeout(socket, SO_SNDTIMEO, settings.writeTimeoutMs);
    SSL* ssl = tls ? AcceptTls(socket, tls) : nullptr;
    bool served = !tls || ssl;
    bool inputLeft = false;
    if (served) {
        ConnectionStream stream(socket, ssl, settings.caps, settings.readTimeoutMs, settings.writeTimeoutMs);
        const std::function<void(httplib::Request&)> setup = [ssl](httplib::Request& request) { request.ssl = ssl; };
        for (std::size_t left = settings.keepAliveMaxCount;
             left > 0 && *settings.listener != INVALID_SOCKET && stream.Readable(settings.keepAliveTimeoutMs); --left) {
            stream.StartRequest();
            Answering answering{stream};
            tAnswering = &answering;
            bool clientCloses = false;
            served = step(stream, left == 1, clientCloses, setup);
            tAnswering = nullptr;
            inputLeft = served && (answering.endConnection || !stream.HeadersRead());
            if (!served || clientCloses || inputLeft) break;
        }
    }
    if (ssl) {
        if (served) SSL_shutdown(ssl);
        SSL_free(ssl);
    }
    if (inputLeft) Linger(socket);
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
    return served;
}

} // namespace xb::server
