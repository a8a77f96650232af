#pragma once
// Clients that leave as a crashed game or a lost network does: each connects
// (over TLS 1.2 and 1.3 in turn when the target is TLS), sends a request,
// and closes its socket without a TLS close_notify, after its answer or
// halfway through the request, again and again. Nothing they leave may
// reach the answers of the clients beside them.

#include "LoadRun.h"

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace xb::server::load {

class AbruptCloses {
public:
    AbruptCloses(const Target& target, int clients);
    ~AbruptCloses();
    AbruptCloses(const AbruptCloses&) = delete;
    AbruptCloses& operator=(const AbruptCloses&) = delete;

    // Connections dropped so far.
    std::int64_t Dropped() const { return dropped_; }

private:
    void Run(Target target, int client);

    std::atomic<bool> stop_{false};
    std::atomic<std::int64_t> dropped_{0};
    std::vector<std::thread> threads_;
};

} // namespace xb::server::load
