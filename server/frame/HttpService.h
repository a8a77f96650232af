#pragma once
// The HTTP frame both services stand on: one listener (HTTPS, or plain HTTP
// for tests) whose connections are held without a thread each (each request
// read whole within a deadline, its body within its route's cap, before one
// of the configuration's workers answers it; idle ones closed after a
// while), no Nagle delay, long keep-alive, headers under our caps, bodies
// decoded by our own decoder, a rate limit per address where a route asks
// for one, an access log without secrets, "GET /health", the admin routes
// of test runs, and a stop that closes idle connections at once and lets
// running requests end.

#include "frame/ConnectionServer.h"
#include "frame/HttpRequest.h"
#include "frame/RateLimiter.h"
#include "frame/RequestFields.h"
#include "frame/ServiceClock.h"
#include "frame/ServiceConfig.h"

#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace xb::server {

struct RequestContext {
    const HttpRequest& request;
    // The body's fields for POST and PUT, the query's for GET.
    RequestFields fields;
    std::string body;
    // The path's captured parts, from the route's pattern.
    std::vector<std::string> pathParts;
    std::string Header(const char* name) const;
    // "https://host:port" as the client addressed this service.
    std::string Origin() const;
};

using RouteHandler = std::function<nlohmann::json(RequestContext& context)>;
// Answers JSON text made beforehand, for answers served far more often than they change.
using TextRouteHandler = std::function<std::string(RequestContext& context)>;

struct RouteOptions {
    // Spends a token of the caller's address.
    bool rateLimited = false;
    // The body's cap; 0 takes maxBodyBytes of the configuration.
    std::size_t maxBodyBytes = 0;
    // The body is kept as it came and not decoded.
    bool rawBody = false;
    // Of a text route's answer.
    const char* contentType = "application/json";
    // The handler waits on nothing (no store, file or other service) and is
    // quick: the connection's own thread answers, without a worker.
    bool inPlace = false;
};

class HttpService {
public:
    HttpService(const ServiceConfig& config, ServiceClock& clock);
    ~HttpService();

    // `name` is what the log shows ("GET boards/{stat}/around-me"); `pattern`
    // the path as a regular expression whose groups become `pathParts`.
    void Get(const std::string& name, const std::string& pattern, RouteHandler handler, RouteOptions options = {});
    void Post(const std::string& name, const std::string& pattern, RouteHandler handler, RouteOptions options = {});
    void Put(const std::string& name, const std::string& pattern, RouteHandler handler, RouteOptions options = {});
    void GetText(const std::string& name, const std::string& pattern, TextRouteHandler handler,
                 RouteOptions options = {});
    void PostText(const std::string& name, const std::string& pattern, TextRouteHandler handler);
    // Answers only callers on this machine that send the admin key; without
    // an admin key in the configuration it refuses everyone.
    void Admin(const std::string& name, const std::string& pattern, RouteHandler handler);

    // Binds, prints "listening on <origin>" to standard output and serves until Stop.
    void Run();
    void Stop();
    ServiceClock& Clock() { return clock_; }
    // Every route's name, in the order added; what the README's lists are checked against.
    const std::vector<std::string>& RouteNames() const { return routeNames_; }
    const ServiceConfig& Config() const { return config_; }
    // One line to the log; secrets must never be passed.
    void Log(const std::string& line);

private:
    enum class Method { Get, Post, Put };
    void Add(Method method, const std::string& name, const std::string& pattern, TextRouteHandler handler,
             RouteOptions options);
    // What the connection needs of the route of the request with this method and target.
    RouteTraits RouteOf(std::string_view method, std::string_view target) const;
    struct Route;
    // The route of `method` whose pattern matches `path`, its groups in `matches`; null for none.
    const Route* Find(std::string_view method, const std::string& path, std::smatch& matches) const;

    // Finds the request's route and answers it; on a worker.
    HttpAnswer Answer(HttpRequest& request);

    const ServiceConfig config_;
    ServiceClock& clock_;
    RateLimiter limiter_;
    // Read by the connections, so made before them and gone after them.
    std::vector<Route> routes_;
    std::unique_ptr<ConnectionServer> server_;
    std::mutex logMutex_;
    std::vector<std::string> routeNames_;
};

} // namespace xb::server
