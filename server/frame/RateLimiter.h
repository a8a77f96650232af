#pragma once
// A token bucket per client address: `burst` requests at once, then `perMinute`
// a minute. Buckets that have filled up again are forgotten now and then, so
// the table stays as small as the set of recent callers.

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace xb::server {

class RateLimiter {
public:
    RateLimiter(int perMinute, int burst) : perMinute_(perMinute), burst_(burst) {}
    // True when the address may go on; takes one token.
    bool Allow(const std::string& address, std::int64_t nowMs);
    // True when the address has no token left; takes none.
    bool Spent(const std::string& address, std::int64_t nowMs);

private:
    struct Bucket {
        double tokens;
        std::int64_t updatedMs;
    };
    // The address's bucket filled up to `nowMs`; the caller holds the mutex.
    Bucket& Refilled(const std::string& address, std::int64_t nowMs);

    const double perMinute_;
    const double burst_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
    std::int64_t lastSweepMs_ = 0;
};

} // namespace xb::server
