// Player events, title news, friends and push tokens.

#include "backend/Backend.h"
#include "frame/Crypto.h"
#include "frame/HttpError.h"
#include "store/Pruning.h"

#include <algorithm>
#include <cctype>

namespace xb::server {
namespace {

constexpr std::size_t kMaxEventName = 64;
constexpr std::size_t kMaxEventBody = 8 * 1024;
constexpr std::int64_t kMaxNews = 100;
constexpr std::int64_t kDefaultNews = 10;
constexpr std::int64_t kMaxFriends = 100;
constexpr std::size_t kMaxPlayerId = 64;
constexpr std::size_t kMaxPushToken = 4096;
// Analytics older than this are of no more use.
constexpr std::int64_t kEventAgeMs = 30LL * 24 * 60 * 60 * 1000;
constexpr OwnedRows kPlayerEvents{"player_events", "player_id", "created_ms"};

bool IsEventName(const std::string& name) {
    return std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

// The event's body: an object, or a text holding one (as a form sends it).
std::string EventBody(const RequestFields& fields) {
    nlohmann::json body = fields.Json("body");
    if (body.is_null()) body = nlohmann::json::object();
    if (body.is_string()) body = nlohmann::json::parse(body.get<std::string>(), nullptr, false);
    if (!body.is_object()) throw HttpError(400, "The field body must be an object");
    std::string text = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > kMaxEventBody)
        throw HttpError(400, "The field body is longer than " + std::to_string(kMaxEventBody));
    return text;
}

} // namespace

void AddSocialRoutes(Backend& backend) {
    backend.http.Post("POST events", "/events", [&backend](RequestContext& context) {
        const std::string playerId = backend.AuthenticateWrite(context);
        const std::string name = context.fields.Text("name", kMaxEventName);
        if (!IsEventName(name)) throw HttpError(400, "The field name takes letters, digits and _ only");
        const std::string body = EventBody(context.fields);
        const std::int64_t nowMs = backend.NowMs();
        if (!backend.events.Allow(playerId, nowMs)) throw HttpError(429, "Too many events; try again in a minute");
        backend.store.Write([&](ITransaction& transaction) {
            transaction.Execute(
                "INSERT INTO player_events (id, player_id, name, body, created_ms) VALUES ($1, $2, $3, $4, $5)",
                {RandomHexId(12), playerId, name, body, nowMs});
            DeleteRowsBefore(transaction, kPlayerEvents, playerId, nowMs - kEventAgeMs);
            KeepNewestRows(transaction, kPlayerEvents, playerId, backend.config.eventsPerAccount);
        });
        return nlohmann::json::object();
    });

    backend.http.Get("GET news", "/news", [&backend](RequestContext& context) {
        backend.Authenticate(context);
        const std::int64_t count = context.fields.OptionalInteger("count", 1, kMaxNews).value_or(kDefaultNews);
        nlohmann::json news = nlohmann::json::array();
        backend.store.Read([&](ITransaction& transaction) {
            const auto rows = transaction.Execute(
                "SELECT id, title, body, published_ms FROM news ORDER BY published_ms DESC, id LIMIT $1", {count});
            for (const auto& row : rows.rows)
                news.push_back({{"newsId", row.Text(0)},
                                {"title", row.Text(1)},
                                {"body", row.Text(2)},
                                {"timestampMs", row.Integer(3)}});
        });
        return nlohmann::json{{"news", std::move(news)}};
    });

    backend.http.Get("GET friends", "/friends", [&backend](RequestContext& context) {
        const std::string playerId = backend.Authenticate(context);
        nlohmann::json friends = nlohmann::json::array();
        backend.store.Read([&](ITransaction& transaction) {
            const auto rows = transaction.Execute(
                "SELECT p.id, p.display_name, p.avatar_url FROM friends f JOIN players p ON p.id = f.friend_id "
                "WHERE f.player_id = $1 ORDER BY p.display_name, p.id",
                {playerId});
            for (const auto& row : rows.rows)
                friends.push_back(
                    {{"playerId", row.Text(0)}, {"displayName", row.Text(1)}, {"avatarUrl", row.Text(2)}});
        });
        return nlohmann::json{{"friends", std::move(friends)}};
    });

    backend.http.Post("POST friends/add", "/friends/add", [&backend](RequestContext& context) {
        const std::string playerId = backend.AuthenticateWrite(context);
        const auto tag = NormalizedTag(context.fields.Text("displayName", kMaxEventName));
        if (!tag) throw HttpError(404, "No player has this display name");
        nlohmann::json answer;
        backend.store.Write([&](ITransaction& transaction) {
            const auto found = transaction.Execute("SELECT id FROM players WHERE display_name = $1", {*tag});
            if (found.rows.empty()) throw HttpError(404, "No player has this display name");
            const std::string friendId = found.rows[0].Text(0);
            if (friendId == playerId) throw HttpError(400, "You cannot be your own friend");
            const auto count = transaction.Execute("SELECT COUNT(*) FROM friends WHERE player_id = $1", {playerId});
            if (count.rows[0].Integer(0) >= kMaxFriends)
                throw HttpError(409, "At most " + std::to_string(kMaxFriends) + " friends");
            transaction.Execute("INSERT INTO friends (player_id, friend_id, added_ms) VALUES ($1, $2, $3) "
                                "ON CONFLICT (player_id, friend_id) DO NOTHING",
                                {playerId, friendId, backend.NowMs()});
            answer = {{"playerId", friendId}, {"displayName", *tag}};
        });
        return answer;
    });

    backend.http.Post("POST friends/remove", "/friends/remove", [&backend](RequestContext& context) {
        const std::string playerId = backend.AuthenticateWrite(context);
        const std::string friendId = context.fields.Text("playerId", kMaxPlayerId);
        backend.store.Write([&](ITransaction& transaction) {
            const auto removed = transaction.Execute(
                "DELETE FROM friends WHERE player_id = $1 AND friend_id = $2", {playerId, friendId});
            if (removed.changed == 0) throw HttpError(404, "This player is no friend of yours");
        });
        return nlohmann::json::object();
    });

    backend.http.Post("POST push", "/push", [&backend](RequestContext& context) {
        const std::string playerId = backend.AuthenticateWrite(context);
        const std::string token = context.fields.Text("token", kMaxPushToken);
        backend.store.Write([&](ITransaction& transaction) {
            transaction.Execute("INSERT INTO push_tokens (player_id, token, updated_ms) VALUES ($1, $2, $3) "
                                "ON CONFLICT (player_id) DO UPDATE SET token = excluded.token, "
                                "updated_ms = excluded.updated_ms",
                                {playerId, token, backend.NowMs()});
        });
        return nlohmann::json::object();
    });
}

} // namespace xb::server
