#pragma once
// The maker's REST server on this machine for the tests: a real HTTP server
// on a free loopback port, plain or over TLS with a throwaway certificate,
// serving what the test sets and keeping every request it got. The game is
// pointed at it while it lives.

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace xb::test {

struct ReceivedRequest {
    std::string method;
    // Decoded, without the query.
    std::string path;
    // The path and query exactly as they came over the wire.
    std::string rawTarget;
    // The raw query string, as it came over the wire.
    std::string query;
    std::string body;
    std::string sessionId;
    // Decoded query parameters and form fields as the server read them, in order.
    std::vector<std::pair<std::string, std::string>> params;
    // Every header, names in lower case.
    std::vector<std::pair<std::string, std::string>> headers;
};

class MakerTestServer {
public:
    // How long a kept connection may idle before the server closes it:
    // httplib's shortest, so that stopping never waits long for a client's.
    static constexpr std::chrono::seconds KEEP_ALIVE{1};

    // Plain HTTP.
    MakerTestServer();
    // HTTPS with this certificate and key (PEM files).
    MakerTestServer(const std::string& certificateFile, const std::string& keyFile);
    ~MakerTestServer();

    // The reply of a path under the API path ("live/content").
    void Serve(const std::string& apiPath, std::string body, int status = 200);
    std::vector<ReceivedRequest> Requests() const;
    void ClearRequests();
    std::string BaseUrl() const;

private:
    struct Reply {
        std::string body;
        int status;
    };
    void Start();

    std::unique_ptr<httplib::Server> server_;
    std::string scheme_;
    std::shared_ptr<std::thread> thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::pair<std::string, Reply>> replies_;
    std::vector<ReceivedRequest> requests_;
};

} // namespace xb::test
