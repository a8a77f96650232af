// "users/leaderboards" by name, its "world" form, and "history": other players
// seen through the public projection only.

#include "frame/HttpError.h"
#include "maker/Maker.h"

#include <map>

namespace xb::server {
namespace {

// Caps both the leaderboards and the history.
constexpr std::int64_t kMaxRows = 100;
constexpr const char* kWorld = "world";

// The six online tabs and the modes' rankings, each by the column it counts.
const std::map<std::string, const char*>& Boards() {
    // These values are pasted into the SQL as column names, which cannot be bound as parameters.
    // The caller's text serves only as the lookup key, so a new board must be added here as a
    // literal column name.
    static const std::map<std::string, const char*> boards = {
        {kWorld, "pts"},
        {"mostWins", "wins"},
        {"pitcherScore", "best_pitcher_score"},
        {"batterScore", "best_batter_score"},
        {"mostHomeruns", "homeruns"},
        {"mostRunsScored", "runs_scored"},
        {"liveEventPoints", "live_event_points"},
        {"weeklyLiveEventPoints", "weekly_live_event_points"},
        {"brilmontContest", "tournament_points"},
        {"towerPoints", "tower_points"},
        {"ultimateTeamPoints", "ultimate_team_points"},
        {"roadTripPoints", "road_trip_points"},
    };
    return boards;
}

nlohmann::json Board(Maker& maker, RequestContext& context, const std::string& name) {
    const auto board = Boards().find(name);
    if (board == Boards().end()) throw HttpError(400, "No such leaderboard");
    const std::string column = board->second;
    // The live events rank only the points of the events running now.
    std::string running;
    // The limit stays first because the query text names it $1; the two event boards append their
    // event id, which their filter names $2.
    std::vector<SqlValue> values = {kMaxRows};
    // Points from an earlier event still sit in the column beside that event's id, and the filter
    // leaves those accounts off the board.
    if (name == "liveEventPoints") {
        running = " AND daily_event_id = $2";
        values.emplace_back(maker.DailyEventNow().id);
    } else if (name == "weeklyLiveEventPoints") {
        running = " AND weekly_event_id = $2";
        values.emplace_back(WeekOf(maker.NowMs()));
    }
    nlohmann::json rows = nlohmann::json::array();
    const Identity who = maker.Authenticate(context);
    maker.store.Read([&](ITransaction& transaction) {
        maker.CallerAccount(who, transaction);
        // The board's column is selected after the account's own columns, so it can be read back
        // as the last one. The id settles ties, which keeps equal scores in the same order from
        // one request to the next.
        const auto found = transaction.Execute(std::string("SELECT ") + Account::COLUMNS + ", " + column +
                                                   " FROM maker_accounts WHERE has_team = 1" + running +
                                                   " ORDER BY " + column + " DESC, id LIMIT $1",
                                               values);
        // Counts rows, not distinct scores: 50, 50 and 40 points give places 1, 2 and 3.
        std::int64_t place = 0;
        for (const auto& row : found.rows) {
            const Account account = Account::FromRow(row);
            ++place;
            // The world board is itself ordered by pts, so the place serves as the world rank
            // there; the other boards look the rank up for each row.
            auto entry =
                account.Public(maker.settings, name == kWorld ? place : WorldRankOf(transaction, account));
            // The place on this board, which can differ from the world rank given to the public
            // projection above.
            entry["rank"] = place;
            // Taken from the end of the row, so the score is still found when Account::COLUMNS
            // grows.
            entry["score"] = row.Integer(row.columns.size() - 1);
            rows.push_back(std::move(entry));
        }
    });
    return rows;
}

} // namespace

void AddRankingRoutes(Maker& maker) {
    maker.http.Get("GET users/leaderboards", "/xb21/api/users/leaderboards",
                   [&maker](RequestContext& context) {
                       return Board(maker, context, context.fields.Text("leaderboard", 64));
                   });
    // Fixes the board name, so the answer equals that of the route above with leaderboard set to
    // "world".
    maker.http.Get("GET users/leaderboards/world", "/xb21/api/users/leaderboards/world",
                   [&maker](RequestContext& context) { return Board(maker, context, kWorld); });

    maker.http.Get("GET history", "/xb21/api/history", [&maker](RequestContext& context) {
        nlohmann::json entries = nlohmann::json::array();
        const Identity who = maker.Authenticate(context);
        maker.store.Read([&](ITransaction& transaction) {
            maker.CallerAccount(who, transaction);
            // The limit counts history rows before the skip below, so the answer can hold fewer
            // than 100 entries even when more rows exist.
            const auto found = transaction.Execute("SELECT account_id, entry_type, entry_ms FROM "
                                                   "maker_history ORDER BY entry_ms DESC, id LIMIT $1",
                                                   {kMaxRows});
            for (const auto& row : found.rows) {
                const auto account = AccountOfId(transaction, row.Text(0));
                // An entry whose account is no longer found has no player to show and is left out.
                if (!account) continue;
                entries.push_back(
                    {{"user", account->Public(maker.settings, WorldRankOf(transaction, *account))},
                     {"type", row.Integer(1)},
                     {"date", row.Integer(2)}});
            }
        });
        return entries;
    });
}

} // namespace xb::server
