// Statistics, each player's best, and the entries around a player.

#include "backend/Backend.h"
#include "backend/BoardCounts.h"
#include "frame/HttpError.h"

#include <algorithm>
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

// The posted values that beat the player's kept bests.
std::vector<NewBest> NewBests(ITransaction& transaction, const std::string& playerId,
                              const std::map<std::string, std::int64_t>& posted) {
    std::vector<NewBest> bests;
    for (const auto& [name, value] : posted) {
        const auto kept = transaction.Execute("SELECT value FROM statistics WHERE player_id = $1 AND name = $2",
                                              {playerId, name});
        if (kept.rows.empty()) bests.push_back({name, value, std::nullopt});
        else if (kept.rows[0].Integer(0) < value) bests.push_back({name, value, kept.rows[0].Integer(0)});
    }
    return bests;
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

// The window of `max` entries around the player, the player in its middle
// where the board allows, and full near either end.
nlohmann::json AroundMe(ITransaction& transaction, const BoardCounts& counts, const std::string& name,
                        const std::string& playerId, std::int64_t max) {
    nlohmann::json entries = nlohmann::json::array();
    // The player's place: the players on higher values, from their counts, and
    // those who reached the same value first.
    const auto own = transaction.Execute(
        "SELECT s.value, s.updated_ms, "
        "(SELECT COUNT(*) FROM statistics o WHERE o.name = s.name AND o.value = s.value AND "
        "(o.updated_ms < s.updated_ms OR (o.updated_ms = s.updated_ms AND o.player_id < s.player_id))) "
        "FROM statistics s WHERE s.player_id = $1 AND s.name = $2",
        {playerId, name});
    if (own.rows.empty()) {
        // Not on the board: its top.
        auto top = EntriesOf(transaction.Execute(
            "SELECT w.player_id, w.value, w.updated_ms, pl.display_name, pl.avatar_url FROM (SELECT player_id, value, "
            "updated_ms FROM statistics WHERE name = $1 ORDER BY value DESC, updated_ms, player_id LIMIT $2) w "
            "JOIN players pl ON pl.id = w.player_id",
            {name, max}));
        std::sort(top.begin(), top.end(), [](const BoardEntry& a, const BoardEntry& b) { return a.Above(b); });
        for (const auto& entry : top) entries.push_back(EntryOf(entry, static_cast<std::int64_t>(entries.size())));
        return entries;
    }
    const BoardEntry me{own.rows[0].Integer(0), own.rows[0].Integer(1), playerId, {}, {}};
    const std::int64_t position = counts.Above(name, me.value) + own.rows[0].Integer(2);
    // The entries next to the player, read from his place outwards along the
    // board's index: the range of his value and those above (or below) it,
    // skipping only the ties on the other side of him. `above` of them ahead
    // of him, and he and up to `below` after.
    const auto near = [&](std::int64_t above, std::int64_t below) {
        auto found = EntriesOf(transaction.Execute(
            "SELECT w.player_id, w.value, w.updated_ms, pl.display_name, pl.avatar_url FROM ("
            "SELECT * FROM (SELECT player_id, value, updated_ms FROM statistics WHERE name = $1 AND value >= $2 AND "
            "(value > $2 OR updated_ms < $3 OR (updated_ms = $3 AND player_id < $4)) "
            "ORDER BY value, updated_ms DESC, player_id DESC LIMIT $5) a UNION ALL "
            "SELECT * FROM (SELECT player_id, value, updated_ms FROM statistics WHERE name = $1 AND value <= $2 AND "
            "(value < $2 OR updated_ms > $3 OR (updated_ms = $3 AND player_id >= $4)) "
            "ORDER BY value DESC, updated_ms, player_id LIMIT $6) b) w JOIN players pl ON pl.id = w.player_id",
            {name, me.value, me.updatedMs, playerId, above, below}));
        std::sort(found.begin(), found.end(), [](const BoardEntry& a, const BoardEntry& b) { return a.Above(b); });
        return found;
    };
    const auto aheadIn = [&me](const std::vector<BoardEntry>& found) {
        return static_cast<std::int64_t>(
            std::partition_point(found.begin(), found.end(), [&me](const BoardEntry& e) { return e.Above(me); }) -
            found.begin());
    };
    // Half the window above the player; near either end of the board the
    // window reaches further the other way, so that it stays full.
    const std::int64_t half = max / 2;
    auto window = near(half, max - half);
    std::int64_t ahead = aheadIn(window);
    const std::int64_t behind = static_cast<std::int64_t>(window.size()) - ahead;
    if (ahead < half && behind == max - half) window = near(ahead, max - ahead);
    else if (behind < max - half && ahead == half) window = near(max - behind, behind);
    ahead = aheadIn(window);
    for (std::size_t i = 0; i < window.size(); ++i)
        entries.push_back(EntryOf(window[i], position - ahead + static_cast<std::int64_t>(i)));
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
        // moved one meanwhile, the rest are read again inside the write.
        std::vector<NewBest> bests;
        backend.store.Read([&](ITransaction& transaction) { bests = NewBests(transaction, playerId, posted); });
        for (const bool readInside : {false, true}) {
            if (bests.empty()) break;
            std::vector<NewBest> written;
            backend.store.Write([&](ITransaction& transaction) {
                if (readInside) bests = NewBests(transaction, playerId, posted);
                written.clear();
                for (const auto& best : bests) {
                    const auto change =
                        best.beaten
                            ? transaction.Execute("UPDATE statistics SET value = $3, updated_ms = $4 "
                                                  "WHERE player_id = $1 AND name = $2 AND value = $5",
                                                  {playerId, best.name, best.value, backend.NowMs(), *best.beaten})
                            : transaction.Execute(
                                  "INSERT INTO statistics (player_id, name, value, updated_ms) VALUES ($1, $2, $3, $4) "
                                  "ON CONFLICT (player_id, name) DO NOTHING",
                                  {playerId, best.name, best.value, backend.NowMs()});
                    if (change.changed > 0) written.push_back(best);
                }
            });
            for (const auto& best : written) counts->Move(best.name, best.beaten, best.value);
            if (written.size() == bests.size()) break;
        }
        return nlohmann::json::object();
    });

    backend.http.Get("GET boards/{stat}/around-me", "/boards/([A-Za-z_]+)/around-me",
                     [&backend, counts](RequestContext& context) {
        const std::string playerId = backend.Authenticate(context);
        const std::string name = context.pathParts.at(0);
        CapOf(name);
        const std::int64_t max = context.fields.OptionalInteger("max", 1, kMaxAround).value_or(kMaxAround);
        nlohmann::json entries;
        backend.store.Read([&](ITransaction& transaction) { entries = AroundMe(transaction, *counts, name, playerId, max); });
        return nlohmann::json{{"entries", std::move(entries)}};
    });
}

} // namespace xb::server
