#pragma once
// The services' storage: every request is one transaction, a read or a write.
// SQL is written once for both stores: parameters are "$1", "$2", ..., types
// are TEXT and BIGINT, and values come back as texts (or none for NULL).

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace xb::server {

using SqlValue = std::variant<std::nullptr_t, std::int64_t, std::string>;

struct SqlRow {
    std::vector<std::optional<std::string>> columns;
    const std::optional<std::string>& operator[](std::size_t i) const { return columns.at(i); }
    std::string Text(std::size_t i) const { return columns.at(i).value_or(""); }
    std::int64_t Integer(std::size_t i) const;
};

struct SqlResult {
    std::vector<SqlRow> rows;
    // Rows an INSERT, UPDATE or DELETE touched.
    std::int64_t changed = 0;
};

// How long a write waits for its turn among the writes it collides with
// (SQLite's lock, PostgreSQL's serialisation failures) before it fails.
inline constexpr std::chrono::milliseconds WRITE_WAIT_LIMIT{10'000};

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A unique key or other constraint refused the change.
class StoreConflict : public StoreError {
public:
    using StoreError::StoreError;
};

// A statement that fails ends its transaction (PostgreSQL takes no more
// commands in it): let the error go up, and write SQL that needs no catching
// ("ON CONFLICT DO NOTHING" and the changed count).
class ITransaction {
public:
    virtual ~ITransaction() = default;
    virtual SqlResult Execute(const std::string& sql, const std::vector<SqlValue>& parameters = {}) = 0;
    // A statement that may hold several commands and takes no parameters (schema files).
    virtual void ExecuteScript(const std::string& sql) = 0;
};

class IStore {
public:
    virtual ~IStore() = default;
    // Runs `work` in one transaction and commits it; an exception rolls it back
    // and goes on to the caller. A write may run `work` again when the
    // database asks for a retry, so `work` changes nothing outside it; it
    // tries again for as long as WRITE_WAIT_LIMIT, however often that is.
    virtual void Write(const std::function<void(ITransaction&)>& work) = 0;
    virtual void Read(const std::function<void(ITransaction&)>& work) = 0;
    // A read of one statement on its own snapshot, with no transaction around
    // it: on a store across a network it costs one round trip where a
    // transaction of one statement costs three.
    virtual SqlResult ReadStatement(const std::string& sql, const std::vector<SqlValue>& parameters = {}) = 0;
    // "sqlite" or "postgres".
    virtual std::string Kind() const = 0;
};

} // namespace xb::server
