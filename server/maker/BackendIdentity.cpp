/*
 * Turns a session ticket into a player by passing it through ever more costly checks: the
 * signature when a ticket key is configured, the cache, the address's allowance of refusals, and
 * at last a request to the backend. Resolve drives that path, Ask makes the request and Keep
 * stores its outcome, refusals included. The cache is shared by the request threads under a
 * reader-writer lock that is not held during the request, while each thread has its own HTTP
 * client. Failures to get a usable answer are thrown and so are not cached.
 */
#include "maker/BackendIdentity.h"

#include "frame/AnswerControl.h"
#include "frame/Crypto.h"
#include "frame/HttpError.h"

#include <algorithm>
#include <httplib.h>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>

namespace xb::server {
namespace {

// Applies separately to connecting, reading and writing, and Ask may try twice, so one check can
// hold its thread for longer than this.
constexpr int kTimeoutSeconds = 5;

// The colon in each prefix matters: a host name that merely begins with localhost does not match.
// It also means that the port must be written out.
bool IsLoopbackHttp(const std::string& url) {
    for (const char* prefix : {"http://127.0.0.1:", "http://localhost:", "http://[::1]:"})
        if (url.rfind(prefix, 0) == 0) return true;
    return false;
}

// One keep-alive connection per request thread; `renew` opens a new one.
httplib::Client& ClientFor(const std::string& url, const std::string& trustFile, bool renew = false) {
    thread_local std::string connectedTo;
    thread_local std::unique_ptr<httplib::Client> client;
    // Only the address is compared, so a different trust file alone would not rebuild an existing
    // client.
    if (!client || connectedTo != url || renew) {
        client = std::make_unique<httplib::Client>(url);
        client->set_keep_alive(true);
        client->set_tcp_nodelay(true);
        client->set_connection_timeout(kTimeoutSeconds);
        client->set_read_timeout(kTimeoutSeconds);
        client->set_write_timeout(kTimeoutSeconds);
        // Without a trust file the library's default certificate authorities apply; verification
        // stays on either way.
        if (!trustFile.empty()) client->set_ca_cert_path(trustFile.c_str());
        client->enable_server_certificate_verification(true);
        connectedTo = url;
    }
    return *client;
}

} // namespace

BackendIdentity::BackendIdentity(const ServiceConfig& config, const ServiceClock& clock)
    : backendUrl_(config.backendUrl), trustFile_(config.backendTrustFile.string()),
      serverKey_(config.serverKey), clock_(clock),
      signatures_(config.ticketKey.empty()
                      ? std::nullopt
                      : std::optional<Tickets>(std::in_place, FromHex(config.ticketKey).value_or(""), clock)) {
    // The server key and the tickets never cross a network in clear.
    if (backendUrl_.rfind("https://", 0) != 0 && !IsLoopbackHttp(backendUrl_))
        throw std::invalid_argument(
            "backendUrl must be https, or plain http on this machine's loopback address");
    if (serverKey_.empty()) throw std::invalid_argument("The maker server needs the backend's serverKey");
}

std::optional<Identity> BackendIdentity::Resolve(const std::string& ticket, const std::string& address,
                                                 bool fresh) {
    if (signatures_ && !signatures_->Signed(ticket)) {
        // As after a 429, the forger's next request waits, holding no worker.
        HoldNextRequestBack();
        return std::nullopt;
    }
    // Read once, before the backend is asked, so time spent waiting for the answer counts against
    // how long it is kept.
    const std::int64_t nowMs = clock_.NowMs();
    bool vouched = false;
    {
        std::shared_lock lock(mutex_);
        const auto found = cache_.find(ticket);
        if (found != cache_.end()) {
            // A fresh request passes over a kept identity but still accepts a kept refusal, so
            // repeating a refused ticket at login does not reach the backend within those 30
            // seconds.
            if (found->second.validUntilMs > nowMs && (!fresh || !found->second.identity))
                return found->second.identity;
            // An entry older than its cache minute can still prove that the backend once accepted
            // this ticket, which exempts it from the address limit below.
            vouched = found->second.vouchedUntilMs > nowMs;
        }
    }
    // Only refusals spend the address's allowance, and only unknown tickets wait on it.
    if (!vouched && refusals_.Spent(address, nowMs))
        throw HttpError(429, "Too many refused sessions; try again in a minute");
    std::int64_t expiresMs = 0;
    auto identity = Ask(ticket, expiresMs);
    if (identity) {
        // The earlier limit wins: a ticket with 40 seconds left is kept for 40 seconds, one with
        // ten minutes left for 60 seconds. The full expiry is stored beside it as the vouched
        // time.
        Keep(ticket, {identity, std::min(nowMs + CACHE_MS, expiresMs), expiresMs}, nowMs);
    } else {
        refusals_.Allow(address, nowMs);
        Keep(ticket, {std::nullopt, nowMs + REFUSED_CACHE_MS}, nowMs);
    }
    return identity;
}

std::optional<Identity> BackendIdentity::Ask(const std::string& ticket, std::int64_t& expiresMs) const {
    const auto ask = [&](bool renew) {
        return ClientFor(backendUrl_, trustFile_, renew)
            .Post("/server/ticket", {{"X-Server-Key", serverKey_}}, nlohmann::json{{"ticket", ticket}}.dump(),
                  "application/json");
    };
    auto result = ask(false);
    // A kept connection the backend closed while it sat idle fails once; the
    // check changes nothing, so it is asked again on a new connection.
    if (!result) result = ask(true);
    if (!result) throw HttpError(503, "The game backend cannot be reached");
    // Only these two statuses count as a refusal of the ticket. Other failures throw, so an outage
    // neither spends the address's allowance nor marks a good ticket as refused.
    if (result->status == 401 || result->status == 400) return std::nullopt;
    if (result->status != 200) throw HttpError(503, "The game backend refused the check");
    // Parsing with exceptions off yields a discarded value for broken JSON, and is_object is false
    // for that, so the check below covers it too.
    const auto body = nlohmann::json::parse(result->body, nullptr, false);
    if (!body.is_object() || !body.contains("playerId") || !body["playerId"].is_string())
        throw HttpError(503, "The game backend answered out of form");
    Identity identity{body["playerId"].get<std::string>(), std::nullopt};
    if (body.contains("displayName") && body["displayName"].is_string())
        identity.displayName = body["displayName"].get<std::string>();
    // A missing expiry reads as 0, which makes the kept entry stale at once, and the next request
    // asks again.
    expiresMs = body.value("expiresMs", std::int64_t{0});
    return identity;
}

void BackendIdentity::Keep(const std::string& ticket, Entry entry, std::int64_t nowMs) {
    std::unique_lock lock(mutex_);
    // Sweeping waits until the cache is full. An entry goes only when both its times have passed,
    // so a stale answer that still vouches for its ticket survives the sweep.
    if (cache_.size() >= MAX_CACHED)
        std::erase_if(cache_, [nowMs](const auto& kept) {
            return std::max(kept.second.validUntilMs, kept.second.vouchedUntilMs) <= nowMs;
        });
    // When the sweep frees nothing, the whole cache is dropped to keep memory bounded. The price
    // is that tickets are asked again and lose their vouched standing.
    if (cache_.size() >= MAX_CACHED) cache_.clear();
    cache_[ticket] = std::move(entry);
}

} // namespace xb::server
