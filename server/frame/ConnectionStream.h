#pragma once
// One client connection as the library reads and writes it, over TCP or TLS,
// kept for all of the connection's requests so nothing read ahead is lost.

#include <array>
#include <cstddef>
#include <httplib.h>

namespace xb::server {

class ConnectionStream final : public httplib::Stream {
public:
    // `ssl` is null for plain TCP. The socket's own timeouts, the same as
    // these, bound each read and write.
    ConnectionStream(socket_t socket, SSL* ssl, int readTimeoutMs, int writeTimeoutMs);

    // Bytes are waiting, or come within `timeoutMs`.
    bool Readable(int timeoutMs) const;

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return socket_; }

private:
    ssize_t Receive();

    const socket_t socket_;
    SSL* const ssl_;
    const int readTimeoutMs_;
    const int writeTimeoutMs_;
    std::array<char, 4096> buffer_{};
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

} // namespace xb::server
