#pragma once
// The client of the maker's REST server. Every request goes to the server
// address of MakerServer and nowhere else, is refused when that address is
// not https (or plain http to this machine), gives up after
// MakerServer::TIMEOUT_MS and refuses a reply over MakerServer::MAX_REPLY_BYTES.
// Query strings are built with QUrlQuery; personal data travels in a POST
// body, never in an address. Answers arrive on the main thread, and not at
// all once `context` is gone.

#include <QObject>
#include <QUrlQuery>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace xb {

class VelkornApiHelper {
public:
    // The reply body, or nothing on any failure (which is logged).
    using Done = std::function<void(std::optional<std::string> body)>;

    // GET of `path` under the API path, the session id as header "sessionId".
    static void GetGetRequest(const std::string& path, const QUrlQuery& query, const std::string& sessionId,
                              QObject* context, Done done);
    // A plain GET of any address MakerServer allows (https, or http to this
    // machine), with no session header; a reply over `maxBytes` is refused.
    static void DoHttpGetCall(const std::string& address, std::size_t maxBytes, QObject* context, Done done);
    // POST of `fields` as a form body.
    static void PostFormRequest(const std::string& path, const QUrlQuery& fields, const std::string& sessionId,
                                QObject* context, Done done);
    // The address, gamer tag and coach name in the body; true when the
    // server answers {"success": true}.
    static void RegisterToNewsletter(const std::string& sessionId, const std::string& email,
                                     const std::string& gamerTag, const std::string& coachName, QObject* context,
                                     std::function<void(bool success)> done);
    // The live-ops content is fetched through this client from now on.
    static void InstallLiveOpsFetcher();
    // A query item with every reserved character of the value percent-encoded.
    static void AddQueryItem(QUrlQuery& query, const QString& key, const std::string& value);
};

} // namespace xb
