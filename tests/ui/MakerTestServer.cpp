/*
 * Answers the game's requests from a list of replies and records each one, known path or not. The
 * constructor binds a port, starts the listening thread and then points the game at it. Replies
 * and requests are shared between the server's threads and the test, so one mutex guards both.
 */
#include "ui/MakerTestServer.h"

#include "online/MakerServer.h"

#include <httplib.h>
#include <stdexcept>

namespace xb::test {

MakerTestServer::MakerTestServer() : server_(std::make_unique<httplib::Server>()) {
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        ReceivedRequest received{request.method, request.path, {}, request.body,
                                 request.get_header_value("sessionId"), {}};
        const auto at = request.target.find('?');
        if (at != std::string::npos) received.query = request.target.substr(at + 1);
        for (const auto& [key, value] : request.params) received.params.emplace_back(key, value);
        std::lock_guard lock(mutex_);
        requests_.push_back(received);
        for (const auto& [path, reply] : replies_) {
            // Replies are stored without the API prefix: "live/content" answers
            // "/xb21/api/live/content". Any other path falls through to the 404.
            if (std::string(MakerServer::API_PATH) + path != request.path) continue;
            response.status = reply.status;
            response.set_content(reply.body, "application/json");
            return;
        }
        response.status = 404;
    };
    server_->Get(".*", handle);
    server_->Post(".*", handle);
    // Binding comes before the thread starts, so the port is known when BaseUrl is built.
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("The test server found no port");
    thread_ = std::make_shared<std::thread>([this] { server_->listen_after_bind(); });
    MakerServer::SetBaseUrl(BaseUrl());
}

MakerTestServer::~MakerTestServer() {
    MakerServer::SetBaseUrl("");
    // Stopping makes the listen call return; without it the join would never end.
    server_->stop();
    thread_->join();
}

void MakerTestServer::Serve(const std::string& apiPath, std::string body, int status) {
    std::lock_guard lock(mutex_);
    // Serving a path again replaces its earlier reply.
    std::erase_if(replies_, [&](const auto& entry) { return entry.first == apiPath; });
    replies_.push_back({apiPath, {std::move(body), status}});
}

std::vector<ReceivedRequest> MakerTestServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::string MakerTestServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

} // namespace xb::test
