/*
 * Serves a connection's HTTP requests one after another, in clear or over TLS, as a coroutine on
 * the stream's executor. A loop waits for a request, reads and checks its headers, then its body,
 * has the handlers answer it in place or on a worker, and writes the answer. What the headers
 * alone can rule out is refused before the body is read. The outcome of a request decides whether
 * the loop goes on, lingers or drops the connection. While a worker answers, the coroutine is
 * suspended, so the two do not touch the request at once.
 */
#include "frame/ConnectionSession.h"

#include "frame/RequestFraming.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/status.hpp>
#include <algorithm>
#include <chrono>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <type_traits>

namespace xb::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using Tcp = beast::tcp_stream;
using Tls = asio::ssl::stream<beast::tcp_stream>;

// The longest request target and header line taken, as clients and proxies commonly bound them.
constexpr std::size_t kLongestLine = 8192;
// A chunk's extensions past this are refused: they would be read for nothing.
constexpr std::size_t kLongestChunkExtensions = 8192;
// Long enough for a client to read the last answer and close; one that keeps
// sending past the bytes is cut off.
constexpr auto kLinger = std::chrono::seconds(2);
// Tested before a read, so up to 16 KiB more than this can come in before the loop stops.
constexpr std::size_t kLingerBytes = 1024 * 1024;
// What a held-back connection waits before its next request is read.
constexpr auto kHoldBack = std::chrono::milliseconds(250);
constexpr std::size_t kReadBytes = 16 * 1024;
const std::string kGoOn = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr const char* kTooManyBodies = "Too many large bodies are arriving at once; try again soon";

// Makes a co_await store its failure in `error` instead of throwing, so callers test it right
// after. A success clears it, which lets one variable serve several awaits in turn.
auto Await(beast::error_code& error) {
    return asio::redirect_error(asio::use_awaitable, error);
}

// A fault of the request's bytes, as the parser found it, rather than the connection's end.
bool IsMessageFault(const beast::error_code& error) {
    // The category is taken from an arbitrary HTTP error: it covers the parser's codes but not
    // those of a socket or a timeout. The two left out share it but mean that the peer stopped
    // sending. The limit errors are in it too, so callers have to test those first.
    return error.category() == http::make_error_code(http::error::bad_target).category() &&
           error != http::error::end_of_stream && error != http::error::partial_message;
}

// Runs `work` on the workers and resumes the awaiting coroutine on its own
// executor, which is kept busy meanwhile so that it does not run out of work.
template <class Work> auto OnWorkers(asio::thread_pool& workers, Work work) {
    return asio::async_initiate<decltype(asio::use_awaitable), void()>(
        [&workers, work = std::move(work)](auto handler) mutable {
            auto home = asio::prefer(asio::get_associated_executor(handler), asio::execution::outstanding_work.tracked);
            asio::post(workers, [work = std::move(work), handler = std::move(handler), home]() mutable {
                work();
                // Posted rather than called here, since a direct call would resume the coroutine
                // on the worker's thread and let the session's state be touched from two threads.
                asio::post(home, std::move(handler));
            });
        },
        asio::use_awaitable);
}

// The status line, the headers and the body in one piece, made in one allocation.
std::string AnswerText(const HttpAnswer& answer, bool closes) {
    // Room for the fixed text: 13 bytes of status line before the reason, 16 and 18 for the two
    // content headers, up to 20 digits of length and 28 for the longer ending make 95.
    constexpr std::size_t kFixedBytes = 128;
    const std::string_view reason = http::obsolete_reason(static_cast<http::status>(answer.status));
    std::string text;
    text.reserve(kFixedBytes + reason.size() + answer.contentType.size() + answer.body.size());
    text.append("HTTP/1.1 ").append(std::to_string(answer.status)).append(" ").append(reason);
    text.append("\r\nContent-Type: ").append(answer.contentType);
    text.append("\r\nContent-Length: ").append(std::to_string(answer.body.size()));
    text.append(closes ? "\r\nConnection: close\r\n\r\n" : "\r\nConnection: keep-alive\r\n\r\n");
    return text.append(answer.body);
}

// Built through the JSON library so that quotes and control characters in a message are escaped.
// Ending the connection also applies where a handler's failure becomes a 500.
HttpAnswer Refusal(int status, const std::string& message) {
    HttpAnswer answer;
    answer.status = status;
    answer.body = nlohmann::json{{"error", message}}.dump();
    answer.endConnection = true;
    return answer;
}

// The coroutine owns its session through Serve, and so does whoever holds the pointer from Start.
// busy_ and holdBack_ are plain bools because they are used on the stream's executor alone; work
// from another thread has to be posted there, as CloseIfIdle does.
template <class Stream>
class Session final : public Connection, public std::enable_shared_from_this<Session<Stream>> {
public:
    static constexpr bool kTls = std::is_same_v<Stream, Tls>;

    // Members are initialised in the order they are declared, so stream_ must stay ahead of
    // holdTimer_, which takes its executor. The buffer's maximum makes a header block that does
    // not fit fail with buffer_overflow.
    Session(Stream stream, std::string address, ListenerShared& shared, std::function<void(Connection*)> ended)
        : stream_(std::move(stream)), address_(std::move(address)), shared_(shared), ended_(std::move(ended)),
          buffer_(shared.limits.caps.bytes), holdTimer_(stream_.get_executor()) {}

    // Runs when the last owner lets go, which may be later than the end of Run. The session is
    // already being destroyed, so the pointer serves to identify it, not to call it.
    ~Session() override { ended_(this); }

    // Takes the pointer by value so that the coroutine's frame holds it; a member coroutine alone
    // would keep just `this` and could outlive the session.
    static asio::awaitable<void> Serve(std::shared_ptr<Session> self) { co_await self->Run(); }
    auto Executor() { return stream_.get_executor(); }

    // busy_ is tested when the posted work runs, not when the call is made. It is false while a
    // request is still being read and during a linger, so those are cut off too.
    void CloseIfIdle() override {
        asio::post(stream_.get_executor(), [self = this->shared_from_this()] {
            if (!self->busy_) self->Close();
        });
    }

private:
    using Clock = std::chrono::steady_clock;
    // Next keeps the connection, Close lingers first so that the answer arrives, and Drop skips
    // that because reading or writing has failed.
    enum class After { Next, Close, Drop };

    beast::tcp_stream& Socket() { return beast::get_lowest_layer(stream_); }
    const ConnectionLimits& Limits() const { return shared_.limits; }

    // Pending operations then finish with an error, which is how a waiting coroutine learns of it
    // and runs to its end. Run calls this again on its way out, without harm.
    void Close() {
        holdTimer_.cancel();
        Socket().close();
    }

    asio::awaitable<void> Run() {
        beast::error_code error;
        // One deadline spans the TLS handshake and the reading of the first request, because the
        // loop skips AwaitNextRequest, which sets a new one, for that request.
        Socket().expires_at(Clock::now() + std::chrono::milliseconds(Limits().requestTimeoutMs));
        if constexpr (kTls) {
            co_await stream_.async_handshake(asio::ssl::stream_base::server, Await(error));
            if (error) {
                Close();
                co_return;
            }
        }
        for (std::size_t served = 0;; ++served) {
            if (served > 0 && !co_await AwaitNextRequest()) break;
            // Served counts from zero: with a maximum of 3, the request at served 2 is the last
            // and its answer says close.
            const After after = co_await ServeRequest(served + 1 >= Limits().keepAliveMaxCount);
            if (after == After::Close) co_await Linger();
            if (after != After::Next) break;
        }
        Close();
    }

    // Waits out a hold-back, then for the next request's first byte up to
    // the idle timeout; false when the connection is to end.
    asio::awaitable<bool> AwaitNextRequest() {
        beast::error_code error;
        if (holdBack_) {
            holdBack_ = false;
            holdTimer_.expires_after(kHoldBack);
            co_await holdTimer_.async_wait(Await(error));
        }
        if (shared_.stopping) co_return false;
        // The previous read may have taken in the start of a pipelined request. Waiting on the
        // socket then could idle out with a request already in hand.
        if (buffer_.size() == 0) {
            Socket().expires_after(std::chrono::milliseconds(Limits().keepAliveTimeoutMs));
            // prepare throws when asked for more than the buffer's maximum, hence the smaller of
            // the two.
            const std::size_t room = std::min(kReadBytes, buffer_.max_size());
            const std::size_t read = co_await stream_.async_read_some(buffer_.prepare(room), Await(error));
            if (error) co_return false;
            buffer_.commit(read);
        }
        // Starts at the request's first byte and is not renewed between headers and body, so a
        // client cannot gain time by sending slowly.
        Socket().expires_after(std::chrono::milliseconds(Limits().requestTimeoutMs));
        co_return true;
    }

    // Ends the connection, because the unread rest of a refused request would otherwise be taken
    // for the start of the next one.
    asio::awaitable<After> Refuse(int status, const std::string& message) {
        shared_.handlers.log("(refused) " + std::to_string(status));
        co_return co_await Send(Refusal(status, message), true);
    }

    // The text is a local of the coroutine, so it outlives the suspended write. A stop begun
    // meanwhile turns Next into Close.
    asio::awaitable<After> Send(const HttpAnswer& answer, bool closes) {
        beast::error_code error;
        const std::string text = AnswerText(answer, closes);
        Socket().expires_after(std::chrono::milliseconds(Limits().writeTimeoutMs));
        co_await asio::async_write(stream_, asio::buffer(text), Await(error));
        if (error) co_return After::Drop;
        co_return closes || shared_.stopping ? After::Close : After::Next;
    }

    asio::awaitable<After> ServeRequest(bool lastRequest) {
        beast::error_code error;
        http::request_parser<http::string_body> parser;
        parser.header_limit(static_cast<std::uint32_t>(Limits().caps.bytes));
        // Each route's cap is set once the headers name the route; a declared length is held to it below.
        parser.body_limit(std::numeric_limits<std::uint64_t>::max());
        const std::size_t headerBytes = co_await http::async_read_header(stream_, buffer_, parser, Await(error));
        // Tested ahead of IsMessageFault, which would accept both codes and turn this 431 into a
        // 400.
        if (error == http::error::header_limit || error == http::error::buffer_overflow)
            co_return co_await Refuse(431, "The request's headers are too large");
        if (IsMessageFault(error)) co_return co_await Refuse(400, "The request is out of form");
        if (error) co_return After::Drop;

        const auto& header = parser.get();
        std::size_t lines = 0;
        bool longLine = false;
        HttpRequest request;
        request.headers.reserve(static_cast<std::size_t>(std::distance(header.begin(), header.end())));
        for (const auto& field : header) {
            ++lines;
            // The 4 stands for the colon, the space and the line's end: a name of 6 bytes with a
            // value of 8182 makes exactly 8192 and passes.
            longLine = longLine || field.name_string().size() + field.value().size() + 4 > kLongestLine;
            request.headers.emplace_back(field.name_string(), field.value());
        }
        if (headerBytes > Limits().caps.bytes || lines > Limits().caps.lines || longLine)
            co_return co_await Refuse(431, "The request's headers are too large");
        if (header.target().size() > kLongestLine) co_return co_await Refuse(414, "The request's target is too long");
        request.method = header.method_string();
        request.target = header.target();
        request.version = static_cast<int>(header.version());
        request.remoteAddress = address_;
        request.tls = kTls;
        if (const auto fault = FramingFault(request)) co_return co_await Refuse(400, *fault);

        const RouteTraits route = shared_.handlers.route(request.method, request.target);
        const std::size_t cap = route.bodyCap;
        const auto tooLarge = [cap] { return "The body is larger than " + std::to_string(cap) + " bytes"; };
        BodyReservation reservation(shared_.budget, address_);
        // With a cap of 10 MB and heldBodyBytes of 1 MB, a length of 512 KB passes freely, 5 MB
        // has to find room in the budget, and 11 MB is refused without asking it.
        if (const auto length = parser.content_length()) {
            if (*length > cap) co_return co_await Refuse(413, tooLarge());
            if (*length > Limits().heldBodyBytes && !reservation.GrowTo(*length))
                co_return co_await Refuse(503, kTooManyBodies);
        }
        parser.body_limit(cap);
        // A chunked body draws on the budget as its chunks' sizes arrive.
        std::uint64_t chunked = 0;
        bool pastBudget = false;
        auto onChunk = [&](std::uint64_t size, beast::string_view extensions, beast::error_code& fault) {
            // GrowTo is given the running total, not the chunk's size. With heldBodyBytes at 100,
            // two chunks of 60 leave the budget alone at first, then ask for 120.
            chunked += size;
            if (extensions.size() > kLongestChunkExtensions) {
                fault = http::error::bad_chunk_extension;
            } else if (chunked > Limits().heldBodyBytes && !reservation.GrowTo(chunked)) {
                // The error code just stops the parser and would read as a lost connection; this
                // flag is what earns the client a 503, so it is tested first after the read.
                pastBudget = true;
                fault = asio::error::no_buffer_space;
            }
        };
        // The parser keeps a reference to the callback, so it has to be a named local that lives
        // through the read below.
        parser.on_chunk_header(onChunk);
        if (!parser.is_done()) {
            // Sent after the checks of length and budget, so a client that waits for it does not
            // upload a declared body that is refused anyway.
            if (SameName(request.Header("Expect"), "100-continue")) {
                co_await asio::async_write(stream_, asio::buffer(kGoOn), Await(error));
                if (error) co_return After::Drop;
            }
            co_await http::async_read(stream_, buffer_, parser, Await(error));
            if (pastBudget) co_return co_await Refuse(503, kTooManyBodies);
            if (error == http::error::body_limit) co_return co_await Refuse(413, tooLarge());
            if (IsMessageFault(error)) co_return co_await Refuse(400, "A chunk of the body is out of form");
            if (error) co_return After::Drop;
        }
        request.body = std::move(parser.get().body());
        const bool keepAlive = header.keep_alive();

        busy_ = true;
        HttpAnswer answer;
        // Capturing by reference is sound on a worker too, as the suspended coroutine keeps both
        // locals in its frame. The catch turns a failure into an answer here, since an exception
        // thrown on a worker would not reach the coroutine.
        const auto give = [this, &request, &answer] {
            try {
                answer = shared_.handlers.answer(request);
            } catch (const std::exception& failure) {
                shared_.handlers.log(std::string("(frame) failed: ") + failure.what());
                answer = Refusal(500, "The service failed");
            }
        };
        // Two thread hops would cost such an answer more than giving it.
        if (route.inPlace) give();
        else co_await OnWorkers(shared_.workers, give);
        // Frees the body before the write, which a slow client can draw out.
        request.body = {};
        const After after = co_await Send(answer, answer.endConnection || !keepAlive || lastRequest);
        busy_ = false;
        holdBack_ = answer.holdBack;
        co_return after;
    }

    // Ends the connection after its last answer: lets the client read it
    // and close, dropping what more it sends, so the answer is not lost to a reset.
    asio::awaitable<void> Linger() {
        if (shared_.stopping) co_return;
        beast::error_code error;
        Socket().expires_after(kLinger);
        if constexpr (kTls) co_await stream_.async_shutdown(Await(error));
        // Closing just the sending side shows the client the end of the answer while its remaining
        // bytes can still be read.
        Socket().socket().shutdown(asio::ip::tcp::socket::shutdown_send, error);
        char sink[kReadBytes];
        // Reads below TLS, since what is dropped need not be decrypted. The deadline set above is
        // not renewed, so it bounds the shutdown and this loop together.
        for (std::size_t dropped = 0; dropped <= kLingerBytes && !shared_.stopping;) {
            dropped += co_await Socket().async_read_some(asio::buffer(sink), Await(error));
            if (error) break;
        }
    }

    Stream stream_;
    const std::string address_;
    ListenerShared& shared_;
    const std::function<void(Connection*)> ended_;
    // Holds at most a header block: what a header takes, and what a chunk's size line may.
    beast::flat_buffer buffer_;
    asio::steady_timer holdTimer_;
    // A request of it is being answered; a stop lets it end.
    bool busy_ = false;
    bool holdBack_ = false;
};

template <class Stream>
std::shared_ptr<Connection> Start(Stream stream, std::string address, ListenerShared& shared,
                                  std::function<void(Connection*)> ended) {
    auto session = std::make_shared<Session<Stream>>(std::move(stream), std::move(address), shared, std::move(ended));
    asio::co_spawn(session->Executor(), Session<Stream>::Serve(session), asio::detached);
    return session;
}

} // namespace

std::shared_ptr<Connection> StartConnection(asio::ip::tcp::socket socket, asio::ssl::context* tls, std::string address,
                                            ListenerShared& shared, std::function<void(Connection*)> ended) {
    // A null `tls` means a connection in clear. The choice is made once here and gives two forms
    // of Session, which the caller sees alike as a Connection.
    if (tls) return Start(Tls(Tcp(std::move(socket)), *tls), std::move(address), shared, std::move(ended));
    return Start(Tcp(std::move(socket)), std::move(address), shared, std::move(ended));
}

} // namespace xb::server
