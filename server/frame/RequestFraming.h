#pragma once
// The body framing of a request, held to HTTP/1.1 strictly: a body's length
// is given one way only, or a reader and the service could each take a
// different end of it and read the rest as a request of its own. A request
// framed otherwise is refused with 400 and its connection ends.

#include "frame/HttpRequest.h"

#include <optional>
#include <string>

namespace xb::server {

// Why the request's framing is refused; none when it is sound: no
// Transfer-Encoding beside a Content-Length, one length however often it is
// repeated, and no transfer coding but one "chunked" in an HTTP/1.1 request.
std::optional<std::string> FramingFault(const HttpRequest& request);

} // namespace xb::server
