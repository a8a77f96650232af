#pragma once
// One load scenario: a number of keep-alive connections, each on a thread of
// its own, sending one kind of request as fast as the answers come, for a
// bounded time and count, checking every answer.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace httplib {
class Client;
}

namespace xb::server::load {

struct Target {
    int port = 0;
    // Empty for plain HTTP; the certificate to trust for HTTPS.
    std::string trustFile;
    // The service's process, whose processor time a run reports; 0 for none.
    int pid = 0;
};

// Sends request number `n` of connection `connection` and says whether its answer was right.
using Request = std::function<bool(httplib::Client& client, int connection, std::int64_t n)>;

struct LoadFigures {
    std::int64_t requests = 0;
    std::int64_t wrong = 0;
    double perSecond = 0;
    double p50Ms = 0;
    double p99Ms = 0;
};

struct Scenario {
    const char* name;
    Request request;
};

// A keep-alive connection without Nagle's delay, checking the certificate for HTTPS.
std::unique_ptr<httplib::Client> Connect(const Target& target);

LoadFigures RunLoad(const Target& target, int connections, std::chrono::milliseconds duration,
                    std::int64_t maxRequestsPerConnection, const Request& request);

} // namespace xb::server::load
