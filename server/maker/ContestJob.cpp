/*
 * Closes each recurring contest when its stored end time passes: it ranks the accounts or guilds,
 * hands out titles, messages and history entries, then clears the scores for the next round. A
 * background thread polls through Loop, and RunDue compares the clock with one mark per contest in
 * maker_marks. Ending a contest and moving its mark happen in the same write, which ties a mark to
 * the scores it closed. Within each ending the order matters: the old title is removed first,
 * places are taken while the scores still stand, and the reset comes last.
 */
#include "maker/ContestJob.h"

#include "frame/Crypto.h"
#include "maker/Franchises.h"
#include "maker/Guild.h"
#include "maker/Maker.h"
#include "maker/MakerInbox.h"

#include <chrono>
#include <functional>

namespace xb::server {
namespace {

// CrownFranchise runs first, while points and registrations are still in place. Players are then
// numbered from 1 by points, with the id deciding ties, and the cleared notified flag makes the
// result news again.
void EndTournament(ITransaction& transaction) {
    CrownFranchise(transaction);
    const auto players = transaction.Execute("SELECT id FROM maker_accounts WHERE tournament_registered = 1 "
                                             "ORDER BY tournament_points DESC, id");
    std::int64_t place = 0;
    for (const auto& player : players.rows)
        transaction.Execute("UPDATE maker_accounts SET tournament_last_position = $2, tournament_has_notified = 0 "
                            "WHERE id = $1",
                            {player.Text(0), ++place});
    transaction.Execute("UPDATE maker_accounts SET tournament_points = 0, tournament_registered = 0 "
                        "WHERE tournament_registered = 1 OR tournament_points <> 0");
}

// The entry carries the contest's planned end, not the moment the job got round to it.
void AddHistory(ITransaction& transaction, const std::string& accountId, std::int64_t type, std::int64_t endMs) {
    transaction.Execute("INSERT INTO maker_history (id, account_id, entry_type, entry_ms) VALUES ($1, $2, $3, $4)",
                        {RandomHexId(16), accountId, type, endMs});
}

// Only coaches with a team who are not bots are ranked. With none of them, the old king still
// loses the title and nobody gets it.
void EndContest(Maker& maker, ITransaction& transaction, std::int64_t endMs) {
    transaction.Execute("UPDATE maker_accounts SET is_king = 0 WHERE is_king = 1");
    const auto coaches = transaction.Execute(
        "SELECT id, pts FROM maker_accounts WHERE has_team = 1 AND is_bot = 0 ORDER BY pts DESC, id");
    std::int64_t place = 0;
    for (const auto& coach : coaches.rows) {
        const std::string id = coach.Text(0);
        const std::int64_t points = coach.Integer(1);
        // The increment happens here, so the place bound in the UPDATE below is already this
        // coach's own: 1 for the first, 2 for the next.
        const bool won = ++place == 1;
        // The fifth parameter is 1 or 0 and serves twice, as the king flag and as the amount added
        // to the titles.
        transaction.Execute(
            "UPDATE maker_accounts SET last_season_elo = $2, last_season_league_index = $3, "
            "last_season_world_rank = $4, is_king = $5, contest_titles = contest_titles + $5 WHERE id = $1",
            {id, points, std::int64_t{maker.settings.LeagueOf(points)}, place, std::int64_t{won}});
        SendMessage(transaction, id,
                    won ? maker.settings.contestWinnerMessage : maker.settings.contestEndMessage, endMs,
                    INBOX_TYPE_CONTEST);
        if (won) AddHistory(transaction, id, ContestJob::HISTORY_TYPE_CONTEST, endMs);
    }
    // The tournament has no mark of its own; it ends together with the contest.
    EndTournament(transaction);
}

// Every coach with a team has a place in the tower; the first one who climbed takes the title.
void EndTower(Maker& maker, ITransaction& transaction, std::int64_t endMs) {
    transaction.Execute("UPDATE maker_accounts SET is_tower_champion = 0 WHERE is_tower_champion = 1");
    const auto climbers = transaction.Execute(
        "SELECT id, tower_points FROM maker_accounts WHERE has_team = 1 AND is_bot = 0 "
        "ORDER BY tower_points DESC, tower_level DESC, id");
    std::int64_t place = 0;
    for (const auto& climber : climbers.rows) {
        // The increment stands on the left of the && so that it runs for each climber. When nobody
        // has scored, the coach in place 1 gets the place but no title.
        const bool won = ++place == 1 && climber.Integer(1) > 0;
        transaction.Execute("UPDATE maker_accounts SET tower_last_position = $2, tower_has_notified = 0, "
                            "is_tower_champion = $3, tower_titles = tower_titles + $3 WHERE id = $1",
                            {climber.Text(0), place, std::int64_t{won}});
        SendMessage(transaction, climber.Text(0),
                    won ? maker.settings.tower.winnerMessage : maker.settings.tower.endMessage, endMs,
                    INBOX_TYPE_CONTEST);
        if (won) AddHistory(transaction, climber.Text(0), ContestJob::HISTORY_TYPE_TOWER, endMs);
    }
    // The places are stored by now, so the run can be wiped. The condition limits the write to
    // rows that differ from a fresh start.
    transaction.Execute("UPDATE maker_accounts SET tower_level = 0, tower_points = 0, tower_money = 0, "
                        "tower_choice_due = 0, tower_multiplier = 1 WHERE tower_level > 0 OR tower_points > 0 "
                        "OR tower_money > 0 OR tower_choice_due = 1 OR tower_multiplier <> 1");
}

// The guild with most points takes the week's title; ties go to the guild made first.
void EndRoadTrip(ITransaction& transaction, std::int64_t endMs) {
    transaction.Execute("UPDATE maker_guilds SET is_champion = 0 WHERE is_champion = 1");
    const auto first = transaction.Execute(
        "SELECT guild_id, points FROM maker_guilds WHERE points > 0 ORDER BY points DESC, created_ms, guild_id "
        "LIMIT 1");
    // The query asks for more than 0 points, so a week in which no guild scored has no champion
    // and adds no history.
    if (!first.rows.empty()) {
        const std::string guildId = first.rows[0].Text(0);
        transaction.Execute("UPDATE maker_guilds SET is_champion = 1, titles = titles + 1 WHERE guild_id = $1",
                            {guildId});
        AddGuildHistory(transaction, guildId, GUILD_HISTORY_HOME,
                        "Champion of the week with " + std::to_string(first.rows[0].Integer(1)) + " points",
                        endMs);
    }
    transaction.Execute("UPDATE maker_guilds SET points = 0, karma_bombs_waiting = 0 "
                        "WHERE points <> 0 OR karma_bombs_waiting <> 0");
    transaction.Execute("UPDATE maker_accounts SET road_trip_points = 0 WHERE road_trip_points <> 0");
}

} // namespace

Marks ReadMarks(ITransaction& transaction) {
    Marks marks;
    for (const auto& row : transaction.Execute("SELECT name, value FROM maker_marks").rows)
        marks.emplace(row.Text(0), row.Integer(1));
    return marks;
}

// Before the job has stored a mark, this works out the same kind of end that RunDue would write,
// so callers have a date from the start.
std::int64_t EndOf(const Marks& marks, const char* mark, std::int64_t nowMs, int lengthDays) {
    const auto found = marks.find(mark);
    return found == marks.end() ? NextEndAfter(nowMs, lengthDays) : found->second;
}

// The thread starts inside the constructor and may call RunDue at once, so the maker's store,
// settings and HTTP server must be ready before this job is built, as must the job's own mutex and
// flag.
ContestJob::ContestJob(Maker& maker) : maker_(maker), thread_([this] { Loop(); }) {}

ContestJob::~ContestJob() {
    {
        // Setting the flag under the mutex keeps the thread from testing it, missing the change
        // and then sleeping through the notification. The join then waits for a RunDue in progress
        // to finish.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

// Returns whether at least one contest ended. The time is read once, so all three contests are
// judged by the same moment.
bool ContestJob::RunDue() {
    const std::int64_t nowMs = maker_.NowMs();
    const struct {
        const char* mark;
        int lengthDays;
        std::function<void(ITransaction&, std::int64_t)> end;
    } contests[] = {
        {CONTEST_END_MARK, maker_.settings.contestLengthDays,
         [this](ITransaction& transaction, std::int64_t endMs) { EndContest(maker_, transaction, endMs); }},
        {TOWER_END_MARK, maker_.settings.tower.lengthDays,
         [this](ITransaction& transaction, std::int64_t endMs) { EndTower(maker_, transaction, endMs); }},
        {ROAD_END_MARK, ROAD_TRIP_DAYS, [](ITransaction& transaction, std::int64_t endMs) {
             EndRoadTrip(transaction, endMs);
         }},
    };
    bool anyEnded = false;
    for (const auto& contest : contests) {
        bool ended = false;
        // Each contest has a write of its own, so one that has ended is stored before the next is
        // tried.
        maker_.store.Write([&](ITransaction& transaction) {
            // Reset inside the closure, so a result from an earlier pass cannot linger if the
            // closure is run again.
            ended = false;
            const auto mark =
                transaction.Execute("SELECT value FROM maker_marks WHERE name = $1", {contest.mark});
            // The first run only sets the mark and ends nothing, so a new server does not hand out
            // titles for a contest that was not held.
            if (mark.rows.empty()) {
                transaction.Execute(
                    "INSERT INTO maker_marks (name, value) VALUES ($1, $2) ON CONFLICT DO NOTHING",
                    {contest.mark, NextEndAfter(nowMs, contest.lengthDays)});
                return;
            }
            const std::int64_t endMs = mark.rows[0].Integer(0);
            if (nowMs < endMs) return;
            contest.end(transaction, endMs);
            // The next end is counted from now and not from the old mark. After a stop of several
            // periods, the contest is closed once instead of once for each period missed.
            transaction.Execute("UPDATE maker_marks SET value = $2 WHERE name = $1",
                                {contest.mark, NextEndAfter(nowMs, contest.lengthDays)});
            ended = true;
        });
        // Logged only after the write has returned, so a write that throws is not reported as an
        // end.
        if (ended) maker_.http.Log(std::string(contest.mark) + " passed");
        anyEnded = anyEnded || ended;
    }
    return anyEnded;
}

void ContestJob::Loop() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        // The mutex is released while contests are being closed, so the destructor can set the
        // flag without waiting for the database.
        lock.unlock();
        try {
            RunDue();
        } catch (const std::exception& error) {
            // An exception leaving the thread would end the process. It is logged here instead,
            // and the next poll tries again.
            maker_.http.Log(std::string("contest end failed: ") + error.what());
        }
        lock.lock();
        // The predicate is tested before sleeping, so a stop requested during RunDue is seen at
        // once and does not wait out the poll interval.
        wake_.wait_for(lock, std::chrono::milliseconds(POLL_MS), [this] { return stopping_; });
    }
}

} // namespace xb::server
