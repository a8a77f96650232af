#include "frame/ConnectionStream.h"

#include "frame/SocketAddress.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <openssl/err.h>
#include <poll.h>
#include <string_view>
#include <sys/socket.h>

namespace xb::server {
namespace {

constexpr std::size_t kReadChunk = 16 * 1024;
// An answer's writes up to this many bytes go out in one send.
constexpr std::size_t kHeldWriteBytes = 16 * 1024;
// Held bytes already served are dropped once they are this many.
constexpr std::size_t kCompactAfter = 64 * 1024;

bool SameHeaderName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view TrimmedHeaderValue(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

} // namespace

void ClearTlsErrors() {
    ERR_clear_error();
}

ConnectionStream::ConnectionStream(socket_t socket, SSL* ssl, HeaderCaps caps, int writeTimeoutMs)
    : socket_(socket), ssl_(ssl), caps_(caps), writeTimeout_(writeTimeoutMs) {}

ConnectionStream::Filled ConnectionStream::Fill(std::size_t limit) {
    if (begin_ == held_.size() || begin_ >= kCompactAfter) {
        held_.erase(0, begin_);
        begin_ = 0;
    }
    bool some = false;
    char chunk[kReadChunk];
    while (held_.size() - begin_ < limit) {
        ssize_t got = 0;
        if (ssl_) {
            ClearTlsErrors();
            const int read = SSL_read(ssl_, chunk, sizeof(chunk));
            if (read <= 0) {
                const int error = SSL_get_error(ssl_, read);
                if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE) break;
                return some ? Filled::Some : Filled::Ended;
            }
            got = read;
        } else {
            got = ::recv(socket_, chunk, sizeof(chunk), MSG_DONTWAIT);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
            if (got <= 0) return some ? Filled::Some : Filled::Ended;
        }
        held_.append(chunk, static_cast<std::size_t>(got));
        some = true;
    }
    return some ? Filled::Some : Filled::Nothing;
}

bool ConnectionStream::RequestHeld(std::size_t bodyCap, std::size_t largestBody) {
    chunkedRefusal_ = 0;
    const std::string_view held = std::string_view(held_).substr(begin_);
    if (held.empty()) return false;
    const std::size_t end = held.find("\r\n\r\n");
    const std::string_view block = held.substr(0, end == std::string_view::npos ? held.size() : end + 4);
    // The request line and the blank line are lines too.
    if (block.size() > caps_.bytes ||
        static_cast<std::size_t>(std::count(block.begin(), block.end(), '\n')) > caps_.lines + 2)
        return true;
    if (end == std::string_view::npos) {
        const std::size_t lastLine = block.rfind('\n');
        return block.size() - (lastLine == std::string_view::npos ? 0 : lastLine + 1) > CPPHTTPLIB_HEADER_MAX_LENGTH;
    }
    std::uint64_t length = 0;
    bool lengthSeen = false;
    bool chunked = false;
    std::optional<std::size_t> expectation;
    for (std::size_t at = block.find('\n') + 1; at < block.size();) {
        const std::size_t next = block.find('\n', at);
        const std::string_view line = block.substr(at, next - at);
        const std::size_t lineAt = at;
        at = next + 1;
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view name = line.substr(0, colon);
        const std::string_view value = TrimmedHeaderValue(line.substr(colon + 1));
        if (SameHeaderName(name, "Expect")) {
            // The library answers any other expectation.
            if (expectation || !SameHeaderName(value, "100-continue")) return true;
            expectation = lineAt;
            continue;
        }
        if (SameHeaderName(name, "Transfer-Encoding")) {
            // One plain "chunked" is framed here; the library refuses any other coding.
            if (chunked || !SameHeaderName(value, "chunked")) return true;
            chunked = true;
            continue;
        }
        if (SameHeaderName(name, "Content-Length")) {
            // A second length is refused by the library before any body is read.
            if (lengthSeen) return true;
            lengthSeen = true;
            const auto [stop, error] = std::from_chars(value.data(), value.data() + value.size(), length);
            if (error != std::errc() || stop != value.data() + value.size()) return true;
        }
    }
    if (expectation) {
        // Only a body held here is asked for here; the library refuses the rest before asking.
        const bool heldHere = chunked ? !lengthSeen : lengthSeen && length <= bodyCap;
        if (!heldHere || !GoOn(*expectation)) return true;
    }
    if (chunked) return lengthSeen || ChunkedBodyHeld(held.substr(block.size()), bodyCap, largestBody);
    return length > bodyCap || held.size() >= block.size() + length;
}

bool ConnectionStream::GoOn(std::size_t header) {
    static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
    long sent = 0;
    if (ssl_) {
        ClearTlsErrors();
        sent = SSL_write(ssl_, kContinue.data(), static_cast<int>(kContinue.size()));
    } else {
        sent = ::send(socket_, kContinue.data(), kContinue.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    if (sent != static_cast<long>(kContinue.size())) return false;
    // "Xxpect", a header of the same length that nobody reads.
    held_[begin_ + header] = 'X';
    return true;
}

bool ConnectionStream::ChunkedBodyHeld(std::string_view body, std::size_t bodyCap, std::size_t largestBody) {
    // Chunks of a byte or two take far more room than their data: past the
    // cap in held bytes the library reads on.
    if (body.size() > bodyCap) return true;
    std::uint64_t total = 0;
    for (std::size_t at = 0;;) {
        const std::size_t lineEnd = body.find("\r\n", at);
        if (lineEnd == std::string_view::npos) return false;
        // A size in hexadecimal digits alone, then its extensions.
        const std::string_view size = TrimmedHeaderValue(body.substr(at, lineEnd - at).substr(0, body.find(';', at) - at));
        std::uint64_t bytes = 0;
        const auto [stop, error] = std::from_chars(size.data(), size.data() + size.size(), bytes, 16);
        if (size.empty() || size.size() > 16 || error != std::errc() || stop != size.data() + size.size()) {
            chunkedRefusal_ = 400;
            return true;
        }
        at = lineEnd + 2;
        // The last chunk, then trailer lines up to a blank one.
        if (bytes == 0) return body.find("\r\n\r\n", lineEnd) != std::string_view::npos;
        if (bytes > largestBody - std::min<std::uint64_t>(total, largestBody)) {
            chunkedRefusal_ = 413;
            return true;
        }
        total += bytes;
        if (total > bodyCap) return true;
        if (body.size() < at + bytes + 2) return false;
        if (body.substr(at + bytes, 2) != "\r\n") {
            chunkedRefusal_ = 400;
            return true;
        }
        at += bytes + 2;
    }
}

void ConnectionStream::StartRequest(Clock::time_point deadline) {
    readDeadline_ = deadline;
    writeDeadline_ = deadline + writeTimeout_;
    phase_ = Phase::RequestLine;
    blockBytes_ = 0;
    headerLines_ = 0;
    lineBytes_ = 0;
    lastByte_ = 0;
}

bool ConnectionStream::is_readable() const {
    return Holds() || (ssl_ && SSL_pending(ssl_) > 0) || (SendUnsent() && Await(POLLIN, readDeadline_));
}

bool ConnectionStream::is_writable() const {
    return Await(POLLOUT, writeDeadline_);
}

ssize_t ConnectionStream::read(char* ptr, size_t size) {
    if (overCap_) return 0;
    if (!Holds() && !FillWaiting()) return 0;
    std::size_t served = 0;
    for (; served < size && Holds() && phase_ != Phase::Body; ++served) {
        if (!Count(held_[begin_])) {
            overCap_ = true;
            break;
        }
        ptr[served] = held_[begin_++];
    }
    if (phase_ == Phase::Body) {
        const std::size_t more = std::min(size - served, held_.size() - begin_);
        std::memcpy(ptr + served, held_.data() + begin_, more);
        begin_ += more;
        served += more;
    }
    return static_cast<ssize_t>(served);
}

ssize_t ConnectionStream::write(const char* ptr, size_t size) {
    if (unsent_.size() + size <= kHeldWriteBytes) {
        unsent_.append(ptr, size);
        return static_cast<ssize_t>(size);
    }
    if (!Flush() || !Send(ptr, size)) return -1;
    return static_cast<ssize_t>(size);
}

bool ConnectionStream::Flush() {
    return SendUnsent();
}

bool ConnectionStream::SendUnsent() const {
    if (!unsent_.empty()) {
        sendFailed_ = !Send(unsent_.data(), unsent_.size()) || sendFailed_;
        unsent_.clear();
    }
    return !sendFailed_;
}

bool ConnectionStream::Send(const char* ptr, std::size_t size) const {
    for (std::size_t sent = 0; sent < size;) {
        const std::size_t left = size - sent;
        short waitFor = POLLOUT;
        if (ssl_) {
            ClearTlsErrors();
            const int wrote = SSL_write(ssl_, ptr + sent, static_cast<int>(std::min<std::size_t>(left, INT_MAX)));
            if (wrote > 0) {
                sent += static_cast<std::size_t>(wrote);
                continue;
            }
            const int error = SSL_get_error(ssl_, wrote);
            if (error == SSL_ERROR_WANT_READ) waitFor = POLLIN;
            else if (error != SSL_ERROR_WANT_WRITE) return false;
        } else {
            const ssize_t wrote = ::send(socket_, ptr + sent, left, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (wrote > 0) {
                sent += static_cast<std::size_t>(wrote);
                continue;
            }
            if (wrote < 0 && errno == EINTR) continue;
            if (wrote == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) return false;
        }
        if (!Await(waitFor, writeDeadline_)) return false;
    }
    return true;
}

void ConnectionStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    if (!remote_) remote_ = SocketAddress(socket_, true);
    ip = remote_->first;
    port = remote_->second;
}

void ConnectionStream::get_local_ip_and_port(std::string& ip, int& port) const {
    if (!local_) local_ = SocketAddress(socket_, false);
    ip = local_->first;
    port = local_->second;
}

bool ConnectionStream::FillWaiting() {
    for (;;) {
        const Filled filled = Fill(kReadChunk);
        if (filled == Filled::Some) return true;
        if (filled == Filled::Ended || !SendUnsent() || !Await(POLLIN, readDeadline_)) return false;
    }
}

bool ConnectionStream::Await(short events, Clock::time_point until) const {
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0) return false;
        pollfd polled{socket_, events, 0};
        const int ready = ::poll(&polled, 1, static_cast<int>(std::min<long long>(left, INT_MAX)));
        if (ready > 0) return true;
        if (ready == 0 || errno != EINTR) return false;
    }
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
