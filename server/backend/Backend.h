#pragma once
// What the game backend's routes share: the frame, the store, the tickets, the
// keys and the title data kept in memory. Each file of routes adds its own.

#include "backend/Tickets.h"
#include "backend/TitleDataCache.h"
#include "frame/HttpService.h"
#include "frame/RateLimiter.h"
#include "store/IStore.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace xb::server {

struct Backend {
    static constexpr const char* ENTITY_TYPE = "title_player_account";
    static constexpr const char* TICKET_HEADER = "X-Authorization";

    Backend(HttpService& http, IStore& store);

    HttpService& http;
    IStore& store;
    const ServiceConfig& config;
    Tickets tickets;
    // The raw bytes of the configuration's data key.
    std::string dataKey;
    TitleDataCache titleData;
    RateLimiter writes;
    RateLimiter events;

    std::int64_t NowMs() const { return http.Clock().NowMs(); }
    // The caller's player id, from the ticket alone; 401 without a valid one.
    std::string Authenticate(const RequestContext& context) const;
    // The same for a write, which spends one of the account's writes; 429 past them.
    std::string AuthenticateWrite(const RequestContext& context);
};

// A gamer tag as the services keep it: trimmed, upper-cased, 7 hexadecimal
// characters; none for anything else.
std::optional<std::string> NormalizedTag(const std::string& text);
// Binds `tag` as the player's display name: once, and never one another
// player holds. 409 otherwise.
void BindTag(ITransaction& transaction, const std::string& playerId, const std::string& tag);

// Player data: read_only 1 is the services' own.
void UpsertPlayerData(ITransaction& transaction, const std::string& playerId, int readOnly, const std::string& key,
                      const std::string& value, std::int64_t nowMs);
// The checked records of a {"data": {key: text}} body.
std::vector<std::pair<std::string, std::string>> DataRecords(const RequestFields& fields);

void AddAccountRoutes(Backend& backend);
void AddPlayerRoutes(Backend& backend);
void AddLeaderboardRoutes(Backend& backend);
void AddSocialRoutes(Backend& backend);
void AddFileRoutes(Backend& backend);
void AddItemRoutes(Backend& backend);
void AddServiceRoutes(Backend& backend);

} // namespace xb::server
