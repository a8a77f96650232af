#include "maker/ContestJob.h"

#include "frame/Crypto.h"
#include "maker/Maker.h"
#include "maker/MakerInbox.h"

#include <chrono>

namespace xb::server {
namespace {

constexpr std::int64_t kDayMs = 24LL * 60 * 60 * 1000;
// 1970-01-05, the first Monday.
constexpr std::int64_t kFirstMonday = 4;
constexpr const char* kEndMark = "contest_end_ms";

void EndContest(Maker& maker, ITransaction& transaction, std::int64_t endMs) {
    transaction.Execute("UPDATE maker_accounts SET is_king = 0 WHERE is_king = 1");
    const auto coaches = transaction.Execute(
        "SELECT id, pts FROM maker_accounts WHERE has_team = 1 AND is_bot = 0 ORDER BY pts DESC, id");
    std::int64_t place = 0;
    for (const auto& coach : coaches.rows) {
        const std::string id = coach.Text(0);
        const std::int64_t points = coach.Integer(1);
        const bool won = ++place == 1;
        transaction.Execute(
            "UPDATE maker_accounts SET last_season_elo = $2, last_season_league_index = $3, "
            "last_season_world_rank = $4, tournament_has_notified = 0, tower_has_notified = 0, is_king = $5, "
            "contest_titles = contest_titles + $5 WHERE id = $1",
            {id, points, std::int64_t{maker.settings.LeagueOf(points)}, place, std::int64_t{won}});
        SendMessage(transaction, id,
                    won ? maker.settings.contestWinnerMessage : maker.settings.contestEndMessage, endMs,
                    INBOX_TYPE_CONTEST);
        if (won)
            transaction.Execute(
                "INSERT INTO maker_history (id, account_id, entry_type, entry_ms) VALUES ($1, $2, $3, $4)",
                {RandomHexId(16), id, ContestJob::HISTORY_TYPE_CONTEST, endMs});
    }
}

} // namespace

ContestJob::ContestJob(Maker& maker) : maker_(maker), thread_([this] { Loop(); }) {}

ContestJob::~ContestJob() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

std::int64_t ContestJob::NextEndAfter(std::int64_t nowMs, int lengthDays) {
    const std::int64_t day = nowMs / kDayMs;
    const std::int64_t contests = day < kFirstMonday ? 0 : (day - kFirstMonday) / lengthDays + 1;
    return (kFirstMonday + contests * lengthDays) * kDayMs;
}

bool ContestJob::RunDue() {
    const std::int64_t nowMs = maker_.NowMs();
    const int length = maker_.settings.contestLengthDays;
    bool ended = false;
    maker_.store.Write([&](ITransaction& transaction) {
        ended = false;
        const auto mark = transaction.Execute("SELECT value FROM maker_marks WHERE name = $1", {kEndMark});
        if (mark.rows.empty()) {
            transaction.Execute(
                "INSERT INTO maker_marks (name, value) VALUES ($1, $2) ON CONFLICT DO NOTHING",
                {kEndMark, NextEndAfter(nowMs, length)});
            return;
        }
        const std::int64_t endMs = mark.rows[0].Integer(0);
        if (nowMs < endMs) return;
        EndContest(maker_, transaction, endMs);
        transaction.Execute("UPDATE maker_marks SET value = $2 WHERE name = $1",
                            {kEndMark, NextEndAfter(nowMs, length)});
        ended = true;
    });
    return ended;
}

void ContestJob::Loop() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        lock.unlock();
        try {
            if (RunDue()) maker_.http.Log("contest ended");
        } catch (const std::exception& error) {
            maker_.http.Log(std::string("contest end failed: ") + error.what());
        }
        lock.lock();
        wake_.wait_for(lock, std::chrono::milliseconds(POLL_MS), [this] { return stopping_; });
    }
}

} // namespace xb::server
