/*
 * Fills a PlayfabService's transports with functions that build HTTP requests. The JSON calls go
 * through SendCall, which adds address, ticket and body, and then Send, which runs the request on
 * a worker and posts the answer to the main thread; uploads go to Send directly. Where just one
 * member of the reply is wanted, MemberOf wraps the callback. The address and title id are shared
 * settings behind one mutex, and Install copies the title id and upload prefix at that moment, so
 * both settings belong before it.
 */
#include "online/GameBackendHttp.h"

#include "model/Logger.h"
#include "online/BackendReply.h"
#include "online/HttpTransport.h"
#include "online/PlayfabService.h"
#include "online/SideBySideLoads.h"
#include "state/VornEngine.h"
#include "store/WorkerPool.h"

#include <mutex>

namespace xb {
namespace {

using Reply = PlayfabService::Reply;
using BackendCall = PlayfabService::BackendCall;

std::mutex& UrlMutex() {
    static std::mutex mutex;
    return mutex;
}

// The caller must hold UrlMutex while using the reference; the same goes for ConfiguredTitle.
std::string& ConfiguredUrl() {
    static std::string url;
    return url;
}

std::string& ConfiguredTitle() {
    static std::string titleId;
    return titleId;
}

// Sends on a worker; `done` gets the body on the main thread, none on failure.
void Send(HttpRequest request, Reply done) {
    try {
        // Fetched before the task is handed over, so a missing dispatcher shows here and not on
        // the worker.
        auto mainThread = VornEngine::TaskMainThread();
        SideBySideLoads::Submit([request = std::move(request), done, mainThread] {
            std::optional<std::string> body;
            try {
                body = HttpTransport::Send(request).body;
            } catch (const HttpError& e) {
                // HttpTransport::Send also throws for a status outside 200 to 299, so a 404
                // reaches `done` as none, just like an unreachable server.
                Logger::LogException(e);
            }
            mainThread->Post([done, body = std::move(body)] { done(body); });
        });
    } catch (const std::logic_error& e) {
        // Nothing to answer on yet: the request fails as an unreachable one does.
        Logger::LogException(e);
        // Here `done` runs on the calling thread, before Send returns. The task took a copy of it,
        // so it can still be called.
        done(std::nullopt);
    }
}

void SendCall(const BackendCall& call, Reply done) {
    HttpRequest request;
    request.method = call.method;
    request.url = GameBackendHttp::BaseUrl() + "/" + call.path;
    if (!call.ticket.empty()) request.headers = {{GameBackendHttp::TICKET_HEADER, call.ticket}};
    // A GET goes without body or content type; for other methods a null body is sent as an empty
    // object.
    if (call.method != "GET") {
        request.contentType = "application/json";
        // Invalid UTF-8 in a text is replaced, where the default handling would throw.
        request.body = call.body.is_null()
                           ? "{}"
                           : call.body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    Send(std::move(request), std::move(done));
}

nlohmann::json ObjectOf(const std::string& text) {
    // With exceptions off, bad text parses to a discarded value, which is no object, so empty or
    // malformed text ends up as {}.
    auto document = nlohmann::json::parse(text, nullptr, false);
    return document.is_object() ? document : nlohmann::json::object();
}

// `done` gets the member `key` of the reply as JSON text.
Reply MemberOf(const char* key, Reply done) {
    // The lambda keeps the pointer `key`, not its text, so the key must outlive the request, as a
    // string literal does.
    return [key, done = std::move(done)](std::optional<std::string> body) {
        if (!body) return done(std::nullopt);
        const auto document = BackendReply::Parse(*body);
        if (!document || !document->is_object() || !document->contains(key)) return done(std::nullopt);
        // A member that is null still counts as present and arrives as the text "null".
        done(document->at(key).dump());
    };
}

} // namespace

std::string GameBackendHttp::BaseUrl() {
    std::lock_guard lock(UrlMutex());
    return ConfiguredUrl().empty() ? DEFAULT_BASE_URL : ConfiguredUrl();
}

void GameBackendHttp::SetBaseUrl(std::string url) {
    // SendCall and Install add their own "/", so all trailing ones go. Text made only of slashes
    // becomes empty and brings the default back.
    while (!url.empty() && url.back() == '/')
        url.pop_back();
    std::lock_guard lock(UrlMutex());
    ConfiguredUrl() = std::move(url);
}

std::string GameBackendHttp::TitleId() {
    std::lock_guard lock(UrlMutex());
    return ConfiguredTitle().empty() ? DEFAULT_TITLE_ID : ConfiguredTitle();
}

void GameBackendHttp::SetTitleId(std::string titleId) {
    std::lock_guard lock(UrlMutex());
    ConfiguredTitle() = std::move(titleId);
}

void GameBackendHttp::Install(PlayfabService& service) {
    service.titleId = TitleId();
    service.uploadAddressPrefix = BaseUrl() + "/upload/";
    service.transport = SendCall;
    // The transports below ask for the ticket when they send, so a later login's counts.
    const auto ticket = [&service] { return service.GetSessionId().value_or(""); };
    service.titleDataTransport = [ticket](Reply done) {
        SendCall({"GET", "title/data", nullptr, ticket()}, MemberOf("data", std::move(done)));
    };
    service.cloudScriptTransport = [ticket](const std::string& name, const std::string& parameter,
                                            Reply done) {
        nlohmann::json body = nlohmann::json::object();
        // The parameter is JSON text and is sent as an object, not as a quoted string; with no
        // parameter the member is left out.
        if (!parameter.empty()) body["parameter"] = ObjectOf(parameter);
        SendCall({"POST", "functions/" + name, body, ticket()}, MemberOf("result", std::move(done)));
    };
    service.statisticsTransport = [ticket](const std::map<std::string, int>& statistics, Reply done) {
        // The map becomes a list of pairs: wins 3 is sent as {"statistics": [{"name": "wins",
        // "value": 3}]}.
        nlohmann::json list = nlohmann::json::array();
        for (const auto& [name, value] : statistics)
            list.push_back({{"name", name}, {"value", value}});
        SendCall({"POST", "stats", {{"statistics", list}}, ticket()}, std::move(done));
    };
    service.playerDataTransport = [ticket](const std::map<std::string, std::string>& record, Reply done) {
        SendCall({"PUT", "player/data", {{"data", record}}, ticket()}, std::move(done));
    };
    service.avatarTransport = [ticket](const std::string& avatarUrl, Reply done) {
        SendCall({"PUT", "player/avatar", {{"avatarUrl", avatarUrl}}, ticket()}, std::move(done));
    };
    service.playerEventTransport = [ticket](const std::string& name, const std::string& body, Reply done) {
        SendCall({"POST", "events", {{"name", name}, {"body", ObjectOf(body)}}, ticket()}, std::move(done));
    };
    // The address is used as given and the text is sent unchanged, with no ticket header, because
    // SendCall is not involved.
    service.uploadTransport = [](const std::string& uploadUrl, const std::string& text, Reply done) {
        HttpRequest request;
        request.method = "PUT";
        request.url = uploadUrl;
        request.contentType = "text/plain; charset=utf-8";
        request.body = text;
        Send(std::move(request), std::move(done));
    };
}

} // namespace xb
