#pragma once
// The store for a service that outgrows one machine: PostgreSQL through libpq,
// a pool of connections as large as the worker pool. Statements are prepared
// once per connection. Writes are serialisable, as SQLite's single writer
// makes them, so a check and the change it guards hold together; a write the
// database aborts for a conflict runs again.

#include "store/ConnectionPool.h"
#include "store/IStore.h"

#include <string>

namespace xb::server {

class PostgresConnection;

class PostgresStore : public IStore {
public:
    PostgresStore(const std::string& connectionString, int connections);
    ~PostgresStore() override;

    void Write(const std::function<void(ITransaction&)>& work) override;
    void Read(const std::function<void(ITransaction&)>& work) override;
    SqlResult ReadStatement(const std::string& sql, const std::vector<SqlValue>& parameters) override;
    std::string Kind() const override { return "postgres"; }

private:
    ConnectionPool<PostgresConnection> pool_;
};

} // namespace xb::server
