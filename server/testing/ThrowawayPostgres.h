#pragma once
// A PostgreSQL cluster of its own for a test run: made with initdb in a
// temporary folder, its server a child of ours (it dies with us) listening
// only on a Unix socket there, run as the "postgres" user when we are root,
// and removed when this object ends.

#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>

namespace xb::server::testing {

class ThrowawayPostgres {
public:
    // The folder of initdb and postgres; none when PostgreSQL is not installed.
    static std::optional<std::filesystem::path> FindBinaries();

    // Tests run without fsync, for speed; the load test measures with it, as a real server runs.
    explicit ThrowawayPostgres(bool fsync = false);
    ~ThrowawayPostgres();
    ThrowawayPostgres(const ThrowawayPostgres&) = delete;
    ThrowawayPostgres& operator=(const ThrowawayPostgres&) = delete;

    // A fresh empty database and its connection string.
    std::string NewDatabase();

private:
    void Run(const std::string& command) const;

    void StartServer();

    std::filesystem::path binaries_;
    const bool fsync_;
    pid_t server_ = -1;
    std::filesystem::path folder_;
    int databases_ = 0;
};

} // namespace xb::server::testing
