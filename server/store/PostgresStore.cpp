#include "store/PostgresStore.h"

#include <algorithm>
#include <chrono>
#include <libpq-fe.h>
#include <memory>
#include <random>
#include <thread>
#include <unordered_map>

namespace xb::server {
namespace {

// Serialisable writes fail now and then under contention and run again, after a random
// pause that grows with each try, so writers that collided do not collide again in step.
// A write gives up only once its time is spent, never after a count of tries: under
// load one write can lose dozens of rounds in a row to the others on its row.
constexpr std::chrono::microseconds kLongestPause{50'000};

std::chrono::microseconds PauseBeforeTry(int attempt) {
    thread_local std::minstd_rand random{std::random_device{}()};
    const auto ceiling =
        std::min<std::int64_t>(kLongestPause.count(), std::int64_t{100} << std::min(attempt, 12));
    return std::chrono::microseconds(std::uniform_int_distribution<std::int64_t>(0, ceiling)(random));
}

// The database asks for the transaction to run again.
class StoreRetry : public StoreError {
public:
    using StoreError::StoreError;
};

struct ResultFree {
    void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultFree>;

} // namespace

class PostgresConnection : public ITransaction {
public:
    explicit PostgresConnection(const std::string& connectionString)
        : connection_(PQconnectdb(connectionString.c_str())) {
        if (!connection_ || PQstatus(connection_) != CONNECTION_OK) {
            const std::string message = connection_ ? PQerrorMessage(connection_) : "out of memory";
            PQfinish(connection_);
            throw StoreError("Cannot connect to PostgreSQL: " + message);
        }
        Check(Result(PQexec(connection_, "SET client_min_messages TO warning")), "Setting up the connection");
    }

    ~PostgresConnection() override { PQfinish(connection_); }

    SqlResult Execute(const std::string& sql, const std::vector<SqlValue>& parameters) override {
        const std::string& name = Prepared(sql, static_cast<int>(parameters.size()));
        std::vector<std::string> texts(parameters.size());
        std::vector<const char*> values(parameters.size(), nullptr);
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            if (std::holds_alternative<std::nullptr_t>(parameters[i])) continue;
            texts[i] = std::holds_alternative<std::int64_t>(parameters[i])
                           ? std::to_string(std::get<std::int64_t>(parameters[i]))
                           : std::get<std::string>(parameters[i]);
            values[i] = texts[i].c_str();
        }
        const int count = static_cast<int>(values.size());
        const Result result = begin_ ? BeginWith(name, count, values.data())
                                     : Result(PQexecPrepared(connection_, name.c_str(), count, values.data(),
                                                             nullptr, nullptr, 0));
        Check(result, "SQL failed");
        return AnswerOf(result.get());
    }

    void ExecuteScript(const std::string& sql) override {
        if (begin_) {
            const char* begin = begin_;
            begin_ = nullptr;
            Check(Result(PQexec(connection_, begin)), "Opening the transaction");
        }
        Check(Result(PQexec(connection_, sql.c_str())), "SQL failed");
    }

    // `work` in a transaction that `begin` opens. The BEGIN goes out with the
    // transaction's first statement, and a read's COMMIT is sent without
    // waiting for its answer, which the connection's next use takes: a read of
    // one statement costs one round trip to the database, not three.
    void Transaction(const char* begin, bool readOnly, const std::function<void(ITransaction&)>& work) {
        Settle();
        if (PQstatus(connection_) != CONNECTION_OK) Reconnect();
        begin_ = begin;
        try {
            work(*this);
            if (begin_) {
                begin_ = nullptr;
                return;
            }
            if (readOnly && PQsendQuery(connection_, "COMMIT") == 1) {
                commitInFlight_ = true;
                return;
            }
            ExecuteScript("COMMIT");
        } catch (...) {
            // None to roll back when the BEGIN was never sent, or a failed COMMIT ended the transaction.
            if (PQtransactionStatus(connection_) != PQTRANS_IDLE) Result(PQexec(connection_, "ROLLBACK"));
            begin_ = nullptr;
            throw;
        }
    }

    // One statement outside any transaction block: the database gives it a
    // snapshot and a commit of its own.
    SqlResult Alone(const std::string& sql, const std::vector<SqlValue>& parameters) {
        Settle();
        if (PQstatus(connection_) != CONNECTION_OK) Reconnect();
        return Execute(sql, parameters);
    }

private:
    // The answers of a COMMIT sent without waiting, taken before the next command.
    void Settle() {
        if (!commitInFlight_) return;
        commitInFlight_ = false;
        while (PGresult* left = PQgetResult(connection_)) PQclear(left);
    }

    // The transaction's BEGIN and its first statement in one pipeline: one
    // round trip. The statement's result, or the BEGIN's when it failed.
    Result BeginWith(const std::string& name, int count, const char* const* values) {
        const char* begin = begin_;
        begin_ = nullptr;
        if (PQenterPipelineMode(connection_) != 1)
            throw StoreError(std::string("PostgreSQL refused a pipeline: ") + PQerrorMessage(connection_));
        const bool sent = PQsendQueryParams(connection_, begin, 0, nullptr, nullptr, nullptr, nullptr, 0) == 1 &&
                          PQsendQueryPrepared(connection_, name.c_str(), count, values, nullptr, nullptr, 0) == 1 &&
                          PQpipelineSync(connection_) == 1;
        Result opened;
        Result answer;
        if (sent) {
            opened = NextResult();
            answer = NextResult();
            // The pipeline's end: its sync, whatever came before it.
            for (Result end(PQgetResult(connection_));
                 end && PQresultStatus(end.get()) != PGRES_PIPELINE_SYNC; end.reset(PQgetResult(connection_))) {
            }
        }
        PQexitPipelineMode(connection_);
        if (!sent || !opened) throw StoreError(std::string("SQL failed: ") + PQerrorMessage(connection_));
        Check(opened, "Opening the transaction");
        return answer;
    }

    // One command's result in a pipeline, past the empty result that ends it.
    Result NextResult() {
        Result result(PQgetResult(connection_));
        if (result) Result(PQgetResult(connection_));
        return result;
    }

    static SqlResult AnswerOf(PGresult* result) {
        SqlResult answer;
        const int rows = PQntuples(result);
        const int columns = PQnfields(result);
        answer.rows.reserve(static_cast<std::size_t>(rows));
        for (int r = 0; r < rows; ++r) {
            SqlRow row;
            row.columns.reserve(static_cast<std::size_t>(columns));
            for (int c = 0; c < columns; ++c) {
                if (PQgetisnull(result, r, c)) row.columns.emplace_back(std::nullopt);
                else row.columns.emplace_back(std::string(PQgetvalue(result, r, c),
                                                          static_cast<std::size_t>(PQgetlength(result, r, c))));
            }
            answer.rows.push_back(std::move(row));
        }
        const char* changed = PQcmdTuples(result);
        answer.changed = changed && *changed ? std::stoll(changed) : 0;
        return answer;
    }

    void Reconnect() {
        commitInFlight_ = false;
        PQreset(connection_);
        statements_.clear();
        if (PQstatus(connection_) != CONNECTION_OK)
            throw StoreError(std::string("PostgreSQL is gone: ") + PQerrorMessage(connection_));
    }

    const std::string& Prepared(const std::string& sql, int parameterCount) {
        if (const auto found = statements_.find(sql); found != statements_.end()) return found->second;
        std::string name = "s" + std::to_string(statements_.size());
        Check(Result(PQprepare(connection_, name.c_str(), sql.c_str(), parameterCount, nullptr)),
              "SQL does not compile");
        return statements_.emplace(sql, std::move(name)).first->second;
    }

    void Check(const Result& result, const std::string& what) {
        const auto status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return;
        const char* state = result ? PQresultErrorField(result.get(), PG_DIAG_SQLSTATE) : nullptr;
        const std::string code = state ? state : "";
        const std::string message = what + ": " + PQerrorMessage(connection_);
        if (code == "40001" || code == "40P01") throw StoreRetry(message);
        if (code.rfind("23", 0) == 0) throw StoreConflict(message);
        throw StoreError(message);
    }

    PGconn* connection_;
    // The BEGIN still to send with the transaction's first statement.
    const char* begin_ = nullptr;
    bool commitInFlight_ = false;
    std::unordered_map<std::string, std::string> statements_;
};

PostgresStore::PostgresStore(const std::string& connectionString, int connections) {
    for (int i = 0; i < connections; ++i) pool_.Add(std::make_unique<PostgresConnection>(connectionString));
}

PostgresStore::~PostgresStore() = default;

void PostgresStore::Write(const std::function<void(ITransaction&)>& work) {
    const auto giveUpAt = std::chrono::steady_clock::now() + WRITE_WAIT_LIMIT;
    for (int attempt = 1;; ++attempt) {
        try {
            pool_.Take()->Transaction("BEGIN ISOLATION LEVEL SERIALIZABLE", false, work);
            return;
        } catch (const StoreRetry&) {
            if (std::chrono::steady_clock::now() >= giveUpAt) throw;
        }
        std::this_thread::sleep_for(PauseBeforeTry(attempt));
    }
}

SqlResult PostgresStore::ReadStatement(const std::string& sql, const std::vector<SqlValue>& parameters) {
    return pool_.Take()->Alone(sql, parameters);
}

void PostgresStore::Read(const std::function<void(ITransaction&)>& work) {
    auto connection = pool_.Take();
    connection->Transaction("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY", true, work);
}

} // namespace xb::server
