#pragma once
// A refusal a handler throws: the status and a message for the client. The
// frame answers it as {"error": message}.

#include <stdexcept>
#include <string>

namespace xb::server {

class HttpError : public std::runtime_error {
public:
    HttpError(int status, const std::string& message) : std::runtime_error(message), status_(status) {}
    int Status() const { return status_; }

private:
    int status_;
};

} // namespace xb::server
