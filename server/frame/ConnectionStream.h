#pragma once
// One client connection as the library reads and writes it, over TCP or TLS,
// kept for all of the connection's requests so nothing read ahead is lost.
// The socket never blocks: the connection loop fills the stream while no
// worker holds it, and hands it on once a whole request is held. The stream
// counts each request's line and headers as they go by and gives the library
// an end of input past the caps, so no request makes it hold more. A body
// is held whole, up to its route's cap, before a worker reads it; a chunked
// one is kept as one chunk as it comes, so its framing takes no room.

#include "frame/BodyBudget.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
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

struct BodyLimits {
    // Bodies up to this are held on any route without drawing on the budget.
    std::size_t held = 0;
    // What no route takes more of.
    std::size_t largest = 0;
    // The cap of the route that a request's method and target name.
    std::function<std::size_t(std::string_view method, std::string_view target)> routeCap;
};

// Why the loop refused a request's body as it came: 400 for chunks out of
// form, 413 past the route's cap (`cap`), 503 past the budget of large
// bodies; status 0 when it is not refused.
struct BodyRefusal {
    int status = 0;
    std::size_t cap = 0;
};

class ConnectionStream final : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;
    enum class Filled { Some, Nothing, Ended };

    // `ssl` is null for plain TCP; `socket` is non-blocking. The limits and
    // the budget outlive the stream; its bodies draw on the share of `address`.
    ConnectionStream(socket_t socket, SSL* ssl, HeaderCaps caps, const BodyLimits& bodies, BodyBudget& budget,
                     std::string address, int writeTimeoutMs);
    ~ConnectionStream() override;
    ConnectionStream(const ConnectionStream&) = delete;
    ConnectionStream& operator=(const ConnectionStream&) = delete;

    // Takes what the connection holds now, up to `limit` bytes held, without waiting.
    Filled Fill(std::size_t limit);
    // Bytes of a request are held.
    bool Holds() const { return begin_ < held_.size(); }
    // The bytes the loop takes before it looks at the request again; once
    // looked at, a request that is not held whole wants more than it holds.
    std::size_t Wanted() const;
    std::size_t HeldBytes() const { return held_.size() - begin_; }
    // A whole request is held: its headers and its body within the route's
    // cap, given by its length or in chunks; or enough for the library to
    // refuse it (headers past a cap, a declared length past the route's cap,
    // headers whose body only the library can frame), or for the frame to
    // (a refused body). A client waiting to send a body held here is told to
    // go on here, once, and the library never sees it wait.
    bool RequestHeld();
    const BodyRefusal& Refusal() const { return refusal_; }
    // The library has read the request it was handed: its body's share of
    // the budget goes back, and the next request is looked at afresh.
    void EndRequest();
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
    // The request at hand's body as far as the loop has read it.
    struct HeldBody {
        enum class Framing { Unknown, Length, Chunked, Library };
        enum class Step { Size, Data, DataEnd, Trailers, Whole };
        Framing framing = Framing::Unknown;
        // The header block's bytes, where the body begins.
        std::size_t start = 0;
        std::uint64_t length = 0;
        // The route's, once a body passes what is held on any route.
        std::optional<std::size_t> cap;
        std::size_t reserved = 0;
        Step step = Step::Size;
        // The chunks' data so far, kept together after the header block.
        std::size_t decoded = 0;
        std::uint64_t chunkLeft = 0;
    };
    // Finds the framing of the request whose header block `block` is; false
    // when the library is to frame or refuse it.
    bool ReadFraming(std::string_view block);
    // The cap of the route the request at hand names, found once.
    std::size_t RouteCap();
    // Takes from the budget what a body of `total` bytes needs beyond what
    // it took; false, with a 503 refusal, when that is not left.
    bool Reserve(std::uint64_t total);
    // The frame answers the refusal; the library reads no more of the body.
    void Refuse(int status, std::size_t cap = 0);
    // Waits for more bytes until the request's deadline; false at its end or past the deadline.
    bool FillWaiting();
    // Waits for the socket as a TLS or TCP call that would block asks.
    bool Await(short events, Clock::time_point until) const;
    // Reads on in the chunked body: whether it is held whole, or far enough
    // to be refused.
    bool ChunkedBodyHeld();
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
    const BodyLimits& bodies_;
    BodyBudget& budget_;
    const std::string address_;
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

    HeldBody body_;
    BodyRefusal refusal_;
    Phase phase_ = Phase::RequestLine;
    bool overCap_ = false;
    std::size_t blockBytes_ = 0;
    std::size_t headerLines_ = 0;
    std::size_t lineBytes_ = 0;
    char lastByte_ = 0;
};

} // namespace xb::server
