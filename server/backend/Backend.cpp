/*
 * Holds what the route handlers share: the setup of keys and limits, the checks on a caller, and
 * the rules for display names. A handler passes its request through Authenticate, or through
 * AuthenticateWrite when it changes data, and works with the player id it gets back. Refusals
 * leave as HttpError exceptions, so code after these calls runs only for an accepted request.
 * BindTag works inside the caller's transaction and compares tags exactly, so it expects one
 * already put through NormalizedTag.
 */
#include "backend/Backend.h"

#include "frame/Crypto.h"
#include "frame/HttpError.h"

#include <algorithm>
#include <cctype>

namespace xb::server {

Backend::Backend(HttpService& http, IStore& store)
    : http(http), store(store), config(http.Config()),
      tickets(FromHex(config.ticketKey).value_or(""), http.Clock()), dataKey(FromHex(config.dataKey).value_or("")),
      writes(config.accountWritesPerMinute, config.accountWriteBurst),
      events(config.eventsPerMinute, config.eventsPerMinute) {
    // A data key that does not decode falls back to a text of the wrong length, so it stops
    // construction here too.
    if (dataKey.size() != 32) throw std::invalid_argument("The data key must have 32 bytes");
}

std::string Backend::Authenticate(const RequestContext& context) const {
    const std::string ticket = context.Header(TICKET_HEADER);
    if (ticket.empty()) throw HttpError(401, "Log in first");
    const auto claims = tickets.Validate(ticket);
    if (!claims) throw HttpError(401, "The session is not valid or has expired");
    return claims->playerId;
}

std::string Backend::AuthenticateWrite(const RequestContext& context) {
    std::string playerId = Authenticate(context);
    // The limit is counted per player, after the ticket check, so a request without a valid ticket
    // spends nobody's writes.
    if (!writes.Allow(playerId, NowMs())) throw HttpError(429, "Too many writes; try again in a minute");
    return playerId;
}

std::optional<std::string> NormalizedTag(const std::string& text) {
    std::string tag = Trimmed(text);
    std::transform(tag.begin(), tag.end(), tag.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // For example, " 00ab12f " becomes "00AB12F", while "00AB12" is refused for its length.
    if (tag.size() != 7 || !std::all_of(tag.begin(), tag.end(), [](unsigned char c) { return std::isxdigit(c); }))
        return std::nullopt;
    return tag;
}

void BindTag(ITransaction& transaction, const std::string& playerId, const std::string& tag) {
    const auto own = transaction.Execute("SELECT display_name FROM players WHERE id = $1", {playerId});
    if (own.rows.empty()) throw HttpError(401, "The account is gone");
    const auto& bound = own.rows[0][0];
    if (bound) {
        if (*bound != tag) throw HttpError(409, "The display name is set already and cannot change");
        // Binding the same tag again succeeds without a write, so a repeated request does no harm.
        return;
    }
    const auto holder = transaction.Execute("SELECT id FROM players WHERE display_name = $1", {tag});
    if (!holder.rows.empty()) throw HttpError(409, "This display name belongs to another player");
    transaction.Execute("UPDATE players SET display_name = $1 WHERE id = $2 AND display_name IS NULL",
                        {tag, playerId});
}

} // namespace xb::server
