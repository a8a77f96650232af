#pragma once
// One TCP connection to a service on this machine, spoken to byte for byte,
// in clear or over TLS: for requests a library client would not send, to know
// which connection an answer came on, and to leave as a crashed client does.

#include <map>
#include <openssl/ssl.h>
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

// The TLS version the connection speaks; the service's certificate is not checked.
enum class Tls { None, V1_2, V1_3 };

class RawConnection {
public:
    // Throws when the connection or its TLS handshake fails. `from`, when
    // given, is the loopback address it comes from (any of 127.0.0.0/8), as
    // clients of different addresses do.
    explicit RawConnection(int port, Tls tls = Tls::None, const char* from = nullptr);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    // Sends what the service takes; one that closed the connection takes nothing.
    void Send(std::string_view bytes);
    // The next answer, or none when the service closed the connection first.
    std::optional<RawAnswer> Read();
    // Closes the socket with no TLS close_notify, as a client that crashed
    // or lost its network leaves; nothing is sent after.
    void DropAbruptly();

private:
    // More of the answer into the buffer; false at the connection's end.
    bool Receive();

    int socket_ = -1;
    SSL_CTX* tlsContext_ = nullptr;
    SSL* ssl_ = nullptr;
    std::string buffer_;
};

} // namespace xb::server::test
