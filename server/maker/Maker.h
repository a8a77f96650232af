#pragma once
// What the maker server's routes share: the frame, the store, the rules, who
// a ticket belongs to, and the decoded teams. Each file of routes adds its own.

#include "frame/HttpService.h"
#include "frame/RateLimiter.h"
#include "maker/Account.h"
#include "maker/BackendIdentity.h"
#include "maker/MakerSettings.h"
#include "maker/TeamCache.h"
#include "store/IStore.h"

#include <memory>
#include <string>

namespace xb::server {

struct Maker {
    // GET requests carry the ticket in this header, POST requests as the first form field.
    static constexpr const char* TICKET_FIELD = "sessionId";
    static constexpr std::size_t MAX_TICKET = 256;

    Maker(HttpService& http, IStore& store);

    HttpService& http;
    IStore& store;
    const MakerSettings settings;
    BackendIdentity identity;
    TeamCache teams;

    std::int64_t NowMs() const { return http.Clock().NowMs(); }
    std::int64_t Today() const { return DayOf(NowMs()); }
    // The caller as the backend knows them; 401 without a valid ticket.
    Identity Authenticate(const RequestContext& context, bool fresh = false);
    // The caller's account with today's energies; 401 as above, 404 before "users/login".
    Account CallerAccount(const RequestContext& context, ITransaction& transaction);
    // The account's saved team, decoded once per lineup version; 409 without one.
    std::shared_ptr<const SavedTeam> TeamOf(const Account& account);
};

// Stores the account's team as lineup `version`.
void KeepTeam(ITransaction& transaction, const std::string& accountId, std::int64_t version,
              const std::string& teamJson);
// {"success": true, "message": ..., "points": ...}: the base reply.
nlohmann::json Done(const std::string& message, std::int64_t points = 0);
// Trimmed and upper-cased; 400 for anything but 7 hexadecimal characters.
std::string TagOrRefuse(const std::string& text);

void AddAccountRoutes(Maker& maker);
void AddGameRoutes(Maker& maker);
void AddRankingRoutes(Maker& maker);
void AddInboxRoutes(Maker& maker);
void AddPublicRoutes(Maker& maker);

} // namespace xb::server
