/*
 * Lends each connection to one holder at a time through a Lease, whose destructor puts it back and
 * wakes one waiting thread. Add and the end of a lease share the same path into the idle list,
 * which one mutex guards.
 */
#pragma once
// A fixed set of database connections shared by the request threads: a thread
// takes one for its transaction and gives it back when the lease ends.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace xb::server {

template <typename Connection> class ConnectionPool {
public:
    class Lease {
    public:
        Lease(ConnectionPool& pool, std::unique_ptr<Connection> connection)
            : pool_(pool), connection_(std::move(connection)) {}
        // A lease can be neither copied nor moved, so a connection is returned exactly once.
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease() { pool_.Return(std::move(connection_)); }
        Connection& operator*() const { return *connection_; }
        Connection* operator->() const { return connection_.get(); }

    private:
        // The pool must outlive its leases.
        ConnectionPool& pool_;
        std::unique_ptr<Connection> connection_;
    };

    void Add(std::unique_ptr<Connection> connection) { Return(std::move(connection)); }

    // Waits without a time limit, so a thread that takes a second lease while holding one can
    // block for good.
    Lease Take() {
        std::unique_lock lock(mutex_);
        available_.wait(lock, [this] { return !idle_.empty(); });
        auto connection = std::move(idle_.back());
        idle_.pop_back();
        return Lease(*this, std::move(connection));
    }

private:
    void Return(std::unique_ptr<Connection> connection) {
        {
            std::lock_guard lock(mutex_);
            idle_.push_back(std::move(connection));
        }
        available_.notify_one();
    }

    std::mutex mutex_;
    std::condition_variable available_;
    std::vector<std::unique_ptr<Connection>> idle_;
};

} // namespace xb::server
