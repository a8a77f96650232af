#include "frame/HttpService.h"

#include "frame/AnswerControl.h"
#include "frame/ConnectionServer.h"
#include "frame/Crypto.h"
#include "frame/FormDecoder.h"
#include "frame/HttpError.h"
#include "store/IStore.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <regex>
#include <stdexcept>

namespace xb::server {
namespace {

constexpr int kWriteTimeoutSeconds = 10;
// What bodies past the default cap (uploads, lineups) may take at once while
// they arrive: twice what 16 workers held when they read 8 MiB uploads
// themselves, and far below a service machine's memory.
constexpr std::size_t kLargeBodiesBytes = 256 * 1024 * 1024;
// Bodies of the largest size one address may send at once: a player's few
// uploads at a time always fit, and one client that declares bodies it never
// sends holds an eighth of the budget at most (with 8 MiB uploads), not all of it.
constexpr std::size_t kLargestBodiesPerAddress = 4;

// The most any route takes.
std::size_t LargestBody(const ServiceConfig& config) {
    return std::max(config.maxBodyBytes, config.maxUploadBytes);
}

bool IsLoopback(const std::string& address) {
    return address == "127.0.0.1" || address == "::1" || address == "::ffff:127.0.0.1";
}

std::string Dump(const nlohmann::json& body) {
    return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

HttpAnswer JsonAnswer(int status, const nlohmann::json& body) {
    HttpAnswer answer;
    answer.status = status;
    answer.body = Dump(body);
    return answer;
}

TextRouteHandler AsText(RouteHandler handler) {
    return [handler = std::move(handler)](RequestContext& context) { return Dump(handler(context)); };
}

std::string QueryOf(const HttpRequest& request) {
    const auto at = request.target.find('?');
    return at == std::string::npos ? std::string() : request.target.substr(at + 1);
}

bool IsMultipart(const HttpRequest& request) {
    return request.Header("Content-Type").rfind("multipart/form-data", 0) == 0;
}

// The text every path of `pattern` starts with, and whether that is all of
// it: most routes are plain paths, told apart without running a regular expression.
std::pair<std::string, bool> LiteralStart(const std::string& pattern) {
    // An alternative anywhere may match paths that start otherwise.
    if (pattern.find('|') != std::string::npos) return {"", false};
    const std::size_t special = pattern.find_first_of("\\^$.?*+()[]{}");
    if (special == std::string::npos) return {pattern, true};
    // A quantifier makes the character before it optional.
    const bool quantified = std::string_view("?*+{").find(pattern[special]) != std::string_view::npos;
    return {pattern.substr(0, quantified && special > 0 ? special - 1 : special), false};
}

ConnectionLimits LimitsOf(const ServiceConfig& config) {
    ConnectionLimits limits;
    limits.caps = {config.maxHeaderBytes, config.maxHeaderLines};
    limits.heldBodyBytes = config.maxBodyBytes;
    // One body of the largest size is always taken when no other is arriving.
    limits.largeBodiesBytes = std::max(kLargeBodiesBytes, LargestBody(config));
    limits.largeBodiesPerAddress = std::min(limits.largeBodiesBytes, kLargestBodiesPerAddress * LargestBody(config));
    limits.requestTimeoutMs = config.requestTimeoutSeconds * 1000;
    limits.keepAliveTimeoutMs = config.keepAliveTimeoutSeconds * 1000;
    limits.keepAliveMaxCount = static_cast<std::size_t>(config.keepAliveMaxCount);
    limits.writeTimeoutMs = kWriteTimeoutSeconds * 1000;
    limits.maxConnections = static_cast<std::size_t>(config.maxConnections);
    limits.maxConnectionsPerAddress = static_cast<std::size_t>(config.maxConnectionsPerAddress);
    limits.workers = config.workers;
    return limits;
}

std::optional<TlsFiles> TlsFilesOf(const ServiceConfig& config) {
    if (config.plainHttp) return std::nullopt;
    return TlsFiles{config.certFile, config.keyFile};
}

} // namespace

struct HttpService::Route {
    Method method;
    std::regex pattern;
    // What every matching path starts with; when `plain`, all a matching path is.
    std::string start;
    bool plain;
    std::size_t cap;
    bool inPlace;
    std::function<void(const HttpRequest& request, const std::smatch& matches, HttpAnswer& answer)> serve;
};

std::string RequestContext::Header(const char* name) const {
    return request.Header(name);
}

std::string RequestContext::Origin() const {
    const std::string host = request.Header("Host");
    // A host header of odd characters would make the address a different one.
    const bool plainHost = !host.empty() && host.find_first_not_of(
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-:[]") == std::string::npos;
    const std::string scheme = request.tls ? "https://" : "http://";
    return scheme + (plainHost ? host : std::string("127.0.0.1"));
}

HttpService::HttpService(const ServiceConfig& config, ServiceClock& clock)
    : config_(config), clock_(clock), limiter_(config.loginsPerMinute, config.loginBurst),
      server_(std::make_unique<ConnectionServer>(
          LimitsOf(config), TlsFilesOf(config),
          ConnectionHandlers{
              [this](std::string_view method, std::string_view target) { return RouteOf(method, target); },
              [this](HttpRequest& request) { return Answer(request); },
              [this](const std::string& line) { Log(line); }})) {
    GetText("GET health", "/health", [](RequestContext&) { return std::string(R"({"status":"ok"})"); },
            {.inPlace = true});
    Admin("POST admin/clock", "/admin/clock", [this](RequestContext& context) {
        if (const auto now = context.fields.OptionalInteger("nowMs", 0, INT64_MAX / 2)) clock_.SetNowMs(*now);
        if (const auto by = context.fields.OptionalInteger("advanceMs", -INT64_MAX / 2, INT64_MAX / 2))
            clock_.Advance(*by);
        return nlohmann::json{{"nowMs", clock_.NowMs()}};
    });
}

HttpService::~HttpService() = default;

void HttpService::Get(const std::string& name, const std::string& pattern, RouteHandler handler,
                      RouteOptions options) {
    Add(Method::Get, name, pattern, AsText(std::move(handler)), options);
}

void HttpService::Post(const std::string& name, const std::string& pattern, RouteHandler handler,
                       RouteOptions options) {
    Add(Method::Post, name, pattern, AsText(std::move(handler)), options);
}

void HttpService::Put(const std::string& name, const std::string& pattern, RouteHandler handler,
                      RouteOptions options) {
    Add(Method::Put, name, pattern, AsText(std::move(handler)), options);
}

void HttpService::GetText(const std::string& name, const std::string& pattern, TextRouteHandler handler,
                          RouteOptions options) {
    Add(Method::Get, name, pattern, std::move(handler), options);
}

void HttpService::PostText(const std::string& name, const std::string& pattern, TextRouteHandler handler) {
    Add(Method::Post, name, pattern, std::move(handler), {});
}

void HttpService::Admin(const std::string& name, const std::string& pattern, RouteHandler handler) {
    Post(name, pattern, [this, handler = std::move(handler)](RequestContext& context) {
        if (config_.adminKey.empty() || !IsLoopback(context.request.remoteAddress) ||
            !ConstantTimeEquals(context.Header("X-Admin-Key"), config_.adminKey))
            throw HttpError(403, "Refused");
        return handler(context);
    });
}

void HttpService::Add(Method method, const std::string& name, const std::string& pattern, TextRouteHandler handler,
                      RouteOptions options) {
    routeNames_.push_back(name);
    const std::size_t cap = options.maxBodyBytes ? options.maxBodyBytes : config_.maxBodyBytes;
    auto serve = [this, name, method, handler = std::move(handler), options](
                     const HttpRequest& request, const std::smatch& matches, HttpAnswer& answer) {
        const auto started = std::chrono::steady_clock::now();
        const AnsweringScope answering(answer);
        try {
            if (options.rateLimited && !limiter_.Allow(request.remoteAddress, clock_.NowMs()))
                throw HttpError(429, "Too many requests; try again in a minute");
            RequestContext context{request, {}, {}, {}};
            for (std::size_t i = 1; i < matches.size(); ++i) context.pathParts.push_back(matches[i]);
            if (method != Method::Get) {
                if (IsMultipart(request)) throw HttpError(415, "Multipart bodies are not taken");
                context.body = request.body;
                if (!options.rawBody)
                    context.fields = RequestFields::FromBody(request.Header("Content-Type"), context.body);
            } else {
                // A body sent with a GET is no part of its request; the connection ends rather than guess.
                if (!request.body.empty() || request.HasHeader("Transfer-Encoding")) EndConnectionAfterAnswer();
                context.fields = RequestFields::FromQuery(QueryOf(request));
            }
            answer.status = 200;
            answer.body = handler(context);
            answer.contentType = options.contentType;
        } catch (const HttpError& error) {
            if (error.Status() == 429) HoldNextRequestBack();
            answer.status = error.Status();
            answer.body = Dump({{"error", error.what()}});
        } catch (const StoreConflict&) {
            // Two requests raced for one unique thing; the other one won.
            answer.status = 409;
            answer.body = Dump({{"error", "Taken by another request"}});
        } catch (const std::exception& error) {
            Log(name + " failed: " + error.what());
            answer.status = 500;
            answer.body = Dump({{"error", "The service failed"}});
        }
        const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(
                                 std::chrono::steady_clock::now() - started).count();
        if (config_.accessLog)
            Log(name + " " + std::to_string(answer.status) + " " + std::to_string(elapsed) + "us");
    };
    auto [start, plain] = LiteralStart(pattern);
    routes_.push_back({method, std::regex(pattern), std::move(start), plain, cap, options.inPlace, std::move(serve)});
}

const HttpService::Route* HttpService::Find(std::string_view method, const std::string& path,
                                            std::smatch& matches) const {
    const Method wanted = method == "GET" ? Method::Get : method == "POST" ? Method::Post : Method::Put;
    if (wanted == Method::Put && method != "PUT") return nullptr;
    for (const Route& route : routes_) {
        if (route.method != wanted || !path.starts_with(route.start)) continue;
        if (route.plain ? path.size() == route.start.size() : std::regex_match(path, matches, route.pattern))
            return &route;
    }
    return nullptr;
}

HttpAnswer HttpService::Answer(HttpRequest& request) {
    HttpAnswer answer;
    const auto path = DecodePathComponent(std::string_view(request.target).substr(0, request.target.find('?')));
    std::smatch matches;
    if (const Route* route = path ? Find(request.method, *path, matches) : nullptr) {
        // A plain route's match leaves no groups behind, nor those of a route tried before it.
        if (route->plain) matches = {};
        route->serve(request, matches, answer);
        return answer;
    }
    Log(request.method + " (no route) 404");
    return JsonAnswer(404, {{"error", "No such route"}});
}

RouteTraits HttpService::RouteOf(std::string_view method, std::string_view target) const {
    const auto path = DecodePathComponent(target.substr(0, target.find('?')));
    std::smatch matches;
    const Route* route = path ? Find(method, *path, matches) : nullptr;
    // A GET's body, or one sent where no route takes it, is read within the default cap and dropped.
    if (!route) return {config_.maxBodyBytes, false};
    return {route->method == Method::Get ? config_.maxBodyBytes : route->cap, route->inPlace};
}

void HttpService::Run() {
    const int port = server_->Listen(config_.Host(), config_.Port());
    std::printf("listening on %s://%s:%d\n", config_.plainHttp ? "http" : "https", config_.Host().c_str(), port);
    std::fflush(stdout);
    server_->Run();
}

void HttpService::Stop() {
    server_->Stop();
}

void HttpService::Log(const std::string& line) {
    std::lock_guard lock(logMutex_);
    std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace xb::server
