#pragma once
// The connections of one listener, served without a thread each: one loop
// thread holds every connection while it is idle or its request is still
// arriving (a TLS handshake, headers and body as slow as the client likes,
// up to a deadline for the whole request), and hands a connection to a
// worker only once a whole request is held. A kept-alive connection costs
// no worker while it waits; one that stays idle too long is closed. The
// number of connections is bounded per address and in all, and a stop closes
// the idle ones at once and lets running requests end.

#include "frame/ConnectionStream.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <httplib.h>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace xb::server {

// For the handlers of the request this thread answers: ends its connection
// once the answer is written, and says so in the answer.
void EndConnectionAfterAnswer(httplib::Response& response);
// Whether that request's headers went past a cap.
bool HeadersOverCap();
// Why the loop refused that request's body as it came, if it did.
BodyRefusal HeldBodyRefusal();
// Holds the connection's next request back for a while, without a worker:
// a client told to slow down (429) cannot take the service's time from
// others by asking again at once.
void HoldNextRequestBack();

struct ConnectionLimits {
    HeaderCaps caps;
    // Every body within its route's cap, given by length or in chunks, is
    // held whole before a worker takes its request.
    BodyLimits bodies;
    // What the bodies past `bodies.held` may take at once, over all connections.
    std::size_t largeBodiesBytes = 0;
    // What of that the bodies from one address may take, at most `largeBodiesBytes`.
    std::size_t largeBodiesPerAddress = 0;
    // A whole request from its first byte (a new connection's from its start), headers and body.
    int requestTimeoutMs = 0;
    int keepAliveTimeoutMs = 0;
    std::size_t keepAliveMaxCount = 0;
    // An answer's writing, past the request's deadline.
    int writeTimeoutMs = 0;
    std::size_t maxConnections = 0;
    std::size_t maxConnectionsPerAddress = 0;
    int workers = 1;
};

// The library's own request step: reads one request from the stream and writes its answer.
using RequestStep = std::function<bool(httplib::Stream& stream, bool lastRequest, bool& clientCloses,
                                       const std::function<void(httplib::Request&)>& setup)>;

class ConnectionLoop {
public:
    // `tls` is null for plain TCP.
    ConnectionLoop(const ConnectionLimits& limits, SSL_CTX* tls, RequestStep step);
    ~ConnectionLoop();
    ConnectionLoop(const ConnectionLoop&) = delete;
    ConnectionLoop& operator=(const ConnectionLoop&) = delete;

    // Takes an accepted socket; the loop closes it.
    void Adopt(socket_t socket);
    // Closes the idle connections, waits for the running requests and closes theirs.
    void Stop();

private:
    struct Connection;
    using Clock = std::chrono::steady_clock;

    void Run();
    void Work();
    void Wake();
    void TakeAdopted();
    void TakeReturned();
    void Serve(Connection& connection);
    void HandOver(Connection& connection, bool handshakeStep);
    void Watch(Connection& connection);
    // Watches the connection again for its next request.
    void Resume(Connection& connection);
    void Close(Connection& connection, bool politely);
    void Linger(Connection& connection);
    void CloseExpired(Clock::time_point now);
    // Answers the requests the connection holds; the loop decides what comes after.
    void Answer(Connection& connection);
    // One step of the TLS handshake, as far as the bytes that came allow.
    void Handshake(Connection& connection);

    const ConnectionLimits limits_;
    // Before the connections, whose streams give their shares back as they go.
    BodyBudget budget_;
    SSL_CTX* const tls_;
    const RequestStep step_;
    const int epoll_;
    const int wake_;

    // The loop thread's own.
    std::unordered_map<socket_t, std::unique_ptr<Connection>> connections_;
    std::unordered_map<std::string, std::size_t> perAddress_;

    std::mutex mutex_;
    std::condition_variable ready_;
    std::vector<socket_t> adopted_;
    std::vector<Connection*> returned_;
    std::deque<Connection*> queued_;
    bool workersEnd_ = false;
    std::atomic<bool> stopping_{false};

    std::thread loop_;
    std::vector<std::thread> workers_;
};

} // namespace xb::server
