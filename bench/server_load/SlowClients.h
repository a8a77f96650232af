#pragma once
// Clients that hold connections with requests that never end: each sends
// one more header byte a second (over TLS when the target is TLS) and opens
// a new connection when the service closes its own, as an attacker would.

#include "LoadRun.h"

#include <atomic>
#include <thread>

namespace xb::server::load {

class SlowClients {
public:
    SlowClients(const Target& target, int count);
    ~SlowClients();
    SlowClients(const SlowClients&) = delete;
    SlowClients& operator=(const SlowClients&) = delete;

    // Connections the service closed under them, which they opened again.
    int Reopened() const { return reopened_; }

private:
    void Run(Target target, int count);

    std::atomic<bool> stop_{false};
    std::atomic<int> reopened_{0};
    std::thread thread_;
};

} // namespace xb::server::load
