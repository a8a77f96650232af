#pragma once
// What the maker server's routes share: the frame, the store, the rules, who
// a ticket belongs to, and the decoded teams. Each file of routes adds its own.

#include "backend/DailyEventDay.h"
#include "frame/HttpService.h"
#include "frame/RateLimiter.h"
#include "maker/Account.h"
#include "maker/BackendIdentity.h"
#include "maker/MakerSettings.h"
#include "maker/ServerGame.h"
#include "maker/TeamCache.h"
#include "store/IStore.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace xb::server {

// A server game between two saved teams, the user at home.
struct PlayedGame {
    std::shared_ptr<const SavedTeam> home;
    std::shared_ptr<const SavedTeam> visitor;
    ServerGame game;

    std::string Reply(int earnedPoints, int opponentLeague,
                      const nlohmann::json& members = nlohmann::json::object()) const {
        return game.Reply(*home, *visitor, earnedPoints, opponentLeague, members);
    }
};

struct Maker {
    // GET requests carry the ticket in this header, POST requests as the first form field.
    static constexpr const char* TICKET_FIELD = "sessionId";
    static constexpr std::size_t MAX_TICKET = 256;
    static constexpr const char* PICTURES_PATH = "/xb21/api/pictures/";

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
    // The same for a write, which spends one of the account's writes; 429 past them.
    Identity AuthenticateWrite(const RequestContext& context);
    // The caller's account with today's energies and the running events'
    // points and sides; 404 before "users/login". The caller is authenticated
    // before the transaction starts: a store transaction waits on no remote call.
    Account CallerAccount(const Identity& caller, ITransaction& transaction);
    // A stored account as it stands now: today's energies, the running events.
    Account AsOfNow(const Account& stored) const;
    // Today's energies written before a charge, so the charge counts from them.
    void Refill(ITransaction& transaction, const std::string& accountId) const;
    // The account's saved team, decoded once per lineup version; 409 without one.
    std::shared_ptr<const SavedTeam> TeamOf(const Account& account);
    // Plays the player's team at home against the opponent's, outside any transaction.
    PlayedGame Play(const Account& player, const Account& opponent);
    // The caller, who must have a lineup and pass `gate` (which throws its
    // refusal), and an opponent near their points.
    std::pair<Account, Account> CallerAndOpponent(const RequestContext& context,
                                                  const std::function<void(const Account&)>& gate);
    // The service's bots, weakest first; they never change once seeded.
    const std::vector<Account>& Bots();
    // The daily event's id and end today.
    DailyEventDay DailyEventNow() const;
    // The weekly event running now.
    const WeeklyEvent& WeeklyEventNow() const;

private:
    RateLimiter writes_;
    std::once_flag botsRead_;
    std::vector<Account> bots_;
};

// Stores the account's team as lineup `version`.
void KeepTeam(ITransaction& transaction, const std::string& accountId, std::int64_t version,
              const std::string& teamJson);
// {"success": true, "message": ..., "points": ...}: the base reply.
nlohmann::json Done(const std::string& message, std::int64_t points = 0);
// The base reply of a refusal the player reads: "success" false and why.
nlohmann::json Refused(const std::string& message);
// One of the accounts with a team nearest by points, never the player; 503 without one.
Account NearestOpponent(ITransaction& transaction, const Account& player);
// Trimmed and upper-cased; 400 for anything but 7 hexadecimal characters.
std::string TagOrRefuse(const std::string& text);

void AddAccountRoutes(Maker& maker);
void AddGameRoutes(Maker& maker);
void AddRankingRoutes(Maker& maker);
void AddInboxRoutes(Maker& maker);
void AddPublicRoutes(Maker& maker);
void AddTournamentRoutes(Maker& maker);
void AddLiveEventRoutes(Maker& maker);
void AddTowerRoutes(Maker& maker);
void AddUltimateRoutes(Maker& maker);
void AddSagaRoutes(Maker& maker);
void AddRoadRoutes(Maker& maker);
void AddGuildRoutes(Maker& maker);
void AddBallparkRoutes(Maker& maker);
void AddPictureRoutes(Maker& maker);
// The address the client fetches a content picture from: a picture named by
// its file alone is served here ("pictures/{name}"), a whole address is kept.
std::string PictureUrl(const RequestContext& context, const std::string& picture);

} // namespace xb::server
