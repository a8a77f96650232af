#pragma once
// Clients that hold connections with requests that never end: each sends
// one more byte a second (over TLS when the target is TLS) and opens a new
// connection when the service closes its own, as an attacker would, from a
// few loopback addresses. The bytes are a header's, or, given a route, a
// body's after whole headers: within the default cap to that route and
// large to a route that takes more (an upload, a lineup), each with its
// length, in chunks, and with a client that waits to be told to go on, in turn.

#include "LoadRun.h"

#include <atomic>
#include <cstddef>
#include <string>
#include <thread>

namespace xb::server::load {

// A body past the default cap, to a route whose own cap takes it.
struct LargeBody {
    // "PUT /upload/…", without the version.
    std::string requestLine;
    std::size_t bytes = 0;
};

class SlowClients {
public:
    // `bodyPath` empty trickles headers; a POST route trickles bodies to it, and large ones to `large`.
    SlowClients(const Target& target, int count, const std::string& bodyPath = {}, const LargeBody& large = {});
    ~SlowClients();
    SlowClients(const SlowClients&) = delete;
    SlowClients& operator=(const SlowClients&) = delete;

    // Connections the service closed under them, which they opened again.
    int Reopened() const { return reopened_; }

private:
    void Run(Target target, int count, std::string bodyPath, LargeBody large);

    std::atomic<bool> stop_{false};
    std::atomic<int> reopened_{0};
    std::thread thread_;
};

} // namespace xb::server::load
