#include "backend/Tickets.h"

#include "frame/Crypto.h"
#include "frame/Numbers.h"

#include <string_view>

namespace xb::server {
namespace {

// "<player id>.<issued ms>.<expires ms>.<signature>"
constexpr char kSeparator = '.';
constexpr std::size_t kMaxTicketLength = 256;

} // namespace

std::string Tickets::Issue(const std::string& playerId) const {
    const std::int64_t now = clock_.NowMs();
    const std::string claims =
        playerId + kSeparator + std::to_string(now) + kSeparator + std::to_string(now + LIFETIME_MS);
    return claims + kSeparator + ToHex(HmacSha256(key_, claims));
}

std::optional<TicketClaims> Tickets::Validate(const std::string& ticket) const {
    auto claims = Signed(ticket);
    if (!claims || clock_.NowMs() >= claims->expiresMs) return std::nullopt;
    return claims;
}

std::optional<TicketClaims> Tickets::Signed(const std::string& ticket) const {
    if (ticket.empty() || ticket.size() > kMaxTicketLength) return std::nullopt;
    const auto signatureAt = ticket.rfind(kSeparator);
    if (signatureAt == std::string::npos) return std::nullopt;
    const std::string_view claims = std::string_view(ticket).substr(0, signatureAt);
    const std::string_view signature = std::string_view(ticket).substr(signatureAt + 1);
    if (!ConstantTimeEquals(signature, ToHex(HmacSha256(key_, claims)))) return std::nullopt;

    const auto first = claims.find(kSeparator);
    const auto second = first == std::string_view::npos ? first : claims.find(kSeparator, first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    const auto issued = ParseInteger(claims.substr(first + 1, second - first - 1));
    const auto expires = ParseInteger(claims.substr(second + 1));
    if (!issued || !expires || *issued < 0 || *expires != *issued + LIFETIME_MS) return std::nullopt;
    return TicketClaims{std::string(claims.substr(0, first)), *issued, *expires};
}

} // namespace xb::server
