#pragma once
// A service started as a child process of a test or of the load test: it
// listens on a free loopback port, dies with its parent, and gets SIGTERM when
// this object ends.

#include <string>
#include <sys/types.h>
#include <vector>

namespace xb::server::testing {

class ChildService {
public:
    // Runs `program` with `arguments` and waits for its "listening on" line;
    // its log goes to `logFile` when one is named, and to ours otherwise.
    ChildService(const std::string& program, const std::vector<std::string>& arguments,
                 const std::vector<int>& cpus = {}, const std::string& logFile = {});
    ~ChildService();
    ChildService(const ChildService&) = delete;
    ChildService& operator=(const ChildService&) = delete;

    int Port() const { return port_; }
    // For signals a test sends, as SIGSTOP to stall the service.
    pid_t Pid() const { return pid_; }
    // Sends SIGTERM and waits; the exit status, or -1 when it died otherwise.
    int Stop();

private:
    pid_t pid_ = -1;
    // The read end of its standard output, open while it runs.
    int output_ = -1;
    int port_ = 0;
};

} // namespace xb::server::testing
