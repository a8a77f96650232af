// Statistics, each player's best, and the entries around a player.

#include "backend/Backend.h"
#include "backend/BoardCounts.h"
#include "frame/HttpError.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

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

struct NewBest {
    std::string name;
    std::int64_t value;
    // The best it beats; none for a first value.
    std::optional<std::int64_t> beaten;
};

using RunStatement = std::function<SqlResult(const std::string& sql, const std::vector<SqlValue>& parameters)>;

// The posted values that beat the player's kept bests.
std::vector<NewBest> NewBests(const RunStatement& run, const std::string& playerId,
                              const std::map<std::string, std::int64_t>& posted) {
    std::vector<NewBest> bests;
    for (const auto& [name, value] : posted) {
        const auto kept = run("SELECT value FROM statistics WHERE player_id = $1 AND name = $2", {playerId, name});
        if (kept.rows.empty()) bests.push_back({name, value, std::nullopt});
        else if (kept.rows[0].Integer(0) < value) bests.push_back({name, value, kept.rows[0].Integer(0)});
    }
    return bests;
}

// The change of one best, guarded by the best it read: it changes no row
// when another post of the player moved that best meanwhile.
bool WriteBest(const RunStatement& run, const std::string& playerId, const NewBest& best, std::int64_t nowMs) {
    const auto change =
        best.beaten ? run("UPDATE statistics SET value = $3, updated_ms = $4 "
                          "WHERE player_id = $1 AND name = $2 AND value = $5",
                          {playerId, best.name, best.value, nowMs, *best.beaten})
                    : run("INSERT INTO statistics (player_id, name, value, updated_ms) VALUES ($1, $2, $3, $4) "
                          "ON CONFLICT (player_id, name) DO NOTHING",
                          {playerId, best.name, best.value, nowMs});
    return change.changed > 0;
}

// A board runs by value, highest first; a tie goes to who reached it first,
// then to the lower player id.
struct BoardEntry {
    std::int64_t value;
    std::int64_t updatedMs;
    std::string playerId;
    std::string displayName;
    std::string avatarUrl;

    // Whether this entry stands above `other` on the board.
    bool Above(const BoardEntry& other) const {
        if (value != other.value) return value > other.value;
        if (updatedMs != other.updatedMs) return updatedMs < other.updatedMs;
        return playerId < other.playerId;
    }
};

nlohmann::json EntryOf(const BoardEntry& entry, std::int64_t position) {
    return {{"position", position},
            {"playerId", entry.playerId},
            {"value", entry.value},
            {"displayName", entry.displayName},
            {"avatarUrl", entry.avatarUrl}};
}

std::vector<BoardEntry> EntriesOf(const SqlResult& result) {
    std::vector<BoardEntry> entries;
    for (const auto& row : result.rows)
        entries.push_back({row.Integer(1), row.Integer(2), row.Text(0), row.Text(3), row.Text(4)});
    return entries;
}

// The board's top `max` entries, for a player not on it.
nlohmann::json TopOf(IStore& store, const std::string& name, std::int64_t max) {
    auto top = EntriesOf(store.ReadStatement(
        "SELECT w.player_id, w.value, w.updated_ms, pl.display_name, pl.avatar_url FROM (SELECT player_id, value, "
        "updated_ms FROM statistics WHERE name = $1 ORDER BY value DESC, updated_ms, player_id LIMIT $2) w "
        "JOIN players pl ON pl.id = w.player_id",
        {name, max}));
    std::sort(top.begin(), top.end(), [](const BoardEntry& a, const BoardEntry& b) { return a.Above(b); });
    nlohmann::json entries = nlohmann::json::array();
    for (const auto& entry : top) entries.push_back(EntryOf(entry, static_cast<std::int64_t>(entries.size())));
    return entries;
}

// The window of `max` entries around the player, the player in its middle
// where the board allows, and full near either end. One statement reads the
// player's row, the ties he reached first, and up to `max` entries on each
// side of him along the board's index (the range of his value and those
// above, or below, it, skipping only the ties on the other side of him); the
// window is cut from them here. The player's value comes in by subqueries,
// not a join, so that each side is read in the index's order, not sorted.
nlohmann::json AroundMe(IStore& store, const BoardCounts& counts, const std::string& name,
                        const std::string& playerId, std::int64_t max) {
    // Made once: a text this long would cost each request an allocation past the small sizes.
    static const std::string kStatement =
        "WITH me AS (SELECT s.value, s.updated_ms, "
        "(SELECT COUNT(*) FROM statistics o WHERE o.name = s.name AND o.value = s.value AND "
        "(o.updated_ms < s.updated_ms OR (o.updated_ms = s.updated_ms AND o.player_id < s.player_id))) AS ties "
        "FROM statistics s WHERE s.player_id = $1 AND s.name = $2) "
        "SELECT w.player_id, w.value, w.updated_ms, pl.display_name, pl.avatar_url, me.ties FROM ("
        "SELECT * FROM (SELECT o.player_id, o.value, o.updated_ms FROM statistics o WHERE o.name = $2 AND "
        "o.value >= (SELECT value FROM me) AND (o.value > (SELECT value FROM me) OR "
        "o.updated_ms < (SELECT updated_ms FROM me) OR "
        "(o.updated_ms = (SELECT updated_ms FROM me) AND o.player_id < $1)) "
        "ORDER BY o.value, o.updated_ms DESC, o.player_id DESC LIMIT $3) a UNION ALL "
        "SELECT * FROM (SELECT o.player_id, o.value, o.updated_ms FROM statistics o WHERE o.name = $2 AND "
        "o.value <= (SELECT value FROM me) AND (o.value < (SELECT value FROM me) OR "
        "o.updated_ms > (SELECT updated_ms FROM me) OR "
        "(o.updated_ms = (SELECT updated_ms FROM me) AND o.player_id >= $1)) "
        "ORDER BY o.value DESC, o.updated_ms, o.player_id LIMIT $3) b) w "
        "JOIN players pl ON pl.id = w.player_id CROSS JOIN me";
    const auto found = store.ReadStatement(kStatement, {playerId, name, max});
    // None on the board is the player himself: he is not on it.
    auto near = EntriesOf(found);
    const auto own = std::find_if(near.begin(), near.end(), [&playerId](const BoardEntry& e) { return e.playerId == playerId; });
    if (own == near.end()) return TopOf(store, name, max);
    const BoardEntry me = *own;
    const std::int64_t position = counts.Above(name, me.value) + found.rows[0].Integer(5);
    std::sort(near.begin(), near.end(), [](const BoardEntry& a, const BoardEntry& b) { return a.Above(b); });
    const std::int64_t above = std::partition_point(near.begin(), near.end(), [&me](const BoardEntry& e) {
                                   return e.Above(me);
                               }) - near.begin();
    const std::int64_t from = static_cast<std::int64_t>(near.size()) - above;
    // Half the window above the player; near either end of the board the
    // window reaches further the other way, so that it stays full.
    const std::int64_t ahead = std::min(above, std::max(max / 2, max - from));
    const std::int64_t behind = std::min(from, max - ahead);
    nlohmann::json entries = nlohmann::json::array();
    for (std::int64_t i = above - ahead; i < above + behind; ++i)
        entries.push_back(EntryOf(near[static_cast<std::size_t>(i)], position - above + i));
    return entries;
}

} // namespace

void AddLeaderboardRoutes(Backend& backend) {
    const auto counts = std::make_shared<BoardCounts>(backend.store, kStatistics);
    backend.http.Post("POST stats", "/stats", [&backend, counts](RequestContext& context) {
        const std::string playerId = backend.AuthenticateWrite(context);
        const auto& list = context.fields.Json("statistics");
        if (!list.is_array() || list.empty() || list.size() > kMaxPerPost)
            throw HttpError(400, "The field statistics must list 1 to " + std::to_string(kMaxPerPost) + " values");
        // The highest posted value of each statistic.
        std::map<std::string, std::int64_t> posted;
        for (const auto& entry : list) {
            if (!entry.is_object()) throw HttpError(400, "Each statistic is an object of name and value");
            const RequestFields fields(entry);
            const std::string name = fields.Text("name", kMaxStatisticName);
            const std::int64_t value = fields.Integer("value", 0, CapOf(name));
            const auto [kept, added] = posted.emplace(name, value);
            if (!added) kept->second = std::max(kept->second, value);
        }
        // The bests the post beats are read first: most posts beat none and
        // are answered from that read, leaving the writer to those that do.
        // Each change is guarded by the best it read, so that the counts move
        // exactly as the rows did; should another post of the player have
        // moved one meanwhile, it is read again inside the write.
        const RunStatement read = [&backend](const std::string& sql, const std::vector<SqlValue>& parameters) {
            return backend.store.ReadStatement(sql, parameters);
        };
        const auto bests = NewBests(read, playerId, posted);
        if (bests.empty()) return nlohmann::json::object();
        std::vector<NewBest> written;
        backend.store.Write([&](ITransaction& transaction) {
            const RunStatement inside = [&transaction](const std::string& sql,
                                                       const std::vector<SqlValue>& parameters) {
                return transaction.Execute(sql, parameters);
            };
            written.clear();
            std::map<std::string, std::int64_t> raced;
            for (const auto& best : bests) {
                if (WriteBest(inside, playerId, best, backend.NowMs())) written.push_back(best);
                else raced.emplace(best.name, best.value);
            }
            for (const auto& best : NewBests(inside, playerId, raced))
                if (WriteBest(inside, playerId, best, backend.NowMs())) written.push_back(best);
        });
        for (const auto& best : written) counts->Move(best.name, best.beaten, best.value);
        return nlohmann::json::object();
    });

    backend.http.Get("GET boards/{stat}/around-me", "/boards/([A-Za-z_]+)/around-me",
                     [&backend, counts](RequestContext& context) {
        const std::string playerId = backend.Authenticate(context);
        const std::string name = context.pathParts.at(0);
        CapOf(name);
        const std::int64_t max = context.fields.OptionalInteger("max", 1, kMaxAround).value_or(kMaxAround);
        return nlohmann::json{{"entries", AroundMe(backend.store, *counts, name, playerId, max)}};
    });
}

} // namespace xb::server
