#pragma once
// The one way every online request leaves the game: HTTPS with the standard
// checks (the certificate chain against the trust file of the online setting,
// or the system's when none is set, and the host name), plain HTTP only to
// this machine's loopback address. Each worker thread keeps one keep-alive
// connection per host, with Nagle's delay off; a request that meets a kept
// connection the server has let go is sent once more on a fresh one.
// Connecting and reading give up after TIMEOUT, so a hung server ends as a
// failure and never as a wait.
// Nothing is logged here: a failure is thrown, with the address cut before
// its query, so that no ticket or query value reaches a log.

#include <chrono>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace xb {

class HttpError : public std::runtime_error {
public:
    // Why the request failed, as far as the caller needs to tell.
    enum class Kind {
        // Never sent: the address was refused, or the reply broke a cap.
        Refused,
        // No answer came: nothing listens there, the network failed, or the time ran out.
        Unreachable,
        // The server answered with an error status.
        Answered,
    };

    explicit HttpError(const std::string& what, Kind kind = Kind::Refused, int status = 0, std::string reason = {})
        : std::runtime_error(what), kind_(kind), status_(status), reason_(std::move(reason)) {}

    Kind GetKind() const { return kind_; }
    // The error status of an answer, else 0.
    int Status() const { return status_; }
    // The server's own words for an error status (the "error" member of its
    // JSON answer), empty when it gave none.
    const std::string& Reason() const { return reason_; }

private:
    Kind kind_;
    int status_;
    std::string reason_;
};

struct HttpRequest {
    // "GET", "POST" or "PUT".
    std::string method = "GET";
    // The whole address, its path and query already percent-encoded.
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::string contentType;
    // A longer reply is cut off and refused.
    std::size_t maxReplyBytes = 4 * 1024 * 1024;
    // Refuses plain HTTP even to this machine.
    bool httpsOnly = false;
};

struct HttpReply {
    int status = 0;
    std::string body;
};

class HttpTransport {
public:
    static constexpr std::chrono::seconds TIMEOUT{30};

    // Sends on the calling thread and gives a reply with a success status.
    // Throws HttpError for a refused address, a network or certificate
    // failure, a time-out, a reply over its cap and an error status.
    static HttpReply Send(const HttpRequest& request);

    // The file of trusted certificates (PEM); empty for the system's.
    static void SetTrustFile(std::string path);
    static std::string TrustFile();

    // The address without its query or fragment, as a log line may show it.
    static std::string_view WithoutQuery(std::string_view url);
};

} // namespace xb
