#pragma once
// One TCP connection to a service on this machine, spoken to byte for byte:
// for requests a library client would not send, and to know which connection
// an answer came on.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace xb::server::test {

struct RawAnswer {
    int status = 0;
    // By the header's name in lower case.
    std::map<std::string, std::string> headers;
    std::string body;
    // The header's value, empty when it was not sent.
    std::string Header(const std::string& lowerCaseName) const;
};

class RawConnection {
public:
    explicit RawConnection(int port);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    // Sends what the service takes; one that closed the connection takes nothing.
    void Send(std::string_view bytes);
    // The next answer, or none when the service closed the connection first.
    std::optional<RawAnswer> Read();

private:
    // More of the answer into the buffer; false at the connection's end.
    bool Receive();

    int socket_ = -1;
    std::string buffer_;
};

} // namespace xb::server::test
