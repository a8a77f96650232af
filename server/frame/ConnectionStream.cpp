/*
 * Gathers a request's bytes from a non-blocking socket, in clear or over TLS, and tells when
 * enough is held for the HTTP library to serve it without waiting on the client. Fill appends what
 * has arrived, RequestHeld judges it, and Wanted says how much is worth holding; the library then
 * takes the bytes through read and answers through write. The state in body_ lasts for one
 * request: it records the framing, the progress through chunks and the budget drawn, until
 * EndRequest gives that back. StartRequest sets the deadlines and counters that read and write
 * rely on. Bytes past the current request stay held for the next.
 */
#include "frame/ConnectionStream.h"

#include "frame/SocketAddress.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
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
// A chunk's size line, or the trailers after the last chunk, longer than this are out of form.
constexpr std::size_t kChunkLineBytes = 8 * 1024;

// The sizes are compared first because std::equal would otherwise run past the end of `b`. The
// casts matter too: tolower is undefined for a negative char.
bool SameHeaderName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Takes off a trailing carriage return as well, since ReadFraming splits lines at the line feed
// alone.
std::string_view TrimmedHeaderValue(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

} // namespace

// SSL_get_error also looks at the thread's error queue, so an error left by another connection
// could make a plain retry look fatal. It has to be called right before the TLS operation.
void ClearTlsErrors() {
    ERR_clear_error();
}

ConnectionStream::ConnectionStream(socket_t socket, SSL* ssl, HeaderCaps caps, const BodyLimits& bodies,
                                   BodyBudget& budget, std::string address, int writeTimeoutMs)
    : socket_(socket), ssl_(ssl), caps_(caps), bodies_(bodies), budget_(budget), address_(std::move(address)),
      writeTimeout_(writeTimeoutMs) {}

// Returns what a connection still holds of the budget when it goes away in the middle of a
// request.
ConnectionStream::~ConnectionStream() {
    budget_.Give(address_, body_.reserved);
}

// The limit is tested before a read, so the result can pass it: with a limit of 16384 and 16383
// bytes held, one more read may leave 32767. An end that follows new bytes is reported as Some,
// and the next call finds it again.
ConnectionStream::Filled ConnectionStream::Fill(std::size_t limit) {
    // Erasing moves the rest of the string, so it waits until nothing is left to move or much has
    // been served. Offsets in body_ count from begin_ and stay right.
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
            // A count of zero is the peer's orderly end and is treated like a failure below; an
            // interrupted call is simply tried again.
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

// True means that the library may go ahead, not that the request is good: one past a cap or out of
// form is handed on early so that it gets refused. False asks for more bytes.
bool ConnectionStream::RequestHeld() {
    const std::string_view held = std::string_view(held_).substr(begin_);
    if (held.empty()) return false;
    using Framing = HeldBody::Framing;
    if (body_.framing == Framing::Unknown) {
        const std::size_t end = held.find("\r\n\r\n");
        const std::string_view block = held.substr(0, end == std::string_view::npos ? held.size() : end + 4);
        // The request line and the blank line are lines too.
        if (block.size() > caps_.bytes ||
            static_cast<std::size_t>(std::count(block.begin(), block.end(), '\n')) > caps_.lines + 2)
            return true;
        // Without the end of the headers there is reason to go ahead only if the unfinished last
        // line is already too long, which read then stops at in Count.
        if (end == std::string_view::npos) {
            const std::size_t lastLine = block.rfind('\n');
            return block.size() - (lastLine == std::string_view::npos ? 0 : lastLine + 1) >
                   CPPHTTPLIB_HEADER_MAX_LENGTH;
        }
        // Counted from begin_, so it is also where the body starts.
        body_.start = block.size();
        if (!ReadFraming(block)) body_.framing = Framing::Library;
    }
    switch (body_.framing) {
    case Framing::Length: return HeldBytes() >= body_.start + body_.length;
    case Framing::Chunked: return ChunkedBodyHeld();
    default: return true;
    }
}

// False leaves the request to the library with its body unread, either because the library refuses
// such headers itself or because a refusal has been recorded.
bool ConnectionStream::ReadFraming(std::string_view block) {
    std::uint64_t length = 0;
    bool lengthSeen = false;
    bool chunked = false;
    std::optional<std::size_t> expectation;
    // Skips the request line. The block ends in a blank line, so a line feed is found for each
    // line, and the blank one is passed over for want of a colon.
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
            if (expectation || !SameHeaderName(value, "100-continue")) return false;
            expectation = lineAt;
            continue;
        }
        if (SameHeaderName(name, "Transfer-Encoding")) {
            // One plain "chunked" is framed here; the library refuses any other coding.
            if (chunked || !SameHeaderName(value, "chunked")) return false;
            chunked = true;
            continue;
        }
        if (SameHeaderName(name, "Content-Length")) {
            // A second length is refused by the library before any body is read.
            if (lengthSeen) return false;
            lengthSeen = true;
            // The whole value has to be digits: an empty one, "+5", "12x" and a number past 64
            // bits all fail.
            const auto [stop, error] = std::from_chars(value.data(), value.data() + value.size(), length);
            if (error != std::errc() || stop != value.data() + value.size()) return false;
        }
    }
    // The library refuses a body framed both ways, and asks for no body without a length.
    if (chunked ? lengthSeen : expectation && !lengthSeen) return false;
    // Past the route's cap the route refuses the body unread; past the budget the frame does.
    if (!chunked && length > bodies_.held && (length > RouteCap() || !Reserve(length))) return false;
    // Comes last, so the client is not told to send a body that a check above turns away.
    if (expectation && !GoOn(*expectation)) return false;
    body_.framing = chunked ? HeldBody::Framing::Chunked : HeldBody::Framing::Length;
    body_.length = length;
    return true;
}

// Worked out once per request and kept. From "POST /a/b HTTP/1.1" the first space ends the method
// and the last one ends the target, which leaves "/a/b".
std::size_t ConnectionStream::RouteCap() {
    if (!body_.cap) {
        const std::string_view line = std::string_view(held_).substr(begin_, held_.find('\r', begin_) - begin_);
        const std::size_t methodEnd = line.find(' ');
        const std::string_view target = line.substr(methodEnd + 1, line.rfind(' ') - methodEnd - 1);
        body_.cap = std::min(bodies_.routeCap(line.substr(0, methodEnd), target), bodies_.largest);
    }
    return *body_.cap;
}

// Takes a total and draws just the difference: with 3 MB reserved, a total of 5 MB takes 2 more. A
// failed draw leaves the reserved amount as it was, so what is given back later still matches.
bool ConnectionStream::Reserve(std::uint64_t total) {
    if (total <= body_.reserved) return true;
    if (!budget_.Take(address_, total - body_.reserved)) {
        Refuse(503);
        return false;
    }
    body_.reserved = total;
    return true;
}

// Switching the framing makes RequestHeld return true from now on, so no more of the body is
// waited for.
void ConnectionStream::Refuse(int status, std::size_t cap) {
    refusal_ = {status, cap};
    body_.framing = HeldBody::Framing::Library;
}

// Writes straight to the connection rather than to unsent_, because the client may hold back its
// body until this arrives. Renaming the header afterwards keeps the library from answering the
// expectation a second time.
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

// The chunks' data is moved up to the data before it as it comes, so a body
// of tiny chunks takes no more room than its data; once whole it is handed
// on as one chunk, then the last one and the trailers as they came.
bool ConnectionStream::ChunkedBodyHeld() {
    using Step = HeldBody::Step;
    if (body_.step == Step::Whole) return true;
    const std::size_t bodyAt = begin_ + body_.start;
    // Where the next data goes, and the first byte not yet read.
    std::size_t write = bodyAt + body_.decoded;
    // Both start at the same place because a call that ends unfinished erases the gap between
    // them.
    std::size_t read = write;
    const auto lineTooLong = [&](std::size_t from) { return held_.size() - from > kChunkLineBytes; };
    while (refusal_.status == 0) {
        if (body_.step == Step::Size) {
            const std::size_t end = held_.find("\r\n", read);
            // An unfinished line is measured by what is held of it, so a client cannot grow it
            // without end.
            if (end == std::string::npos ? lineTooLong(read) : end - read > kChunkLineBytes) {
                Refuse(400);
                break;
            }
            if (end == std::string::npos) break;
            // A size in hexadecimal digits alone, then its extensions.
            const std::string_view line = std::string_view(held_).substr(read, end - read);
            // From "1A;x=y" this takes "1A", which is 26 bytes. A prefix as in "0x1A" stops the
            // number at the x and is refused.
            const std::string_view size = TrimmedHeaderValue(line.substr(0, line.find(';')));
            std::uint64_t bytes = 0;
            const auto [stop, error] = std::from_chars(size.data(), size.data() + size.size(), bytes, 16);
            if (size.empty() || size.size() > 16 || error != std::errc() || stop != size.data() + size.size()) {
                Refuse(400);
                break;
            }
            read = end + 2;
            if (bytes == 0) {
                body_.step = Step::Trailers;
                continue;
            }
            // Subtracting avoids a sum that could overflow, and min keeps it from going below
            // zero. With 100 held freely and 60 decoded, a chunk of 40 passes and one of 41 goes
            // on to the route's cap and the budget.
            if (bytes > bodies_.held - std::min(body_.decoded, bodies_.held)) {
                const std::size_t cap = RouteCap();
                if (bytes > cap - std::min(body_.decoded, cap)) {
                    Refuse(413, cap);
                    break;
                }
                if (!Reserve(body_.decoded + bytes)) break;
            }
            body_.chunkLeft = bytes;
            body_.step = Step::Data;
        } else if (body_.step == Step::Data) {
            const auto taken =
                static_cast<std::size_t>(std::min<std::uint64_t>(body_.chunkLeft, held_.size() - read));
            // The ranges may overlap when the gap is smaller than the data, so memcpy would not
            // do.
            if (write != read) std::memmove(held_.data() + write, held_.data() + read, taken);
            write += taken;
            read += taken;
            body_.decoded += taken;
            body_.chunkLeft -= taken;
            // What is held has run out within the chunk; the step stays Data and the next call
            // goes on from here.
            if (body_.chunkLeft > 0) break;
            body_.step = Step::DataEnd;
        } else if (body_.step == Step::DataEnd) {
            if (held_.size() - read < 2) break;
            if (held_.compare(read, 2, "\r\n") != 0) {
                Refuse(400);
                break;
            }
            read += 2;
            body_.step = Step::Size;
        } else {
            // Trailer lines up to a blank one.
            const bool none = held_.compare(read, 2, "\r\n") == 0;
            // With no trailers the blank line follows at once, and a search for a double line end
            // would run on into the next request.
            const std::size_t end = none ? read : held_.find("\r\n\r\n", read);
            if (end == std::string::npos ? lineTooLong(read) : end - read > kChunkLineBytes) {
                Refuse(400);
                break;
            }
            if (end == std::string::npos) break;
            const std::size_t trailersEnd = none ? read + 2 : end + 4;
            // Up to 16 hexadecimal digits, the line end and the closing zero make 19.
            char size[20];
            const int sizeLength = std::snprintf(size, sizeof(size), "%zx\r\n", body_.decoded);
            std::string whole;
            whole.reserve(body_.decoded + 32 + trailersEnd - read);
            // An empty body gets no chunk of its own, since a size line of 0 already means the
            // last chunk.
            if (body_.decoded > 0)
                whole.append(size, static_cast<std::size_t>(sizeLength))
                    .append(held_, bodyAt, body_.decoded)
                    .append("\r\n");
            whole.append("0\r\n").append(held_, read, trailersEnd - read);
            // "3\r\nabc\r\n2\r\nde\r\n0\r\n\r\n" ends up as "5\r\nabcde\r\n0\r\n\r\n". What
            // follows the trailers is left in place.
            held_.replace(bodyAt, trailersEnd - bodyAt, whole);
            body_.step = Step::Whole;
            return true;
        }
    }
    // Drops the framing already read, so that the next call finds unread bytes right after the
    // data.
    held_.erase(write, read - write);
    return refusal_.status != 0;
}

// The default's extra byte lets a header block one past its cap be seen as such when no body is
// allowed for.
std::size_t ConnectionStream::Wanted() const {
    switch (body_.framing) {
    case HeldBody::Framing::Length: return body_.start + body_.length;
    // What is held past the data is at most a line, so this much more is always room to read on.
    case HeldBody::Framing::Chunked: return body_.start + body_.decoded + kChunkLineBytes + kReadChunk;
    default: return caps_.bytes + bodies_.held + 1;
    }
}

// The budget is given back before body_ is cleared, as the amount would be lost with it.
void ConnectionStream::EndRequest() {
    budget_.Give(address_, body_.reserved);
    body_ = {};
    refusal_ = {};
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

// Held answers are sent before waiting, because a client may send nothing more until it has read
// them. Bytes already decrypted count as readable, since poll would not report them.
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
    // Headers go byte by byte so that Count sees where they end and stops before a byte past a cap
    // is served. After the blank line the rest is copied at once.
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

// With 10000 bytes unsent, 6384 more are still held and 6385 are not: the older bytes go out first
// to keep the order, then these directly. A held write reports success, and a later failure shows
// at the next flush.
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

// The failure is remembered, as the write it belongs to has already been reported as done. The
// bytes are cleared even then, so a part that went out is not sent twice.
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
            // OpenSSL wants an unfinished write repeated with the same bytes, which holds because
            // `sent` moves on success alone. The length is capped because the call takes an int.
            const int wrote = SSL_write(ssl_, ptr + sent, static_cast<int>(std::min<std::size_t>(left, INT_MAX)));
            if (wrote > 0) {
                sent += static_cast<std::size_t>(wrote);
                continue;
            }
            const int error = SSL_get_error(ssl_, wrote);
            // TLS may need to read before it can write; polling for room to write would then
            // return at once and spin.
            if (error == SSL_ERROR_WANT_READ) waitFor = POLLIN;
            else if (error != SSL_ERROR_WANT_WRITE) return false;
        } else {
            // Without MSG_NOSIGNAL a connection closed by the peer would raise SIGPIPE, which ends
            // the process by default.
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

// Reads before it waits, so bytes that are already there cost no poll, and sends held answers
// before it does wait.
bool ConnectionStream::FillWaiting() {
    for (;;) {
        const Filled filled = Fill(kReadChunk);
        if (filled == Filled::Some) return true;
        if (filled == Filled::Ended || !SendUnsent() || !Await(POLLIN, readDeadline_)) return false;
    }
}

bool ConnectionStream::Await(short events, Clock::time_point until) const {
    for (;;) {
        // Worked out anew after an interruption, so signals do not extend the deadline. Rounding
        // up turns a remaining 0.4 ms into 1, where 0 would give up early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0) return false;
        pollfd polled{socket_, events, 0};
        const int ready = ::poll(&polled, 1, static_cast<int>(std::min<long long>(left, INT_MAX)));
        // A hang-up or socket error counts as ready too; the read or send that follows reports it.
        if (ready > 0) return true;
        if (ready == 0 || errno != EINTR) return false;
    }
}

// Sees each byte of the request line and headers once, before it is served; false means a cap has
// been passed.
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
        // The line's length includes its line end, which is why a blank line measures 2 above.
        lineBytes_ = 0;
    }
    lastByte_ = byte;
    return true;
}

} // namespace xb::server
