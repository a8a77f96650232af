/*
 * Builds a PostgreSQL cluster in a new temporary folder, starts its server as a child process and
 * hands out databases on it. The constructor keeps a fixed order: find the binaries, make the
 * folder and give it to its owner, run initdb, then start the server and wait until it answers.
 * The folder holds the data, the logs and the socket, so the connection strings name it as the
 * host.
 */
#include "testing/ThrowawayPostgres.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <grp.h>
#include <libpq-fe.h>
#include <pwd.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace xb::server::testing {
namespace {

bool IsRoot() {
    return geteuid() == 0;
}

// Commands run as the cluster's owner: "postgres" for root, else ourselves.
std::string AsOwner(const std::string& command) {
    // A redirection added to the command is still carried out by the calling shell, as the
    // caller's own user.
    return IsRoot() ? "runuser -u postgres -- " + command : command;
}

} // namespace

std::optional<std::filesystem::path> ThrowawayPostgres::FindBinaries() {
    std::error_code error;
    const std::filesystem::path root = "/usr/lib/postgresql";
    std::optional<std::filesystem::path> found;
    // With an error code passed in, a missing root gives an empty loop and so no result, not an
    // exception. Paths compare as text: the bin folder under 16 beats the one under 15.
    for (const auto& version : std::filesystem::directory_iterator(root, error)) {
        const auto bin = version.path() / "bin";
        if (std::filesystem::exists(bin / "initdb") && std::filesystem::exists(bin / "postgres") &&
            (!found || bin > *found))
            found = bin;
    }
    return found;
}

ThrowawayPostgres::ThrowawayPostgres(bool fsync) : fsync_(fsync) {
    const auto binaries = FindBinaries();
    if (!binaries) throw std::runtime_error("PostgreSQL is not installed");
    binaries_ = *binaries;
    char pattern[] = "/tmp/xb-pg-XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("No folder for the cluster");
    folder_ = pattern;
    // mkdtemp opens the folder to its creator alone, and PostgreSQL refuses to run as root, so its
    // user must own the folder before initdb writes there.
    if (IsRoot()) {
        const passwd* owner = getpwnam("postgres");
        if (!owner || chown(folder_.c_str(), owner->pw_uid, owner->pw_gid) != 0)
            throw std::runtime_error("The postgres user cannot own " + folder_.string());
    }
    const std::string data = (folder_ / "data").string();
    Run(AsOwner((binaries_ / "initdb").string() + " -D " + data +
                " -A trust -U postgres -E UTF8 --no-locale --no-sync > " + (folder_ / "initdb.log").string() + " 2>&1"));
    StartServer();
}

void ThrowawayPostgres::StartServer() {
    const std::string program = (binaries_ / "postgres").string();
    const std::string data = (folder_ / "data").string();
    const std::string socketFolder = folder_.string();
    const std::string log = (folder_ / "server.log").string();
    const passwd* owner = IsRoot() ? getpwnam("postgres") : nullptr;
    const pid_t parent = getpid();
    server_ = fork();
    if (server_ < 0) throw std::runtime_error("Cannot start PostgreSQL");
    if (server_ == 0) {
        // The groups go first and the user last: once root is given up, the process may no longer
        // change its groups.
        if (owner && (setgroups(0, nullptr) != 0 || setgid(owner->pw_gid) != 0 || setuid(owner->pw_uid) != 0))
            _exit(127);
        // Set after the change of user, which clears it.
        prctl(PR_SET_PDEATHSIG, SIGQUIT);
        if (getppid() != parent) _exit(127);
        const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (output >= 0) {
            dup2(output, STDOUT_FILENO);
            dup2(output, STDERR_FILENO);
        }
        execl(program.c_str(), program.c_str(), "-D", data.c_str(), "-k", socketFolder.c_str(), "-c",
              "listen_addresses=", "-c", fsync_ ? "fsync=on" : "fsync=off", "-c", "max_connections=200", static_cast<char*>(nullptr));
        _exit(127);
    }
    const std::string ping = "host=" + socketFolder + " user=postgres dbname=postgres";
    // At most 300 tries 20 ms apart, about 6 seconds in all; a server that has already exited ends
    // the wait early.
    for (int attempt = 0; attempt < 300; ++attempt) {
        if (PQping(ping.c_str()) == PQPING_OK) return;
        int status = 0;
        if (waitpid(server_, &status, WNOHANG) == server_) break;
        usleep(20'000);
    }
    kill(server_, SIGQUIT);
    waitpid(server_, nullptr, 0);
    server_ = -1;
    // This leaves through the constructor, so the destructor does not run and the folder stays,
    // with the log named here.
    throw std::runtime_error("PostgreSQL did not start; see " + log);
}

ThrowawayPostgres::~ThrowawayPostgres() {
    if (server_ > 0) {
        // SIGQUIT is PostgreSQL's immediate shutdown, without a checkpoint, which is enough for
        // data about to be deleted. The wait comes before the removal, so that the server is gone
        // when its files are.
        kill(server_, SIGQUIT);
        int status = 0;
        waitpid(server_, &status, 0);
    }
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
}

std::string ThrowawayPostgres::NewDatabase() {
    const std::string base = "host=" + folder_.string() + " user=postgres dbname=";
    // Counting up keeps the names apart within the cluster: xb_1, then xb_2.
    const std::string name = "xb_" + std::to_string(++databases_);
    PGconn* connection = PQconnectdb((base + "postgres").c_str());
    PGresult* result = PQexec(connection, ("CREATE DATABASE " + name).c_str());
    const bool created = PQresultStatus(result) == PGRES_COMMAND_OK;
    // Copied before PQfinish, which frees the connection that holds the message.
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
