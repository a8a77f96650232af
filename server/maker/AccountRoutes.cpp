// "users/login", "users/me", "users/profile/{tag}" and "users/notified/{id}".

#include "backend/Backend.h"
#include "frame/Crypto.h"
#include "frame/HttpError.h"
#include "maker/Maker.h"
#include "maker/MakerInbox.h"

namespace xb::server {
namespace {

// The reply of a login that made no account: the clients read a null id so.
nlohmann::json NoAccount(const std::string& why) {
    // The reason travels in an ordinary reply rather than an HttpError, so a refused login is told
    // apart by its null id and not by the status.
    return {{"id", nullptr}, {"message", why}};
}

} // namespace

// The handlers keep a reference to the maker, so it must outlive the HTTP server they are
// registered on.
void AddAccountRoutes(Maker& maker) {
    maker.http.Post("POST users/login", "/xb21/api/users/login",
                    [&maker](RequestContext& context) {
                        // The backend's binding is asked afresh: a tag chosen a moment ago counts.
                        const Identity caller = maker.Authenticate(context, true);
                        // A missing gamerTag becomes empty text and then goes through the same
                        // comparison as a wrong one, so absence needs no branch of its own.
                        const auto asked =
                            NormalizedTag(context.fields.OptionalText("gamerTag", 32).value_or(""));
                        // The account takes the name the backend bound to this player, never
                        // one a client claims.
                        if (!caller.displayName) return NoAccount("Choose your gamer tag first");
                        // The claimed tag is compared in normalized form with the bound name
                        // exactly as the backend gave it. From here on only the bound name is
                        // used, also for the insert.
                        if (!asked || *asked != *caller.displayName)
                            return NoAccount("This gamer tag is not yours");
                        nlohmann::json answer;
                        maker.store.Write([&](ITransaction& transaction) {
                            const std::string id = RandomHexId(16);
                            // Login and sign-up are one statement: a player who already has an
                            // account hits the conflict and inserts nothing. The random id names
                            // an account only when the row went in, which is why the lookup below
                            // goes by player.
                            const auto made =
                                transaction.Execute("INSERT INTO maker_accounts (id, player_id, gamer_tag, "
                                                    "created_ms, pts, road_gems) "
                                                    "VALUES ($1, $2, $3, $4, $5, $6) "
                                                    "ON CONFLICT DO NOTHING",
                                                    {id, caller.playerId, *caller.displayName, maker.NowMs(),
                                                     std::int64_t{maker.settings.startingPoints},
                                                     maker.settings.road.startingGems});
                            // Exactly one changed row means the account was made just now, so the
                            // welcome message is sent once and later logins do not repeat it.
                            if (made.changed == 1)
                                SendMessage(transaction, id, maker.settings.welcomeMessage, maker.NowMs());
                            maker.Refill(transaction, id);
                            const auto account = AccountOfPlayer(transaction, caller.playerId);
                            // Reaching this without a row means the insert conflicted on something
                            // other than the player. For example, when player B brings a tag that
                            // A's account holds, changed is 0, the lookup by B finds nothing, and
                            // the login ends in 409.
                            if (!account) throw HttpError(409, "This gamer tag belongs to another account");
                            answer = account->Own(maker.settings, WorldRankOf(transaction, *account),
                                                 TournamentRankOf(transaction, *account));
                        });
                        return answer;
                    },
                    {.rateLimited = true});

    // This route only reads. A player who is known to the backend but has not logged in here gets
    // 404, since making the account is left to the login.
    maker.http.Get("GET users/me", "/xb21/api/users/me", [&maker](RequestContext& context) {
        const Identity who = maker.Authenticate(context);
        const auto found = RankedAccountOfPlayer(maker.store, who.playerId);
        if (!found) throw HttpError(404, "No online account yet");
        // The stored account goes through AsOfNow before it is shown, because no write happens
        // here that could bring the row itself up to date.
        return maker.AsOfNow(found->account).Own(maker.settings, found->worldRank, found->tournamentRank);
    });

    maker.http.Get("GET users/profile/{tag}", "/xb21/api/users/profile/([^/]+)",
                   [&maker](RequestContext& context) {
                       // The pattern has one group, so pathParts holds the tag at index 0, and a
                       // tag without valid form is refused before the caller is authenticated or
                       // the store is opened.
                       const std::string tag = TagOrRefuse(context.pathParts.at(0));
                       nlohmann::json answer;
                       const Identity who = maker.Authenticate(context);
                       maker.store.Read([&](ITransaction& transaction) {
                           maker.CallerAccount(who, transaction);
                           const auto account = AccountOfTag(transaction, tag);
                           if (!account) throw HttpError(404, "No coach has this gamer tag");
                           // Another coach's account is shown through Public and with the world
                           // rank alone, while Own, used for the caller, also takes the tournament
                           // rank.
                           answer = account->Public(maker.settings, WorldRankOf(transaction, *account));
                       });
                       return answer;
                   });

    maker.http.Post(
        "POST users/notified/{id}", "/xb21/api/users/notified/([^/]+)", [&maker](RequestContext& context) {
            const std::string& notification = context.pathParts.at(0);
            // A column name cannot be bound as an SQL parameter, so it is picked from these two
            // literals. Text from the path is only compared and does not enter the statement. A
            // new notification needs a branch here.
            const char* column = notification == "tower"        ? "tower_has_notified"
                                 : notification == "tournament" ? "tournament_has_notified"
                                                                : nullptr;
            if (!column) throw HttpError(400, "No such notification");
            const Identity who = maker.AuthenticateWrite(context);
            maker.store.Write([&](ITransaction& transaction) {
                const Account account = maker.CallerAccount(who, transaction);
                // Setting the flag twice changes nothing more. The contest job puts it back to 0
                // when the next tower or tournament ends, which makes the notification due again.
                transaction.Execute(std::string("UPDATE maker_accounts SET ") + column + " = 1 WHERE id = $1",
                                    {account.id});
            });
            return Done("");
        });
}

} // namespace xb::server
