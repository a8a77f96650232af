#pragma once
// Who a session ticket belongs to, as the game backend says through
// "server/ticket" with the server key. An answer is kept for a minute at most
// (never past the ticket's own expiry), so a busy player costs the backend one
// question a minute. A refused ticket is kept as refused for a while, and an
// address whose tickets the backend keeps refusing is not heard for a while,
// so forged tickets cost neither the backend nor the workers real players need.
// A ticket the backend once vouched for is asked again past that address
// limit: a real player behind the same address as a forger is still heard.
// Given the backend's ticket key, the maker tells a forged ticket by its
// signature itself: forgeries never reach the backend nor spend the address's
// allowance, so a new player behind a forger's address is heard too.

#include "backend/Tickets.h"
#include "frame/RateLimiter.h"
#include "frame/ServiceClock.h"
#include "frame/ServiceConfig.h"

#include <cstdint>
#include <optional>
#include <shared_mutex>
#include <string>
#include <unordered_map>

namespace xb::server {

struct Identity {
    std::string playerId;
    // The gamer tag the backend bound; none before the player chose one.
    std::optional<std::string> displayName;
};

class BackendIdentity {
public:
    static constexpr std::int64_t CACHE_MS = 60 * 1000;
    static constexpr std::int64_t REFUSED_CACHE_MS = 30 * 1000;
    static constexpr std::size_t MAX_CACHED = 100000;
    // Refused tickets an address may have checked, at once and then a minute.
    static constexpr int REFUSALS_BURST = 20;
    static constexpr int REFUSALS_PER_MINUTE = 20;

    // Throws std::invalid_argument for a backend address it will not speak to.
    BackendIdentity(const ServiceConfig& config, const ServiceClock& clock);
    // None when the ticket is forged or the backend refuses it; HttpError 503 when it cannot be
    // asked, 429 when `address` has had too many tickets refused to be heard
    // and the ticket is not one the backend vouched for before its expiry.
    // `fresh` asks the backend even when an answer is kept.
    std::optional<Identity> Resolve(const std::string& ticket, const std::string& address, bool fresh = false);

private:
    struct Entry {
        // None for a refused ticket.
        std::optional<Identity> identity;
        std::int64_t validUntilMs;
        // The ticket's own expiry once the backend vouched for it; 0 for a refused one.
        std::int64_t vouchedUntilMs = 0;
    };

    std::optional<Identity> Ask(const std::string& ticket, std::int64_t& expiresMs) const;
    void Keep(const std::string& ticket, Entry entry, std::int64_t nowMs);

    const std::string backendUrl_;
    const std::string trustFile_;
    const std::string serverKey_;
    const ServiceClock& clock_;
    // Under the backend's ticket key when the configuration has it.
    const std::optional<Tickets> signatures_;
    std::shared_mutex mutex_;
    std::unordered_map<std::string, Entry> cache_;
    RateLimiter refusals_{REFUSALS_PER_MINUTE, REFUSALS_BURST};
};

} // namespace xb::server
