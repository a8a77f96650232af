#include "RawConnection.h"

#include <arpa/inet.h>
#include <cctype>
#include <cerrno>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace xb::server::test {
namespace {

// Only against a service that stopped answering, which the test then reports.
constexpr timeval kGiveUp{30, 0};

std::string LowerCased(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

std::string RawAnswer::Header(const std::string& lowerCaseName) const {
    const auto found = headers.find(lowerCaseName);
    return found == headers.end() ? std::string() : found->second;
}

RawConnection::RawConnection(int port, Tls tls, const char* from) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in source{};
    source.sin_family = AF_INET;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool bound = !from || (::inet_pton(AF_INET, from, &source.sin_addr) == 1 &&
                                 ::bind(socket_, reinterpret_cast<const sockaddr*>(&source), sizeof(source)) == 0);
    if (socket_ < 0 || !bound || ::setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &kGiveUp, sizeof(kGiveUp)) != 0 ||
        ::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
        throw std::runtime_error("Cannot connect to port " + std::to_string(port));
    if (tls == Tls::None) return;
    const int version = tls == Tls::V1_2 ? TLS1_2_VERSION : TLS1_3_VERSION;
    tlsContext_ = SSL_CTX_new(TLS_client_method());
    ssl_ = tlsContext_ && SSL_CTX_set_min_proto_version(tlsContext_, version) == 1 &&
                   SSL_CTX_set_max_proto_version(tlsContext_, version) == 1
               ? SSL_new(tlsContext_)
               : nullptr;
    if (!ssl_ || SSL_set_fd(ssl_, socket_) != 1 || SSL_connect(ssl_) != 1) {
        DropAbruptly();
        throw std::runtime_error("No TLS handshake with port " + std::to_string(port));
    }
}

RawConnection::~RawConnection() {
    if (ssl_) SSL_shutdown(ssl_);
    DropAbruptly();
}

void RawConnection::DropAbruptly() {
    if (ssl_) SSL_free(ssl_);
    if (tlsContext_) SSL_CTX_free(tlsContext_);
    if (socket_ >= 0) ::close(socket_);
    ssl_ = nullptr;
    tlsContext_ = nullptr;
    socket_ = -1;
}

void RawConnection::Send(std::string_view bytes) {
    while (!bytes.empty() && socket_ >= 0) {
        const ssize_t sent = ssl_ ? SSL_write(ssl_, bytes.data(), static_cast<int>(bytes.size()))
                                  : ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

std::optional<RawAnswer> RawConnection::Read() {
    std::size_t headEnd = 0;
    while ((headEnd = buffer_.find("\r\n\r\n")) == std::string::npos)
        if (!Receive()) return std::nullopt;
    RawAnswer answer;
    // "HTTP/1.1 200 OK", then "Name: value" lines.
    answer.status = std::stoi(buffer_.substr(9, 3));
    for (std::size_t line = buffer_.find("\r\n") + 2; line < headEnd;) {
        const std::size_t end = buffer_.find("\r\n", line);
        const std::size_t colon = buffer_.find(':', line);
        if (colon < end) {
            const std::size_t value = buffer_.find_first_not_of(' ', colon + 1);
            answer.headers[LowerCased(buffer_.substr(line, colon - line))] = buffer_.substr(value, end - value);
        }
        line = end + 2;
    }
    buffer_.erase(0, headEnd + 4);
    const std::string declared = answer.Header("content-length");
    const std::size_t length = declared.empty() ? 0 : std::stoul(declared);
    while (buffer_.size() < length)
        if (!Receive()) return std::nullopt;
    answer.body = buffer_.substr(0, length);
    buffer_.erase(0, length);
    return answer;
}

bool RawConnection::Receive() {
    if (socket_ < 0) return false;
    char bytes[4096];
    const ssize_t received = ssl_ ? SSL_read(ssl_, bytes, sizeof(bytes)) : ::recv(socket_, bytes, sizeof(bytes), 0);
    if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) ADD_FAILURE() << "The service sent nothing more";
    if (received <= 0) return false;
    buffer_.append(bytes, static_cast<std::size_t>(received));
    return true;
}

} // namespace xb::server::test
