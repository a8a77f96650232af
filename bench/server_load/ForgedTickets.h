#pragma once
// Connections that send the maker writes with forged session tickets, a new
// one each time, as fast as the answers come, as an attacker would: every
// answer must be a refusal (401, or 429 once the address is no longer heard).

#include "LoadRun.h"

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace xb::server::load {

class ForgedTickets {
public:
    ForgedTickets(const Target& target, int connections);
    ~ForgedTickets();
    ForgedTickets(const ForgedTickets&) = delete;
    ForgedTickets& operator=(const ForgedTickets&) = delete;

    std::int64_t Refused() const { return refused_; }
    // Answers other than a refusal, or none at all.
    std::int64_t Wrong() const { return wrong_; }

private:
    std::atomic<bool> stop_{false};
    std::atomic<std::int64_t> refused_{0};
    std::atomic<std::int64_t> wrong_{0};
    std::vector<std::thread> threads_;
};

} // namespace xb::server::load
