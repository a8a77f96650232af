#pragma once
// The connections of one listener, on Boost.Beast over Boost.Asio: a few
// I/O threads hold every connection while it waits (its TLS handshake, idle
// between kept-alive requests, or its request still arriving, headers and
// body), and a request read whole goes to one of the workers (or is
// answered in place when its route waits on nothing). A kept-alive
// connection costs no thread while it waits; one idle too long is closed.
// The number of connections is bounded per address and in all, and a stop
// closes the idle ones at once and lets running requests end.

#include "frame/HttpRequest.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace xb::server {

struct HeaderCaps {
    // The request line, the header lines and the blank line together.
    std::size_t bytes = 0;
    // Header lines after the request line.
    std::size_t lines = 0;
};

struct ConnectionLimits {
    HeaderCaps caps;
    // Bodies up to this are held on any route without drawing on the budget of large bodies.
    std::size_t heldBodyBytes = 0;
    // What the bodies past `heldBodyBytes` may take at once, over all connections.
    std::size_t largeBodiesBytes = 0;
    // What of that the bodies from one address may take, at most `largeBodiesBytes`.
    std::size_t largeBodiesPerAddress = 0;
    // A whole request from its first byte (a new connection's from its start), headers and body.
    int requestTimeoutMs = 0;
    int keepAliveTimeoutMs = 0;
    std::size_t keepAliveMaxCount = 0;
    // An answer's writing.
    int writeTimeoutMs = 0;
    std::size_t maxConnections = 0;
    std::size_t maxConnectionsPerAddress = 0;
    int workers = 1;
};

struct TlsFiles {
    std::filesystem::path certificate;
    std::filesystem::path key;
};

// What a connection needs to know of a request's route before it reads the body.
struct RouteTraits {
    // The most of a body the request is read for.
    std::size_t bodyCap = 0;
    // Its answer waits on nothing (no store, file or other service) and is
    // quick, so the connection's own thread gives it rather than a worker.
    bool inPlace = false;
};

// What a connection asks of the service that owns it.
struct ConnectionHandlers {
    std::function<RouteTraits(std::string_view method, std::string_view target)> route;
    // Answers a request read whole; runs on a worker, or in place as its route says.
    std::function<HttpAnswer(HttpRequest& request)> answer;
    // One line to the service's log.
    std::function<void(const std::string& line)> log;
};

class ConnectionServer {
public:
    // Plain TCP without `tls`; throws when the certificate or its key cannot be loaded.
    ConnectionServer(const ConnectionLimits& limits, const std::optional<TlsFiles>& tls,
                     ConnectionHandlers handlers);
    ~ConnectionServer();
    ConnectionServer(const ConnectionServer&) = delete;
    ConnectionServer& operator=(const ConnectionServer&) = delete;

    // Listens on `host` and `port` (0 for any free one); returns the port. Throws when it cannot.
    int Listen(const std::string& host, int port);
    // Serves until Stop, then waits for the running requests.
    void Run();
    void Stop();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace xb::server
