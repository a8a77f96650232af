/*
 * Service time is the system clock plus one atomic offset; days come from whole division of its
 * milliseconds.
 */
#include "frame/ServiceClock.h"

#include <chrono>

namespace xb::server {
namespace {

constexpr std::int64_t kClockDayMs = 24LL * 60 * 60 * 1000;

std::int64_t SystemNowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

std::int64_t ServiceClock::NowMs() const {
    return SystemNowMs() + offsetMs_.load();
}

std::int64_t DayOf(std::int64_t nowMs) {
    return nowMs / kClockDayMs;
}

// Midnight itself gives the one after it: 86,400,000 is day 1 and yields 172,800,000.
std::int64_t NextMidnightMs(std::int64_t nowMs) {
    return (DayOf(nowMs) + 1) * kClockDayMs;
}

void ServiceClock::SetNowMs(std::int64_t nowMs) {
    offsetMs_ = nowMs - SystemNowMs();
}

} // namespace xb::server
