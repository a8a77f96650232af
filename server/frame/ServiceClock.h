#pragma once
// The service's time: the system clock, moved by an offset that only the
// admin routes of a test run set, so that expiry can be tested without waiting.

#include <atomic>
#include <cstdint>

namespace xb::server {

class ServiceClock {
public:
    std::int64_t NowMs() const;
    void SetNowMs(std::int64_t nowMs);
    void Advance(std::int64_t byMs) { offsetMs_ += byMs; }

private:
    std::atomic<std::int64_t> offsetMs_{0};
};

// Days since 1970-01-01 UTC.
std::int64_t DayOf(std::int64_t nowMs);
// The next midnight UTC, when the energies refill and the daily event turns.
std::int64_t NextMidnightMs(std::int64_t nowMs);

} // namespace xb::server
