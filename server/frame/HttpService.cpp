#include "frame/HttpService.h"

#include "frame/ConnectionServer.h"
#include "frame/Crypto.h"
#include "frame/HttpError.h"
#include "frame/RequestFraming.h"
#include "store/IStore.h"

#include <chrono>
#include <cstdio>
#include <httplib.h>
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

// The library's backstop behind every route's own cap.
std::size_t LargestBody(const ServiceConfig& config) {
    return std::max(config.maxBodyBytes, config.maxUploadBytes);
}

bool IsLoopback(const std::string& address) {
    return address == "127.0.0.1" || address == "::1" || address == "::ffff:127.0.0.1";
}

std::string Dump(const nlohmann::json& body) {
    return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Answer(httplib::Response& response, int status, const nlohmann::json& body) {
    response.status = status;
    response.set_content(Dump(body), "application/json");
}

TextRouteHandler AsText(RouteHandler handler) {
    return [handler = std::move(handler)](RequestContext& context) { return Dump(handler(context)); };
}

std::string QueryOf(const httplib::Request& request) {
    const auto at = request.target.find('?');
    return at == std::string::npos ? std::string() : request.target.substr(at + 1);
}

std::string LibraryRefusal(int status) {
    if (status == 404) return "No such route";
    if (status == 431) return "The request's headers are too large";
    return "Refused";
}

// Reads and drops the body of a request refused before its body was read,
// when its length is given and within the route's cap; otherwise the
// connection ends with the answer. Either way the next request on the
// connection is read from its own first byte.
void DropBody(const httplib::Request& request, const httplib::ContentReader& reader, std::size_t cap,
              httplib::Response& response) {
    std::size_t seen = 0;
    const auto drop = [&seen, cap](const char*, std::size_t length) { return (seen += length) <= cap; };
    const bool dropped = request.has_header("Content-Length") &&
                         request.get_header_value<std::uint64_t>("Content-Length") <= cap &&
                         (request.is_multipart_form_data()
                              ? reader([](const httplib::MultipartFormData&) { return true; }, drop)
                              : reader(drop));
    if (!dropped) EndConnectionAfterAnswer(response);
}

std::unique_ptr<httplib::Server> MakeServer(const ServiceConfig& config, decltype(BodyLimits::routeCap) routeCap) {
    ConnectionLimits limits;
    limits.caps = {config.maxHeaderBytes, config.maxHeaderLines};
    limits.bodies.held = config.maxBodyBytes;
    limits.bodies.largest = LargestBody(config);
    limits.bodies.routeCap = std::move(routeCap);
    // One body of the largest size is always taken when no other is arriving.
    limits.largeBodiesBytes = std::max(kLargeBodiesBytes, limits.bodies.largest);
    limits.largeBodiesPerAddress =
        std::min(limits.largeBodiesBytes, kLargestBodiesPerAddress * limits.bodies.largest);
    limits.requestTimeoutMs = config.requestTimeoutSeconds * 1000;
    limits.maxConnections = static_cast<std::size_t>(config.maxConnections);
    limits.maxConnectionsPerAddress = static_cast<std::size_t>(config.maxConnectionsPerAddress);
    limits.workers = config.workers;
    if (config.plainHttp) return std::make_unique<ConnectionServer<httplib::Server>>(limits);
    auto server = std::make_unique<ConnectionServer<httplib::SSLServer>>(limits, config.certFile.c_str(),
                                                                         config.keyFile.c_str());
    if (!server->is_valid())
        throw std::runtime_error("Cannot load the certificate " + config.certFile.string() + " and its key");
    return server;
}

} // namespace

struct HttpService::BodyRoute {
    Method method;
    std::regex pattern;
    std::size_t cap;
};

std::string RequestContext::Header(const char* name) const {
    return request.get_header_value(name);
}

std::string RequestContext::Origin() const {
    const std::string host = request.get_header_value("Host");
    // A host header of odd characters would make the address a different one.
    const bool plainHost = !host.empty() && host.find_first_not_of(
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-:[]") == std::string::npos;
    const std::string scheme = request.ssl ? "https://" : "http://";
    return scheme + (plainHost ? host : std::string("127.0.0.1"));
}

HttpService::HttpService(const ServiceConfig& config, ServiceClock& clock)
    : config_(config), clock_(clock), limiter_(config.loginsPerMinute, config.loginBurst),
      server_(MakeServer(config, [this](std::string_view method, std::string_view target) {
          return BodyCapOf(method, target);
      })) {
    server_->set_tcp_nodelay(true);
    server_->set_keep_alive_max_count(static_cast<std::size_t>(config_.keepAliveMaxCount));
    server_->set_keep_alive_timeout(config_.keepAliveTimeoutSeconds);
    server_->set_write_timeout(kWriteTimeoutSeconds);
    server_->set_payload_max_length(LargestBody(config_));
    // Before the library tells the client to send its body, and before it reads one.
    const auto refuseFraming = [this](const httplib::Request& request, httplib::Response& response) {
        const auto fault = FramingFault(request);
        const BodyRefusal refusal = HeldBodyRefusal();
        if (!fault && !refusal.status) return false;
        const int status = fault ? 400 : refusal.status;
        EndConnectionAfterAnswer(response);
        Log(request.method + " (framing) " + std::to_string(status));
        Answer(response, status,
               {{"error", fault           ? *fault
                          : status == 413 ? "The body is larger than " + std::to_string(refusal.cap) + " bytes"
                          : status == 503 ? "Too many large bodies are arriving at once; try again soon"
                                          : "A chunk of the body is out of form"}});
        return true;
    };
    server_->set_expect_100_continue_handler(
        [refuseFraming](const httplib::Request& request, httplib::Response& response) {
            return refuseFraming(request, response) ? 400 : 100;
        });
    server_->set_pre_routing_handler(
        [refuseFraming](const httplib::Request& request, httplib::Response& response) {
            return refuseFraming(request, response) ? httplib::Server::HandlerResponse::Handled
                                                    : httplib::Server::HandlerResponse::Unhandled;
        });
    server_->set_error_handler([this](const httplib::Request& request, httplib::Response& response) {
        if (!response.body.empty()) return;
        // The library answers these before it reads the body, some before the headers end.
        EndConnectionAfterAnswer(response);
        if (HeadersOverCap()) response.status = 431;
        Log(request.method + " (no route) " + std::to_string(response.status));
        Answer(response, response.status, {{"error", LibraryRefusal(response.status)}});
    });

    Get("GET health", "/health", [](RequestContext&) { return nlohmann::json{{"status", "ok"}}; });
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
        if (config_.adminKey.empty() || !IsLoopback(context.request.remote_addr) ||
            !ConstantTimeEquals(context.Header("X-Admin-Key"), config_.adminKey))
            throw HttpError(403, "Refused");
        return handler(context);
    });
}

void HttpService::Add(Method method, const std::string& name, const std::string& pattern, TextRouteHandler handler,
                      RouteOptions options) {
    routeNames_.push_back(name);
    const std::size_t cap = options.maxBodyBytes ? options.maxBodyBytes : config_.maxBodyBytes;
    if (method != Method::Get) bodyRoutes_.push_back({method, std::regex(pattern), cap});
    auto serve = [this, name, handler = std::move(handler), options, cap](
                     const httplib::Request& request, httplib::Response& response,
                     const httplib::ContentReader* reader) {
        const auto started = std::chrono::steady_clock::now();
        try {
            if (options.rateLimited && !limiter_.Allow(request.remote_addr, clock_.NowMs())) {
                if (reader) DropBody(request, *reader, cap, response);
                throw HttpError(429, "Too many requests; try again in a minute");
            }
            RequestContext context{request, {}, {}, {}};
            for (std::size_t i = 1; i < request.matches.size(); ++i) context.pathParts.push_back(request.matches[i]);
            if (reader) {
                if (request.is_multipart_form_data()) {
                    DropBody(request, *reader, cap, response);
                    throw HttpError(415, "Multipart bodies are not taken");
                }
                bool tooLarge = request.get_header_value<std::uint64_t>("Content-Length") > cap;
                const bool read = !tooLarge && (*reader)([&](const char* data, std::size_t length) {
                    if (context.body.size() + length > cap) {
                        tooLarge = true;
                        return false;
                    }
                    context.body.append(data, length);
                    return true;
                });
                // What is left of the body unread would be taken for the next request.
                if (tooLarge || !read) EndConnectionAfterAnswer(response);
                if (tooLarge) throw HttpError(413, "The body is larger than " + std::to_string(cap) + " bytes");
                if (!read) throw HttpError(400, "The body could not be read");
                if (!options.rawBody)
                    context.fields = RequestFields::FromBody(request.get_header_value("Content-Type"), context.body);
            } else {
                // The library reads no body of a GET; one left would be taken for the next request.
                if (request.has_header("Transfer-Encoding") ||
                    request.get_header_value<std::uint64_t>("Content-Length") > 0)
                    EndConnectionAfterAnswer(response);
                context.fields = RequestFields::FromQuery(QueryOf(request));
            }
            response.status = 200;
            response.set_content(handler(context), options.contentType);
        } catch (const HttpError& error) {
            if (error.Status() == 429) HoldNextRequestBack();
            Answer(response, error.Status(), {{"error", error.what()}});
        } catch (const StoreConflict&) {
            // Two requests raced for one unique thing; the other one won.
            Answer(response, 409, {{"error", "Taken by another request"}});
        } catch (const std::exception& error) {
            Log(name + " failed: " + error.what());
            Answer(response, 500, {{"error", "The service failed"}});
        }
        const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(
                                 std::chrono::steady_clock::now() - started).count();
        if (config_.accessLog)
            Log(name + " " + std::to_string(response.status) + " " + std::to_string(elapsed) + "us");
    };
    switch (method) {
    case Method::Get:
        server_->Get(pattern, [serve](const httplib::Request& request, httplib::Response& response) {
            serve(request, response, nullptr);
        });
        break;
    case Method::Post:
        server_->Post(pattern, [serve](const httplib::Request& request, httplib::Response& response,
                                       const httplib::ContentReader& reader) { serve(request, response, &reader); });
        break;
    case Method::Put:
        server_->Put(pattern, [serve](const httplib::Request& request, httplib::Response& response,
                                      const httplib::ContentReader& reader) { serve(request, response, &reader); });
        break;
    }
}

std::size_t HttpService::BodyCapOf(std::string_view method, std::string_view target) const {
    const std::string path = httplib::detail::decode_url(std::string(target.substr(0, target.find('?'))), false);
    // The library matches the routes in the order they were added.
    for (const BodyRoute& route : bodyRoutes_)
        if ((route.method == Method::Post ? method == "POST" : method == "PUT") &&
            std::regex_match(path, route.pattern))
            return route.cap;
    // Without a route of ours the library reads the body of these itself, up to its backstop, and of no other.
    const bool libraryReads = method == "POST" || method == "PUT" || method == "PATCH" || method == "DELETE" ||
                              method == "PRI";
    return libraryReads ? LargestBody(config_) : config_.maxBodyBytes;
}

void HttpService::Run() {
    const std::string host = config_.Host();
    int port = config_.Port();
    if (port == 0) {
        port = server_->bind_to_any_port(host);
        if (port <= 0) throw std::runtime_error("Cannot listen on " + host);
    } else if (!server_->bind_to_port(host, port)) {
        throw std::runtime_error("Cannot listen on " + config_.listen);
    }
    std::printf("listening on %s://%s:%d\n", config_.plainHttp ? "http" : "https", host.c_str(), port);
    std::fflush(stdout);
    server_->listen_after_bind();
}

void HttpService::Stop() {
    server_->stop();
}

void HttpService::Log(const std::string& line) {
    std::lock_guard lock(logMutex_);
    std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace xb::server
