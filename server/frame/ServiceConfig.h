#pragma once
// A service's settings: built-in defaults, then a JSON file (--config), then
// the command line, where "--name value" sets the file's "name" written in
// camel case ("--max-body-bytes 4096" sets "maxBodyBytes"). Keys belong in
// the file: a command line is visible to every user of the machine.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace xb::server {

struct ServiceConfig {
    // "host:port"; port 0 takes a free one, printed once listening.
    std::string listen = "127.0.0.1:8480";
    bool plainHttp = false;
    std::filesystem::path data = "xb-service-data";
    std::filesystem::path certFile;
    std::filesystem::path keyFile;
    // A libpq connection string; empty keeps the SQLite store in the data folder.
    std::string postgres;

    int workers = 16;
    int keepAliveMaxCount = 100000;
    // An idle connection is closed after this; it holds no worker meanwhile.
    int keepAliveTimeoutSeconds = 5;
    // A whole request, its headers and body, arrives within this or its
    // connection is closed; a new connection's first request counts from its start.
    int requestTimeoutSeconds = 10;
    // Open connections in all and from one address; more are closed at once.
    int maxConnections = 8192;
    int maxConnectionsPerAddress = 2048;
    // A request's line and headers together, and its header lines; past
    // either the answer is 431 and the connection ends.
    std::size_t maxHeaderBytes = 64 * 1024;
    std::size_t maxHeaderLines = 100;
    std::size_t maxBodyBytes = 64 * 1024;
    std::size_t maxUploadBytes = 8 * 1024 * 1024;
    int loginsPerMinute = 30;
    int loginBurst = 10;
    // The writes of one account, at once and then a minute; past them 429.
    int accountWritesPerMinute = 1200;
    int accountWriteBurst = 600;
    // An account's analytics events: those kept (the oldest go first), and
    // those taken a minute, all of them at once.
    int eventsPerAccount = 1000;
    int eventsPerMinute = 120;
    // One line per request: the route, its status and its time.
    bool accessLog = true;

    std::string titleId = "XB21";
    // Secrets, in hexadecimal. The backend makes a missing ticket or data key
    // once and keeps it in the data folder; the maker given the backend's
    // ticket key tells forged tickets itself. Without a server or admin key
    // those routes refuse.
    std::string ticketKey;
    std::string dataKey;
    std::string serverKey;
    std::string adminKey;
    // The maker server's way to the game backend, whose "server/ticket" tells
    // who a session ticket belongs to; the trust file is its certificate.
    std::string backendUrl = "https://127.0.0.1:8480";
    std::filesystem::path backendTrustFile;
    // The maker server's rules (every mode's energy, the ranked rule, the
    // contest) over its built-in ones: a JSON file of the same shape.
    std::filesystem::path rulesFile;
    // The folder of the pictures the maker server serves (the weekly events'
    // headers); the source's server/content unless set.
    std::filesystem::path picturesDir;
    std::uint64_t scryptCost = 16384;

    // Throws std::invalid_argument with a message for the user.
    static ServiceConfig FromArguments(const std::vector<std::string>& arguments);
    // What "--help" prints: every setting as the command line gives it, with its default.
    static std::string Usage(const std::string& program);
    // Makes and stores the keys the configuration left out.
    void CompleteKeys();
    std::string Host() const;
    int Port() const;
};

} // namespace xb::server
