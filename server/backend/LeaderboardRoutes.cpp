// Statistics, each player's best, and the entries around a player.

#include "backend/Backend.h"
#include "frame/HttpError.h"

#include <algorithm>
#include <map>

namespace xb::server {
namespace {

constexpr std::size_t kMaxStatisticName = 64;
constexpr std::size_t kMaxPerPost = 10;
constexpr std::int64_t kMaxAround = 20;

// The statistics the game posts, with the highest value each may take.
const std::map<std::string, std::int64_t, std::less<>> kStatistics = {
    {"season_score", 1500},       {"season_score_hard", 1500}, {"season_score_extreme", 1500},
    {"season_score_college", 1500}, {"most_points_game", 26},  {"most_hr_game", 12},
    {"pitcher_gamescore", 108}};

std::int64_t CapOf(const std::string& name) {
    const auto found = kStatistics.find(name);
    if (found == kStatistics.end())
        throw HttpError(400, "Unknown statistic " + name.substr(0, kMaxStatisticName));
    return found->second;
}

} // namespace

void AddLeaderboardRoutes(Backend& backend) {
    backend.http.Post("POST stats", "/stats", [&backend](RequestContext& context) {
        const std::string playerId = backend.AuthenticateWrite(context);
        const auto& list = context.fields.Json("statistics");
        if (!list.is_array() || list.empty() || list.size() > kMaxPerPost)
            throw HttpError(400, "The field statistics must list 1 to " + std::to_string(kMaxPerPost) + " values");
        std::vector<std::pair<std::string, std::int64_t>> values;
        for (const auto& entry : list) {
            if (!entry.is_object()) throw HttpError(400, "Each statistic is an object of name and value");
            const RequestFields fields(entry);
            const std::string name = fields.Text("name", kMaxStatisticName);
            values.emplace_back(name, fields.Integer("value", 0, CapOf(name)));
        }
        backend.store.Write([&](ITransaction& transaction) {
            for (const auto& [name, value] : values)
                transaction.Execute(
                    "INSERT INTO statistics (player_id, name, value, updated_ms) VALUES ($1, $2, $3, $4) "
                    "ON CONFLICT (player_id, name) DO UPDATE SET value = excluded.value, "
                    "updated_ms = excluded.updated_ms WHERE excluded.value > statistics.value",
                    {playerId, name, value, backend.NowMs()});
        });
        return nlohmann::json::object();
    });

    backend.http.Get("GET boards/{stat}/around-me", "/boards/([A-Za-z_]+)/around-me",
                     [&backend](RequestContext& context) {
        const std::string playerId = backend.Authenticate(context);
        const std::string name = context.pathParts.at(0);
        CapOf(name);
        const std::int64_t max = context.fields.OptionalInteger("max", 1, kMaxAround).value_or(kMaxAround);
        nlohmann::json entries = nlohmann::json::array();
        backend.store.Read([&](ITransaction& transaction) {
            // Higher values first; a tie goes to who reached it first. Only those
            // ahead are counted: the board's size is needed near its bottom alone.
            const auto place = transaction.Execute(
                "SELECT (SELECT COUNT(*) FROM statistics o WHERE o.name = s.name AND (o.value > s.value OR "
                "(o.value = s.value AND (o.updated_ms < s.updated_ms OR "
                "(o.updated_ms = s.updated_ms AND o.player_id < s.player_id))))) "
                "FROM statistics s WHERE s.player_id = $1 AND s.name = $2",
                {playerId, name});
            const auto window = [&](std::int64_t from) {
                return transaction.Execute(
                    // The window is cut before the join, so the skipped entries look up no player.
                    "SELECT w.player_id, w.value, p.display_name, p.avatar_url FROM "
                    "(SELECT player_id, value, updated_ms FROM statistics WHERE name = $1 "
                    "ORDER BY value DESC, updated_ms, player_id LIMIT $2 OFFSET $3) w "
                    "JOIN players p ON p.id = w.player_id ORDER BY w.value DESC, w.updated_ms, w.player_id",
                    {name, max, from});
            };
            std::int64_t offset =
                place.rows.empty() ? 0 : std::max<std::int64_t>(0, place.rows[0].Integer(0) - max / 2);
            auto rows = window(offset);
            // Near the bottom the window moves up, so it stays full.
            if (offset > 0 && static_cast<std::int64_t>(rows.rows.size()) < max) {
                offset =
                    std::max<std::int64_t>(0, offset + static_cast<std::int64_t>(rows.rows.size()) - max);
                rows = window(offset);
            }
            for (const auto& row : rows.rows)
                entries.push_back({{"position", offset + static_cast<std::int64_t>(entries.size())},
                                   {"playerId", row.Text(0)},
                                   {"value", row.Integer(1)},
                                   {"displayName", row.Text(2)},
                                   {"avatarUrl", row.Text(3)}});
        });
        return nlohmann::json{{"entries", std::move(entries)}};
    });
}

} // namespace xb::server
