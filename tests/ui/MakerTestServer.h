#pragma once
// The maker's REST server on this machine for the screen tests: a real HTTP
// server on a free loopback port, serving what the test sets and keeping
// every request it got. The game is pointed at it while it lives.

#include <functional>
#include <thread>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace httplib {
class Server;
}

namespace xb::test {

struct ReceivedRequest {
    std::string method;
    std::string path;
    // The raw query string, as it came over the wire.
    std::string query;
    std::string body;
    std::string sessionId;
    // Decoded query parameters as the server read them.
    std::vector<std::pair<std::string, std::string>> params;
};

class MakerTestServer {
public:
    MakerTestServer();
    ~MakerTestServer();

    // The reply of a path under the API path ("live/content").
    void Serve(const std::string& apiPath, std::string body, int status = 200);
    std::vector<ReceivedRequest> Requests() const;
    std::string BaseUrl() const;

private:
    struct Reply {
        std::string body;
        int status;
    };
    std::unique_ptr<httplib::Server> server_;
    std::shared_ptr<std::thread> thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::pair<std::string, Reply>> replies_;
    std::vector<ReceivedRequest> requests_;
};

} // namespace xb::test
