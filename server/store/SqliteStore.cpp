/*
 * Sends writes through one connection under a mutex and spreads reads over a pool of query-only
 * connections. Each connection caches its prepared statements and turns rows into texts. Commits
 * are counted, and a background thread with its own connection uses that count to decide when to
 * move the write-ahead log into the database file. Closing the store stops that thread first, then
 * empties the log.
 */
#include "store/SqliteStore.h"

#include <charconv>
#include <chrono>
#include <sqlite3.h>
#include <string_view>
#include <unordered_map>

namespace xb::server {

namespace {

// Commits wait about a quarter of a second for a checkpoint, or less once 1000 have gathered.
constexpr auto kCheckpointInterval = std::chrono::milliseconds(250);
constexpr int kCheckpointAfterCommits = 1000;

// SQLite counts the memory it holds under one lock the whole process shares,
// which every statement's allocations take: readers on many threads queue
// on it. Nothing here reads the counts.
void StopSqliteMemoryCounts() {
    // SQLite takes this setting only before it is initialised, so it must come before the first
    // connection opens.
    static const int once = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    (void)once;
}

[[noreturn]] void Fail(sqlite3* db, int code, const std::string& what) {
    const std::string message = what + ": " + sqlite3_errmsg(db);
    // The low byte is the primary code: the extended code 2067 for a unique key gives 19,
    // SQLITE_CONSTRAINT.
    if ((code & 0xFF) == SQLITE_CONSTRAINT) throw StoreConflict(message);
    throw StoreError(message);
}

} // namespace

// One connection with its prepared statements, kept for the connection's life.
class SqliteConnection : public ITransaction {
public:
    SqliteConnection(const std::filesystem::path& file, bool readOnly) {
        // NOMUTEX leaves out SQLite's own lock on the connection, so one connection must never
        // serve two threads at once. The writer's mutex, the pool's leases and the checkpoint
        // thread's private connection see to that.
        const int code = sqlite3_open_v2(file.c_str(), &db_,
                                         SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        if (code != SQLITE_OK) {
            const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
            // A failed open can still leave a handle, and the destructor does not run when the
            // constructor throws.
            sqlite3_close(db_);
            throw StoreError("Cannot open " + file.string() + ": " + message);
        }
        sqlite3_busy_timeout(db_, static_cast<int>(WRITE_WAIT_LIMIT.count()));
        ExecuteScript("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;");
        // Checkpoints are the background thread's work.
        ExecuteScript("PRAGMA wal_autocheckpoint=0;");
        if (readOnly) ExecuteScript("PRAGMA query_only=1;");
    }

    ~SqliteConnection() override {
        // Statements go first: sqlite3_close refuses a connection that still has some.
        for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
        sqlite3_close(db_);
    }

    SqlResult Execute(const std::string& sql, const std::vector<SqlValue>& parameters) override {
        sqlite3_stmt* statement = Prepared(sql);
        // Runs on every way out, exceptions included. A statement left in mid-step would keep its
        // read open, and the bindings point into the caller's strings.
        struct Reset {
            sqlite3_stmt* statement;
            ~Reset() {
                sqlite3_reset(statement);
                sqlite3_clear_bindings(statement);
            }
        } reset{statement};
        Bind(statement, parameters);
        SqlResult result;
        const int columns = sqlite3_column_count(statement);
        for (;;) {
            const int code = sqlite3_step(statement);
            if (code == SQLITE_DONE) break;
            if (code != SQLITE_ROW) Fail(db_, code, "SQL failed");
            SqlRow row;
            row.columns.reserve(static_cast<std::size_t>(columns));
            for (int i = 0; i < columns; ++i) {
                // Numbers come back as text too. The byte count is asked for after the conversion,
                // so it is the length of that text.
                const auto* text = sqlite3_column_text(statement, i);
                if (!text) row.columns.emplace_back(std::nullopt);
                else row.columns.emplace_back(std::string(reinterpret_cast<const char*>(text),
                                                          static_cast<std::size_t>(sqlite3_column_bytes(statement, i))));
            }
            result.rows.push_back(std::move(row));
        }
        // A SELECT does not reset SQLite's count, so `changed` has meaning only after an INSERT,
        // UPDATE or DELETE.
        result.changed = sqlite3_changes(db_);
        return result;
    }

    void ExecuteScript(const std::string& sql) override {
        char* error = nullptr;
        const int code = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error);
        if (code == SQLITE_OK) return;
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        if ((code & 0xFF) == SQLITE_CONSTRAINT) throw StoreConflict(message);
        throw StoreError("SQL failed: " + message);
    }

    // `work` between BEGIN and COMMIT; ROLLBACK when it throws.
    // Its BEGIN and COMMIT are prepared once, as every statement is.
    void Transaction(const char* begin, const std::function<void(ITransaction&)>& work) {
        // Outside the try, as a BEGIN that fails leaves nothing to roll back. A COMMIT that fails
        // is rolled back, so the connection is free for its next transaction.
        Execute(begin, {});
        try {
            work(*this);
            Execute("COMMIT", {});
        } catch (...) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

    void Checkpoint(const char* mode) {
        // PASSIVE copies what it can without waiting for readers or writers; TRUNCATE waits for
        // them and cuts the log to nothing. What a checkpoint leaves stays in the log for a later
        // one.
        sqlite3_wal_checkpoint_v2(db_, nullptr,
                                  std::string_view(mode) == "TRUNCATE" ? SQLITE_CHECKPOINT_TRUNCATE
                                                                       : SQLITE_CHECKPOINT_PASSIVE,
                                  nullptr, nullptr);
    }

private:
    sqlite3_stmt* Prepared(const std::string& sql) {
        // The key is the whole SQL text, and entries stay until the connection closes, so values
        // belong in parameters and not in the text.
        if (const auto found = statements_.find(sql); found != statements_.end()) return found->second;
        sqlite3_stmt* statement = nullptr;
        const int code = sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()),
                                            SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
        if (code != SQLITE_OK) Fail(db_, code, "SQL does not compile");
        statements_.emplace(sql, statement);
        return statement;
    }

    // "$3" takes the third value, wherever and however often it appears.
    void Bind(sqlite3_stmt* statement, const std::vector<SqlValue>& parameters) {
        // SQLite numbers "$" names by first appearance: in "a = $2 AND b = $1", index 1 is "$2"
        // and must take parameters[1]. A repeated name shares one index.
        const int count = sqlite3_bind_parameter_count(statement);
        for (int i = 1; i <= count; ++i) {
            const char* name = sqlite3_bind_parameter_name(statement, i);
            std::size_t number = 0;
            const std::string_view digits = name ? std::string_view(name + 1) : std::string_view();
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
            if (!name || name[0] != '$' || error != std::errc() || end != digits.data() + digits.size() ||
                number < 1 || number > parameters.size())
                throw StoreError("SQL parameter " + std::string(name ? name : "?") + " has no value");
            const SqlValue& value = parameters[number - 1];
            int code = SQLITE_OK;
            if (std::holds_alternative<std::nullptr_t>(value)) code = sqlite3_bind_null(statement, i);
            else if (const auto* integer = std::get_if<std::int64_t>(&value))
                code = sqlite3_bind_int64(statement, i, *integer);
            else {
                const auto& text = std::get<std::string>(value);
                // SQLITE_STATIC makes no copy; the caller's strings outlive the statement's run,
                // and Reset clears the bindings.
                code = sqlite3_bind_text(statement, i, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            }
            if (code != SQLITE_OK) Fail(db_, code, "SQL parameter failed");
        }
    }

    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

// The writer opens first, creating the file and setting its journal mode before the readers come.
// The thread starts last, when nothing after it can throw and leave it unjoined.
SqliteStore::SqliteStore(const std::filesystem::path& file, int readers) : file_(file) {
    StopSqliteMemoryCounts();
    writer_ = std::make_unique<SqliteConnection>(file, false);
    for (int i = 0; i < readers; ++i) readers_.Add(std::make_unique<SqliteConnection>(file, true));
    checkpointer_ = std::thread([this] { RunCheckpoints(); });
}

SqliteStore::~SqliteStore() {
    {
        // The flag changes under the mutex, so the thread cannot miss it between its test and its
        // wait.
        std::lock_guard lock(checkpointMutex_);
        stopping_ = true;
    }
    checkpointWake_.notify_one();
    checkpointer_.join();
    std::lock_guard lock(writerMutex_);
    writer_->Checkpoint("TRUNCATE");
}

void SqliteStore::Write(const std::function<void(ITransaction&)>& work) {
    {
        std::lock_guard lock(writerMutex_);
        // IMMEDIATE takes the write lock at the start, so what `work` reads cannot be changed by
        // another writer before it writes. A throw skips the commit count below.
        writer_->Transaction("BEGIN IMMEDIATE", work);
    }
    Committed();
}

SqlResult SqliteStore::ReadStatement(const std::string& sql, const std::vector<SqlValue>& parameters) {
    return readers_.Take()->Execute(sql, parameters);
}

void SqliteStore::Committed() {
    bool wake = false;
    {
        std::lock_guard lock(checkpointMutex_);
        wake = ++commitsSinceCheckpoint_ >= kCheckpointAfterCommits;
    }
    if (wake) checkpointWake_.notify_one();
}

void SqliteStore::Read(const std::function<void(ITransaction&)>& work) {
    auto reader = readers_.Take();
    reader->Transaction("BEGIN", work);
}

void SqliteStore::RunCheckpoints() {
    SqliteConnection connection(file_, false);
    std::unique_lock lock(checkpointMutex_);
    while (!stopping_) {
        checkpointWake_.wait_for(lock, kCheckpointInterval,
                                 [this] { return stopping_ || commitsSinceCheckpoint_ >= kCheckpointAfterCommits; });
        if (stopping_ || commitsSinceCheckpoint_ == 0) continue;
        // Reset before unlocking, so commits made during the checkpoint count towards the next.
        // The lock is let go meanwhile so that writers can go on counting.
        commitsSinceCheckpoint_ = 0;
        lock.unlock();
        connection.Checkpoint("PASSIVE");
        lock.lock();
    }
}

} // namespace xb::server
