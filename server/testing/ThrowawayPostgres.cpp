#include "testing/ThrowawayPostgres.h"

#include <cstdlib>
#include <libpq-fe.h>
#include <pwd.h>
#include <stdexcept>
#include <unistd.h>

namespace xb::server::testing {
namespace {

bool IsRoot() {
    return geteuid() == 0;
}

// Commands run as the cluster's owner: "postgres" for root, else ourselves.
std::string AsOwner(const std::string& command) {
    return IsRoot() ? "runuser -u postgres -- " + command : command;
}

} // namespace

std::optional<std::filesystem::path> ThrowawayPostgres::FindBinaries() {
    std::error_code error;
    const std::filesystem::path root = "/usr/lib/postgresql";
    std::optional<std::filesystem::path> found;
    for (const auto& version : std::filesystem::directory_iterator(root, error)) {
        const auto bin = version.path() / "bin";
        if (std::filesystem::exists(bin / "initdb") && std::filesystem::exists(bin / "pg_ctl") &&
            (!found || bin > *found))
            found = bin;
    }
    return found;
}

ThrowawayPostgres::ThrowawayPostgres() {
    const auto binaries = FindBinaries();
    if (!binaries) throw std::runtime_error("PostgreSQL is not installed");
    binaries_ = *binaries;
    char pattern[] = "/tmp/xb-pg-XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("No folder for the cluster");
    folder_ = pattern;
    if (IsRoot()) {
        const passwd* owner = getpwnam("postgres");
        if (!owner || chown(folder_.c_str(), owner->pw_uid, owner->pw_gid) != 0)
            throw std::runtime_error("The postgres user cannot own " + folder_.string());
    }
    const std::string data = (folder_ / "data").string();
    Run(AsOwner((binaries_ / "initdb").string() + " -D " + data +
                " -A trust -U postgres -E UTF8 --no-locale --no-sync > " + (folder_ / "initdb.log").string() + " 2>&1"));
    Run(AsOwner((binaries_ / "pg_ctl").string() + " -D " + data + " -w -l " + (folder_ / "server.log").string() +
                " -o \"-k " + folder_.string() + " -c listen_addresses='' -c fsync=off -c max_connections=200\" start"
                " > /dev/null"));
}

ThrowawayPostgres::~ThrowawayPostgres() {
    std::system(AsOwner((binaries_ / "pg_ctl").string() + " -D " + (folder_ / "data").string() +
                        " -w -m immediate stop > /dev/null 2>&1")
                    .c_str());
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
}

std::string ThrowawayPostgres::NewDatabase() {
    const std::string base = "host=" + folder_.string() + " user=postgres dbname=";
    const std::string name = "xb_" + std::to_string(++databases_);
    PGconn* connection = PQconnectdb((base + "postgres").c_str());
    PGresult* result = PQexec(connection, ("CREATE DATABASE " + name).c_str());
    const bool created = PQresultStatus(result) == PGRES_COMMAND_OK;
    const std::string message = PQerrorMessage(connection);
    PQclear(result);
    PQfinish(connection);
    if (!created) throw std::runtime_error("Cannot create a database: " + message);
    return base + name;
}

void ThrowawayPostgres::Run(const std::string& command) const {
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("Failed: " + command + " (see " + folder_.string() + ")");
}

} // namespace xb::server::testing
