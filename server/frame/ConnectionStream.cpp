#include "frame/ConnectionStream.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

namespace xb::server {
namespace {

template <typename Call> ssize_t RetriedOnSignal(Call call) {
    ssize_t result = 0;
    do {
        result = call();
    } while (result < 0 && errno == EINTR);
    return result;
}

bool Polled(socket_t socket, short events, int timeoutMs) {
    pollfd polled{socket, events, 0};
    return RetriedOnSignal([&] { return ::poll(&polled, 1, timeoutMs); }) > 0;
}

void Address(socket_t socket, bool peer, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    auto* name = reinterpret_cast<sockaddr*>(&address);
    char host[NI_MAXHOST];
    char service[NI_MAXSERV];
    if ((peer ? ::getpeername(socket, name, &length) : ::getsockname(socket, name, &length)) != 0 ||
        ::getnameinfo(name, length, host, sizeof(host), service, sizeof(service), NI_NUMERICHOST | NI_NUMERICSERV) != 0)
        return;
    ip = host;
    port = std::atoi(service);
}

} // namespace

ConnectionStream::ConnectionStream(socket_t socket, SSL* ssl, HeaderCaps caps, int readTimeoutMs, int writeTimeoutMs)
    : socket_(socket), ssl_(ssl), caps_(caps), readTimeoutMs_(readTimeoutMs), writeTimeoutMs_(writeTimeoutMs) {}

bool ConnectionStream::Readable(int timeoutMs) const {
    return begin_ < end_ || (ssl_ && SSL_pending(ssl_) > 0) || Polled(socket_, POLLIN, timeoutMs);
}

void ConnectionStream::StartRequest() {
    phase_ = Phase::RequestLine;
    blockBytes_ = 0;
    headerLines_ = 0;
    lineBytes_ = 0;
    lastByte_ = 0;
}

bool ConnectionStream::is_readable() const {
    return Readable(readTimeoutMs_);
}

bool ConnectionStream::is_writable() const {
    return Polled(socket_, POLLOUT, writeTimeoutMs_);
}

ssize_t ConnectionStream::read(char* ptr, size_t size) {
    if (overCap_) return 0;
    if (begin_ == end_) {
        const ssize_t received = Receive();
        if (received <= 0) return received;
        begin_ = 0;
        end_ = static_cast<std::size_t>(received);
    }
    std::size_t served = 0;
    for (; served < size && begin_ < end_ && phase_ != Phase::Body; ++served) {
        if (!Count(buffer_[begin_])) {
            overCap_ = true;
            break;
        }
        ptr[served] = buffer_[begin_++];
    }
    if (phase_ == Phase::Body) {
        const std::size_t more = std::min(size - served, end_ - begin_);
        std::memcpy(ptr + served, buffer_.data() + begin_, more);
        begin_ += more;
        served += more;
    }
    return static_cast<ssize_t>(served);
}

ssize_t ConnectionStream::write(const char* ptr, size_t size) {
    for (std::size_t sent = 0; sent < size;) {
        const std::size_t left = size - sent;
        const ssize_t wrote =
            ssl_ ? SSL_write(ssl_, ptr + sent, static_cast<int>(std::min<std::size_t>(left, INT_MAX)))
                 : RetriedOnSignal([&] { return ::send(socket_, ptr + sent, left, MSG_NOSIGNAL); });
        if (wrote <= 0) return -1;
        sent += static_cast<std::size_t>(wrote);
    }
    return static_cast<ssize_t>(size);
}

void ConnectionStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    Address(socket_, true, ip, port);
}

void ConnectionStream::get_local_ip_and_port(std::string& ip, int& port) const {
    Address(socket_, false, ip, port);
}

ssize_t ConnectionStream::Receive() {
    if (!ssl_) return RetriedOnSignal([this] { return ::recv(socket_, buffer_.data(), buffer_.size(), 0); });
    const int received = SSL_read(ssl_, buffer_.data(), static_cast<int>(buffer_.size()));
    if (received > 0) return received;
    return SSL_get_error(ssl_, received) == SSL_ERROR_ZERO_RETURN ? 0 : -1;
}

bool ConnectionStream::Count(char byte) {
    ++blockBytes_;
    ++lineBytes_;
    // The library refuses a longer header line with a 400 once it holds all
    // of it; stopping at its length here makes that a 431 too.
    if (blockBytes_ > caps_.bytes || (phase_ == Phase::Headers && lineBytes_ > CPPHTTPLIB_HEADER_MAX_LENGTH))
        return false;
    if (byte == '\n') {
        if (phase_ == Phase::RequestLine) {
            phase_ = Phase::Headers;
        } else if (lineBytes_ == 2 && lastByte_ == '\r') {
            // The blank line, the only end of headers the library knows.
            phase_ = Phase::Body;
        } else if (++headerLines_ > caps_.lines) {
            return false;
        }
        lineBytes_ = 0;
    }
    lastByte_ = byte;
    return true;
}

} // namespace xb::server
