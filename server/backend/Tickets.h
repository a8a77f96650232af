#pragma once
// Session tickets: the player id, the issue time and the expiry, signed with
// HMAC-SHA-256 under the ticket key. A ticket is its own proof, so checking
// one needs no database.

#include "frame/ServiceClock.h"

#include <cstdint>
#include <optional>
#include <string>

namespace xb::server {

struct TicketClaims {
    std::string playerId;
    std::int64_t issuedMs = 0;
    std::int64_t expiresMs = 0;
};

class Tickets {
public:
    static constexpr std::int64_t LIFETIME_MS = 24LL * 60 * 60 * 1000;

    Tickets(std::string key, const ServiceClock& clock) : key_(std::move(key)), clock_(clock) {}
    std::string Issue(const std::string& playerId) const;
    // None when the ticket is malformed, forged or expired.
    std::optional<TicketClaims> Validate(const std::string& ticket) const;
    // None when the ticket is malformed or forged; its expiry is left to
    // whoever keeps the issuer's time.
    std::optional<TicketClaims> Signed(const std::string& ticket) const;

private:
    std::string key_;
    const ServiceClock& clock_;
};

} // namespace xb::server
