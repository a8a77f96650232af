/*
 * Both questions hold one mutex and go through Refilled, which tops a bucket up for the time
 * passed since its last use and now and then drops the full ones.
 */
#include "frame/RateLimiter.h"

#include <algorithm>
#include <iterator>

namespace xb::server {
namespace {

constexpr std::int64_t kSweepEveryMs = 60'000;

} // namespace

RateLimiter::Bucket& RateLimiter::Refilled(const std::string& address, std::int64_t nowMs) {
    const auto refill = [this, nowMs](Bucket& bucket) {
        // A clock set back counts as no time passed. With perMinute_ 30, 10,000 ms add 10,000 /
        // 60,000 * 30 = 5 tokens.
        const double elapsedMinutes = static_cast<double>(std::max<std::int64_t>(0, nowMs - bucket.updatedMs)) / 60'000.0;
        bucket.tokens = std::min(burst_, bucket.tokens + elapsedMinutes * perMinute_);
        bucket.updatedMs = nowMs;
    };
    if (nowMs - lastSweepMs_ > kSweepEveryMs) {
        lastSweepMs_ = nowMs;
        for (auto entry = buckets_.begin(); entry != buckets_.end();) {
            refill(entry->second);
            // A full bucket answers just like a new one, so dropping it changes nothing for its
            // address.
            entry = entry->second.tokens >= burst_ ? buckets_.erase(entry) : std::next(entry);
        }
    }
    auto [found, isNew] = buckets_.try_emplace(address, Bucket{burst_, nowMs});
    Bucket& bucket = found->second;
    if (!isNew) refill(bucket);
    return bucket;
}

bool RateLimiter::Allow(const std::string& address, std::int64_t nowMs) {
    std::lock_guard lock(mutex_);
    Bucket& bucket = Refilled(address, nowMs);
    if (bucket.tokens < 1.0) return false;
    bucket.tokens -= 1.0;
    return true;
}

bool RateLimiter::Spent(const std::string& address, std::int64_t nowMs) {
    std::lock_guard lock(mutex_);
    return Refilled(address, nowMs).tokens < 1.0;
}

} // namespace xb::server
