#pragma once
// One client connection as the library reads and writes it, over TCP or TLS,
// kept for all of the connection's requests so nothing read ahead is lost. It
// counts each request's line and headers as they go by and gives the library
// an end of input past the caps, so no request makes it hold more.

#include <array>
#include <cstddef>
#include <httplib.h>

namespace xb::server {

struct HeaderCaps {
    // The request line, the header lines and the blank line together.
    std::size_t bytes = 0;
    // Header lines after the request line.
    std::size_t lines = 0;
};

class ConnectionStream final : public httplib::Stream {
public:
    // `ssl` is null for plain TCP. The socket's own timeouts, the same as
    // these, bound each read and write.
    ConnectionStream(socket_t socket, SSL* ssl, HeaderCaps caps, int readTimeoutMs, int writeTimeoutMs);

    // Bytes are waiting, or come within `timeoutMs`.
    bool Readable(int timeoutMs) const;
    // The next byte begins a request.
    void StartRequest();
    // The request's headers were read to their blank line.
    bool HeadersRead() const { return phase_ == Phase::Body; }
    bool HeadersOverCap() const { return overCap_; }

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return socket_; }

private:
    enum class Phase { RequestLine, Headers, Body };
    ssize_t Receive();
    // Counts one byte of the header block; false when it would pass a cap.
    bool Count(char byte);

    const socket_t socket_;
    SSL* const ssl_;
    const HeaderCaps caps_;
    const int readTimeoutMs_;
    const int writeTimeoutMs_;
    std::array<char, 4096> buffer_{};
    std::size_t begin_ = 0;
    std::size_t end_ = 0;

    Phase phase_ = Phase::RequestLine;
    bool overCap_ = false;
    std::size_t blockBytes_ = 0;
    std::size_t headerLines_ = 0;
    std::size_t lineBytes_ = 0;
    char lastByte_ = 0;
};

} // namespace xb::server
