#pragma once
// The default store: one SQLite file in WAL mode. Writes go through one
// connection, one at a time; reads take one of `readers` connections and see
// a consistent snapshot beside a running write. Checkpoints run on a thread of
// their own, so no request waits for the log to be copied back.

#include "store/ConnectionPool.h"
#include "store/IStore.h"

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

namespace xb::server {

class SqliteConnection;

class SqliteStore : public IStore {
public:
    SqliteStore(const std::filesystem::path& file, int readers);
    ~SqliteStore() override;

    void Write(const std::function<void(ITransaction&)>& work) override;
    void Read(const std::function<void(ITransaction&)>& work) override;
    SqlResult ReadStatement(const std::string& sql, const std::vector<SqlValue>& parameters) override;
    std::string Kind() const override { return "sqlite"; }

private:
    // A commit done: the checkpointer wakes after enough of them.
    void Committed();
    void RunCheckpoints();

    std::filesystem::path file_;
    std::mutex writerMutex_;
    std::unique_ptr<SqliteConnection> writer_;
    ConnectionPool<SqliteConnection> readers_;

    std::mutex checkpointMutex_;
    std::condition_variable checkpointWake_;
    int commitsSinceCheckpoint_ = 0;
    bool stopping_ = false;
    std::thread checkpointer_;
};

} // namespace xb::server
