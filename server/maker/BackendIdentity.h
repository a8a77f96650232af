#pragma once
// Who a session ticket belongs to, as the game backend says through
// "server/ticket" with the server key. An answer is kept for a minute at most
// (never past the ticket's own expiry), so a busy player costs the backend one
// question a minute. Refused tickets are not kept.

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
    static constexpr std::size_t MAX_CACHED = 100000;

    // Throws std::invalid_argument for a backend address it will not speak to.
    BackendIdentity(const ServiceConfig& config, const ServiceClock& clock);
    // None when the backend refuses the ticket; HttpError 503 when it cannot be
    // asked. `fresh` asks the backend even when an answer is kept.
    std::optional<Identity> Resolve(const std::string& ticket, bool fresh = false);

private:
    struct Entry {
        Identity identity;
        std::int64_t validUntilMs;
    };

    std::optional<Identity> Ask(const std::string& ticket, std::int64_t& expiresMs) const;
    void Keep(const std::string& ticket, const Identity& identity, std::int64_t validUntilMs,
              std::int64_t nowMs);

    const std::string backendUrl_;
    const std::string trustFile_;
    const std::string serverKey_;
    const ServiceClock& clock_;
    std::shared_mutex mutex_;
    std::unordered_map<std::string, Entry> cache_;
};

} // namespace xb::server
