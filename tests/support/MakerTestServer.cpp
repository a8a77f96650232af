/*
 * Runs an HTTP or HTTPS server on a thread of its own, records what arrives and answers from a
 * table of replies. Both constructors end in Start, which binds a port, launches the listening
 * thread, waits until it runs and then points the game's server address here. Each GET or POST is
 * first stored and then matched by path against the replies set through Serve. The test's thread
 * and the server's handler share the replies and the requests, so both are touched under one
 * mutex. The destructor undoes the start: address, server, thread.
 */
#include "support/MakerTestServer.h"

#include "online/MakerServer.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cctype>
#include <stdexcept>

namespace xb::test {
namespace {

// Taking unsigned char matters: tolower is undefined for the negative values a plain char can
// hold.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Splits at the first equals sign, so "k=a=b" gives k and "a=b", and "k" alone gives k with an
// empty value. Decoding comes after the split, so an escaped "&" or "=" stays inside its field; a
// plus becomes a space.
void AppendPairs(const std::string& text, std::vector<std::pair<std::string, std::string>>& pairs) {
    httplib::detail::split(text.data(), text.data() + text.size(), '&', [&](const char* begin, const char* end) {
        const std::string pair(begin, end);
        const auto equals = pair.find('=');
        pairs.emplace_back(httplib::detail::decode_url(pair.substr(0, equals), true),
                           equals == std::string::npos ? std::string()
                                                       : httplib::detail::decode_url(pair.substr(equals + 1), true));
    });
}

// The query's and the form's fields in the order they were sent; httplib's
// own map sorts them.
std::vector<std::pair<std::string, std::string>> FieldsInOrder(const httplib::Request& request) {
    std::vector<std::pair<std::string, std::string>> fields;
    const auto at = request.target.find('?');
    if (at != std::string::npos) AppendPairs(request.target.substr(at + 1), fields);
    // Query fields come before form fields. The content type has to match exactly: with a charset
    // suffix the body is not parsed into fields, though it is still kept raw.
    if (request.get_header_value("Content-Type") == "application/x-www-form-urlencoded")
        AppendPairs(request.body, fields);
    return fields;
}

} // namespace

MakerTestServer::MakerTestServer() : server_(std::make_unique<httplib::Server>()), scheme_("http") {
    Start();
}

MakerTestServer::MakerTestServer(const std::string& certificateFile, const std::string& keyFile)
    : server_(std::make_unique<httplib::SSLServer>(certificateFile.c_str(), keyFile.c_str())), scheme_("https") {
    // Checked before Start, so the throw leaves no running thread behind; a destructor does not
    // run for an object whose constructor threw.
    if (!server_->is_valid()) throw std::runtime_error("The test server refused its certificate");
    Start();
}

void MakerTestServer::Start() {
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        // The values follow the field order of ReceivedRequest; the two empty ones, query and
        // headers, are filled in just below.
        ReceivedRequest received{request.method, request.path, request.target, {}, request.body,
                                 request.get_header_value("sessionId"), FieldsInOrder(request), {}};
        const auto at = request.target.find('?');
        if (at != std::string::npos) received.query = request.target.substr(at + 1);
        for (const auto& [name, value] : request.headers) received.headers.emplace_back(Lower(name), value);
        std::lock_guard lock(mutex_);
        // Stored before a reply is looked up, so requests answered with 404 are kept too.
        requests_.push_back(received);
        for (const auto& [path, reply] : replies_) {
            // Compares the whole decoded path without its query: a reply for "live/content" also
            // answers "live/content?x=1".
            if (std::string(MakerServer::API_PATH) + path != request.path) continue;
            response.status = reply.status;
            response.set_content(reply.body, "application/json");
            return;
        }
        response.status = 404;
    };
    // As the real services answer: no Nagle delay.
    server_->set_tcp_nodelay(true);
    server_->set_keep_alive_timeout(KEEP_ALIVE.count());
    server_->Get(".*", handle);
    server_->Post(".*", handle);
    // Binding on this thread makes the port known, and a failure throwable, before the listening
    // thread exists.
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("The test server found no port");
    thread_ = std::make_shared<std::thread>([this] { server_->listen_after_bind(); });
    // A stop before the listening starts would be lost, and the join would wait forever.
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    MakerServer::SetBaseUrl(BaseUrl());
}

// The join has to come before the members are destroyed, since the thread uses server_ and
// destroying a joinable std::thread ends the process.
MakerTestServer::~MakerTestServer() {
    MakerServer::SetBaseUrl("");
    server_->stop();
    thread_->join();
}

void MakerTestServer::Serve(const std::string& apiPath, std::string body, int status) {
    std::lock_guard lock(mutex_);
    // Keeps one reply per path: serving "live/content" with 200 and then with 500 leaves just the
    // 500.
    std::erase_if(replies_, [&](const auto& entry) { return entry.first == apiPath; });
    replies_.push_back({apiPath, {std::move(body), status}});
}

// Returns a copy made under the lock, so the caller can walk it while further requests come in.
std::vector<ReceivedRequest> MakerTestServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

// The replies stay set, so a test can drop its setup traffic and go on with the same server.
void MakerTestServer::ClearRequests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

std::string MakerTestServer::BaseUrl() const {
    return scheme_ + "://127.0.0.1:" + std::to_string(port_);
}

} // namespace xb::test
