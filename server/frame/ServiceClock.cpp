#include "frame/ServiceClock.h"

#include <chrono>

namespace xb::server {
namespace {

std::int64_t SystemNowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

std::int64_t ServiceClock::NowMs() const {
    return SystemNowMs() + offsetMs_.load();
}

void ServiceClock::SetNowMs(std::int64_t nowMs) {
    offsetMs_ = nowMs - SystemNowMs();
}

} // namespace xb::server
