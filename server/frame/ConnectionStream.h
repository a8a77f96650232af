#pragma once
// One client connection as the library reads and writes it, over TCP or TLS,
// kept for all of the connection's requests so nothing read ahead is lost.
// The socket never blocks: the connection loop fills the stream while no
// worker holds it, and hands it on once a whole request is held. The stream
// counts each request's line and headers as they go by and gives the library
// an end of input past the caps, so no request makes it hold more.

#include <chrono>
#include <cstddef>
#include <httplib.h>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace xb::server {

// Clears this thread's OpenSSL error queue, before each TLS call: SSL_get_error
// reads the queue, so an error one connection left there (a client gone
// without close_notify) would be taken for the next connection's on this thread.
void ClearTlsErrors();

struct HeaderCaps {
    // The request line, the header lines and the blank line together.
    std::size_t bytes = 0;
    // Header lines after the request line.
    std::size_t lines = 0;
};

class ConnectionStream final : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;
    enum class Filled { Some, Nothing, Ended };

    // `ssl` is null for plain TCP; `socket` is non-blocking.
    ConnectionStream(socket_t socket, SSL* ssl, HeaderCaps caps, int writeTimeoutMs);

    // Takes what the connection holds now, up to `limit` bytes held, without waiting.
    Filled Fill(std::size_t limit);
    // Bytes of a request are held.
    bool Holds() const { return begin_ < held_.size(); }
    // A whole request is held: its headers and a body of at most `bodyCap`
    // bytes, given by its length or in chunks; or enough for the library to
    // refuse it (headers past a cap, a body past `bodyCap`, chunks out of
    // form or past `largestBody`, what no route takes); or headers whose body
    // only the library can frame. A client waiting to send such a body is
    // told to go on here, once, and the library never sees it wait.
    bool RequestHeld(std::size_t bodyCap, std::size_t largestBody);
    // The held request's chunked body is refused: 400 for chunks out of form,
    // 413 past the largest body; 0 when it is not.
    int ChunkedBodyRefusal() const { return chunkedRefusal_; }
    // The next byte begins a request, which must be read by `deadline` and answered soon after.
    void StartRequest(Clock::time_point deadline);
    // The request's headers were read to their blank line.
    bool HeadersRead() const { return phase_ == Phase::Body; }
    bool HeadersOverCap() const { return overCap_; }

    // Sends what the answer wrote so far; false when the connection failed.
    // Writes are held until then, or until the stream waits for input, so
    // that an answer's header and body go out together.
    bool Flush();

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return socket_; }

private:
    enum class Phase { RequestLine, Headers, Body };
    // Waits for more bytes until the request's deadline; false at its end or past the deadline.
    bool FillWaiting();
    // Waits for the socket as a TLS or TCP call that would block asks.
    bool Await(short events, Clock::time_point until) const;
    // Whether the chunked body that `body` begins is held whole, or as far as
    // `bodyCap` (the rest is the library's to read), or far enough to be refused.
    bool ChunkedBodyHeld(std::string_view body, std::size_t bodyCap, std::size_t largestBody);
    // Sends "100 Continue" if the socket takes it at once, and strikes the
    // request's Expect header at `header` (an offset in the held request);
    // false when it was not sent.
    bool GoOn(std::size_t header);
    // Counts one byte of the header block; false when it would pass a cap.
    bool Count(char byte);
    // Sends `size` bytes, waiting for the socket as it asks until the write deadline.
    bool Send(const char* ptr, std::size_t size) const;
    // Sends the held writes before the stream waits for input, which may
    // only come once the client has read them.
    bool SendUnsent() const;

    const socket_t socket_;
    SSL* const ssl_;
    const HeaderCaps caps_;
    const std::chrono::milliseconds writeTimeout_;
    std::string held_;
    std::size_t begin_ = 0;
    // Written and not yet sent.
    mutable std::string unsent_;
    mutable bool sendFailed_ = false;
    // The addresses the library asks for with each request, found once a connection.
    mutable std::optional<std::pair<std::string, int>> remote_;
    mutable std::optional<std::pair<std::string, int>> local_;
    Clock::time_point readDeadline_;
    Clock::time_point writeDeadline_;

    int chunkedRefusal_ = 0;
    Phase phase_ = Phase::RequestLine;
    bool overCap_ = false;
    std::size_t blockBytes_ = 0;
    std::size_t headerLines_ = 0;
    std::size_t lineBytes_ = 0;
    char lastByte_ = 0;
};

} // namespace xb::server
