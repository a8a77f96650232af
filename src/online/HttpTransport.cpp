#include "online/HttpTransport.h"

#include "online/MakerServer.h"
#include "online/OnlineReachability.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>

namespace xb {
namespace {

std::mutex& TrustMutex() {
    static std::mutex mutex;
    return mutex;
}

std::string& TrustPath() {
    static std::string path;
    return path;
}

struct Address {
    // "https://host:port", what a connection is kept for.
    std::string origin;
    // The path with its query.
    std::string target;
};

Address Split(const std::string& url) {
    const std::size_t hostStart = url.find("://");
    if (hostStart == std::string::npos) throw HttpError("Not an address: " + std::string(HttpTransport::WithoutQuery(url)));
    const std::size_t pathStart = url.find_first_of("/?#", hostStart + 3);
    if (pathStart == std::string::npos) return {url, "/"};
    std::string target = url.substr(pathStart);
    if (target.front() != '/') target.insert(0, "/");
    return {url.substr(0, pathStart), std::move(target)};
}

// This thread's connection to `origin`; a new trust file makes new ones.
httplib::Client& ConnectionTo(const std::string& origin, const std::string& trustFile) {
    thread_local std::map<std::string, std::unique_ptr<httplib::Client>> connections;
    auto& connection = connections[trustFile + '\n' + origin];
    if (!connection) {
        connection = std::make_unique<httplib::Client>(origin);
        connection->set_keep_alive(true);
        connection->set_tcp_nodelay(true);
        connection->set_connection_timeout(HttpTransport::TIMEOUT);
        connection->set_read_timeout(HttpTransport::TIMEOUT);
        connection->set_write_timeout(HttpTransport::TIMEOUT);
        connection->set_follow_location(false);
        connection->enable_server_certificate_verification(true);
        if (!trustFile.empty()) connection->set_ca_cert_path(trustFile);
    }
    return *connection;
}

// The server let the kept connection go (its keep-alive ran out, or it
// stopped) before the request came: the request could not be written, or the
// connection ended before a status line came back. Either way the server did
// not answer it, so it may be sent once more. A read that waited out the
// time-out met a server that hangs, not one that closed, and is not sent again.
bool ClosedBeforeAnswer(httplib::Error error, const httplib::Response& response,
                        std::chrono::steady_clock::duration waited) {
    if (error == httplib::Error::Write) return true;
    return error == httplib::Error::Read && response.status == -1 && waited < HttpTransport::TIMEOUT;
}

// The "error" member of an error answer's JSON body, when it has one.
std::string ErrorReasonOf(const std::string& body) {
    const auto document = nlohmann::json::parse(body, nullptr, false);
    if (!document.is_object()) return {};
    const auto error = document.find("error");
    return error != document.end() && error->is_string() ? error->get<std::string>() : std::string();
}

} // namespace

std::string_view HttpTransport::WithoutQuery(std::string_view url) {
    return url.substr(0, url.find_first_of("?#"));
}

void HttpTransport::SetTrustFile(std::string path) {
    std::lock_guard lock(TrustMutex());
    TrustPath() = std::move(path);
}

std::string HttpTransport::TrustFile() {
    std::lock_guard lock(TrustMutex());
    return TrustPath();
}

HttpReply HttpTransport::Send(const HttpRequest& request) {
    const std::string shown = request.method + " " + std::string(WithoutQuery(request.url));
    const bool allowed = request.httpsOnly ? MakerServer::IsSafeLink(request.url)
                                           : MakerServer::IsAllowedServerAddress(request.url);
    if (!allowed) throw HttpError("Refused " + shown + ": only https, or plain http to this machine");
    const Address address = Split(request.url);

    httplib::Request message;
    message.method = request.method;
    message.path = address.target;
    for (const auto& [name, value] : request.headers) message.headers.emplace(name, value);
    if (!request.contentType.empty()) message.headers.emplace("Content-Type", request.contentType);
    message.body = request.body;
    std::string body;
    bool tooLarge = false;
    message.content_receiver = [&](const char* data, std::size_t length, std::uint64_t, std::uint64_t) {
        if (body.size() + length > request.maxReplyBytes) {
            tooLarge = true;
            return false;
        }
        body.append(data, length);
        return true;
    };

    httplib::Client& connection = ConnectionTo(address.origin, TrustFile());
    httplib::Response response;
    httplib::Error error = httplib::Error::Success;
    const auto sendOnce = [&] {
        // httplib adds its own headers to the request it sends; each try starts from the one built here.
        httplib::Request attempt = message;
        body.clear();
        response = {};
        error = httplib::Error::Success;
        return connection.send(attempt, response, error);
    };
    const bool kept = connection.is_socket_open();
    const auto start = std::chrono::steady_clock::now();
    bool answered = sendOnce();
    // The failed try closed the socket, so the second goes on a fresh connection.
    if (!answered && kept && ClosedBeforeAnswer(error, response, std::chrono::steady_clock::now() - start))
        answered = sendOnce();
    if (!answered) {
        if (tooLarge) {
            OnlineReachability::MarkAnswered(address.origin);
            throw HttpError(shown + " answered more than " + std::to_string(request.maxReplyBytes) + " bytes");
        }
        OnlineReachability::MarkUnreachable(address.origin);
        throw HttpError(shown + " failed: " + httplib::to_string(error), HttpError::Kind::Unreachable);
    }
    OnlineReachability::MarkAnswered(address.origin);
    if (response.status < 200 || response.status >= 300)
        throw HttpError(shown + " answered with status " + std::to_string(response.status),
                        HttpError::Kind::Answered, response.status, ErrorReasonOf(body));
    return {response.status, std::move(body)};
}

} // namespace xb
