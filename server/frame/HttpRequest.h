#pragma once
// One request as the frame read it whole, and the answer a route gives it:
// plain data, so the routes build without the connection library.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace xb::server {

struct HttpRequest {
    std::string method;
    std::string target;
    // 10 for HTTP/1.0, 11 for HTTP/1.1.
    int version = 11;
    // In the order sent, repeats kept.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::string remoteAddress;
    bool tls = false;

    // The first value of the header named `name` in any case; empty when it was not sent.
    std::string Header(std::string_view name) const;
    bool HasHeader(std::string_view name) const;
};

struct HttpAnswer {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
    // The connection ends once this is written.
    bool endConnection = false;
    // The connection's next request is read only a while later.
    bool holdBack = false;
};

// Whether `a` and `b` are equal but for the case of ASCII letters.
bool SameName(std::string_view a, std::string_view b);

} // namespace xb::server
