#pragma once
// Clients that hold connections with requests that never end: each sends
// one more byte a second (over TLS when the target is TLS) and opens a new
// connection when the service closes its own, as an attacker would. The
// bytes are a header's, or, given a route, a body's after whole headers:
// one within the default cap, one above it, a chunked one, and one whose
// client waits to be told to go on, in turn.

#include "LoadRun.h"

#include <atomic>
#include <string>
#include <thread>

namespace xb::server::load {

class SlowClients {
public:
    // `bodyPath` empty trickles headers; a POST route trickles bodies to it.
    SlowClients(const Target& target, int count, const std::string& bodyPath = {});
    ~SlowClients();
    SlowClients(const SlowClients&) = delete;
    SlowClients& operator=(const SlowClients&) = delete;

    // Connections the service closed under them, which they opened again.
    int Reopened() const { return reopened_; }

private:
    void Run(Target target, int count, std::string bodyPath);

    std::atomic<bool> stop_{false};
    std::atomic<int> reopened_{0};
    std::thread thread_;
};

} // namespace xb::server::load
