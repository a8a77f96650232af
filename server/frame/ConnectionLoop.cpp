/*
 * One thread runs epoll over the connections and alone touches the connection map, while workers
 * take the TLS handshake steps and the answers. A socket comes in through adopted_, its connection
 * goes to a worker through queued_ and comes back through returned_, with `after` telling the loop
 * what to do next. Whichever side holds a connection uses its fields without a lock; mutex_ guards
 * the three queues and workersEnd_. An eventfd wakes the loop for new sockets and returned
 * connections. A stop ends the loop first and the workers after it.
 */
#include "frame/ConnectionLoop.h"

#include "frame/SocketAddress.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace xb::server {
namespace {

// How often the loop looks for connections past their deadlines.
constexpr int kTickMs = 50;
// Ready sockets past this number are reported by the next epoll_wait, since the watches are
// level-triggered.
constexpr int kEventsAtOnce = 256;
// Long enough for a client to read the last answer and close; one that keeps
// sending past the bytes is cut off.
constexpr auto kLinger = std::chrono::seconds(2);
// Checked after each read is added, so a client can pass it by at most one read buffer.
constexpr std::size_t kLingerBytes = 1024 * 1024;
// What a held-back connection waits before its next request is read.
constexpr auto kHoldBack = std::chrono::milliseconds(250);

// Lives on the worker's stack for one request; the free functions below reach it through the
// thread's pointer, and Answer reads the flags once the step is done.
struct Answering {
    const ConnectionStream& stream;
    bool endConnection = false;
    bool holdBack = false;
};

// A worker answers each request on its own thread.
thread_local Answering* tAnswering = nullptr;

} // namespace

// The header is set on any thread, but the connection itself ends only when called on the worker
// while it answers.
void EndConnectionAfterAnswer(httplib::Response& response) {
    response.set_header("Connection", "close");
    if (tAnswering) tAnswering->endConnection = true;
}

bool HeadersOverCap() {
    return tAnswering && tAnswering->stream.HeadersOverCap();
}

BodyRefusal HeldBodyRefusal() {
    return tAnswering ? tAnswering->stream.Refusal() : BodyRefusal{};
}

void HoldNextRequestBack() {
    if (tAnswering) tAnswering->holdBack = true;
}

// Belongs to the loop thread except while Busy, when the worker that took it has it alone. The
// passing through the queues under mutex_ makes each side see the other's writes.
struct ConnectionLoop::Connection {
    // A held-back connection is not watched until its deadline.
    enum class State { Handshake, Waiting, Busy, Lingering, HeldBack };
    // What the worker left for the loop to do.
    enum class After { Keep, Close, Linger, Drop };

    socket_t socket = INVALID_SOCKET;
    SSL* ssl = nullptr;
    std::string address;
    std::unique_ptr<ConnectionStream> stream;
    State state = State::Waiting;
    After after = After::Keep;
    // When the loop gives up on it: the idle timeout, the request's or the linger's end.
    Clock::time_point deadline;
    // A request's first bytes are held, to be read whole by this.
    bool requestStarted = false;
    Clock::time_point requestDeadline;
    // Counted down by the worker before each answer; the one that brings it to zero is the last.
    std::size_t requestsLeft = 0;
    std::size_t lingered = 0;
    // The worker takes a step of the TLS handshake, not a request.
    bool handshakeStep = false;
    // The last answer asked for its next request to wait.
    bool holdBack = false;
};

ConnectionLoop::ConnectionLoop(const ConnectionLimits& limits, SSL_CTX* tls, RequestStep step)
    : limits_(limits), budget_(limits.largeBodiesBytes, limits.largeBodiesPerAddress), tls_(tls), step_(std::move(step)),
      epoll_(::epoll_create1(EPOLL_CLOEXEC)),
      wake_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (epoll_ < 0 || wake_ < 0) throw std::runtime_error("Cannot make the connection loop");
    epoll_event event{};
    event.events = EPOLLIN;
    // A null pointer marks the eventfd's events; those of sockets carry their Connection.
    event.data.ptr = nullptr;
    ::epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &event);
    // The threads start last, when every member they use has been made.
    loop_ = std::thread([this] { Run(); });
    for (int i = 0; i < limits_.workers; ++i) workers_.emplace_back([this] { Work(); });
}

ConnectionLoop::~ConnectionLoop() {
    Stop();
    ::close(wake_);
    ::close(epoll_);
}

void ConnectionLoop::Adopt(socket_t socket) {
    {
        std::lock_guard lock(mutex_);
        adopted_.push_back(socket);
    }
    Wake();
}

void ConnectionLoop::Stop() {
    stopping_ = true;
    Wake();
    // The loop must end before the workers are told to: it waits until the map is empty, and busy
    // connections only come back if workers still run. The joinable checks let the destructor call
    // Stop again after an explicit one.
    if (loop_.joinable()) loop_.join();
    {
        std::lock_guard lock(mutex_);
        workersEnd_ = true;
    }
    ready_.notify_all();
    for (auto& worker : workers_)
        if (worker.joinable()) worker.join();
}

void ConnectionLoop::Wake() {
    // An eventfd adds up what is written, so several wakes may be read as one. Nothing is lost by
    // that, because the loop takes all that is in the queues each round.
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(wake_, &one, sizeof(one));
}

void ConnectionLoop::Run() {
    epoll_event events[kEventsAtOnce];
    for (;;) {
        // A failed wait, such as one cut short by a signal, gives -1: no event is served, but the
        // queues and deadlines are still looked at.
        const int count = ::epoll_wait(epoll_, events, kEventsAtOnce, kTickMs);
        for (int i = 0; i < count; ++i) {
            if (!events[i].data.ptr) {
                std::uint64_t drained = 0;
                [[maybe_unused]] const auto read = ::read(wake_, &drained, sizeof(drained));
                continue;
            }
            // Serving may destroy this connection but no other, and a socket has at most one event
            // in a batch, so the later pointers stay good.
            Serve(*static_cast<Connection*>(events[i].data.ptr));
        }
        TakeAdopted();
        TakeReturned();
        // While stopping, the latest possible time makes every deadline count as past, so all
        // connections but the busy ones close now.
        CloseExpired(stopping_ ? Clock::time_point::max() : Clock::now());
        // Busy connections stay in the map until they are returned and closed, so an empty map
        // means no worker still holds one.
        if (stopping_ && connections_.empty()) {
            std::lock_guard lock(mutex_);
            if (adopted_.empty() && returned_.empty()) return;
        }
    }
}

void ConnectionLoop::TakeAdopted() {
    std::vector<socket_t> adopted;
    {
        std::lock_guard lock(mutex_);
        adopted.swap(adopted_);
    }
    for (const socket_t socket : adopted) {
        std::string address = SocketAddress(socket, true).first;
        // Refused sockets are closed without an answer, before anything is counted for them.
        if (stopping_ || connections_.size() >= limits_.maxConnections ||
            perAddress_[address] >= limits_.maxConnectionsPerAddress) {
            ::close(socket);
            continue;
        }
        ::fcntl(socket, F_SETFL, ::fcntl(socket, F_GETFL) | O_NONBLOCK);
        const int noDelay = 1;
        ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof(noDelay));
        auto connection = std::make_unique<Connection>();
        connection->socket = socket;
        connection->address = address;
        connection->requestsLeft = limits_.keepAliveMaxCount;
        // A new connection has the time of a whole request to send its first one.
        connection->deadline = Clock::now() + std::chrono::milliseconds(limits_.requestTimeoutMs);
        if (tls_) {
            connection->ssl = SSL_new(tls_);
            if (!connection->ssl || SSL_set_fd(connection->ssl, socket) != 1) {
                // SSL_free takes null, and SSL_set_fd leaves the socket to its caller, so the
                // socket is closed separately.
                SSL_free(connection->ssl);
                ::close(socket);
                continue;
            }
            SSL_set_accept_state(connection->ssl);
            connection->state = Connection::State::Handshake;
        }
        connection->stream = std::make_unique<ConnectionStream>(socket, connection->ssl, limits_.caps, limits_.bodies,
                                                                budget_, address, limits_.writeTimeoutMs);
        // Counted only once nothing above can turn the connection away; Close takes it off again.
        ++perAddress_[address];
        // The object stays where it is when its pointer moves into the map, so epoll can keep its
        // address.
        Connection& added = *connection;
        connections_.emplace(socket, std::move(connection));
        Watch(added);
    }
}

void ConnectionLoop::TakeReturned() {
    std::vector<Connection*> returned;
    {
        std::lock_guard lock(mutex_);
        // Swapped out so that the lock is free below: resuming a connection can hand it over
        // again, which takes the same mutex.
        returned.swap(returned_);
    }
    for (Connection* connection : returned) {
        switch (connection->after) {
        case Connection::After::Drop: Close(*connection, false); break;
        case Connection::After::Close: Close(*connection, true); break;
        case Connection::After::Linger: Linger(*connection); break;
        case Connection::After::Keep:
            if (stopping_) {
                // No TLS goodbye after a handshake step, since the handshake may not be finished.
                Close(*connection, !connection->handshakeStep);
                break;
            }
            // An unfinished handshake keeps the deadline set at adoption, so a client cannot
            // stretch it by sending in small pieces.
            if (connection->handshakeStep && !SSL_is_init_finished(connection->ssl)) {
                connection->state = Connection::State::Handshake;
                Watch(*connection);
                break;
            }
            if (connection->holdBack) {
                connection->holdBack = false;
                // Left out of epoll, so bytes arriving now wake nobody. CloseExpired resumes it at
                // the first round after 250 ms.
                connection->state = Connection::State::HeldBack;
                connection->deadline = Clock::now() + kHoldBack;
                break;
            }
            Resume(*connection);
            break;
        }
    }
}

void ConnectionLoop::Resume(Connection& connection) {
    connection.state = Connection::State::Waiting;
    // A next request already begun keeps its own deadline, so time spent held back counts against
    // it; otherwise the idle timeout starts now.
    connection.deadline = connection.requestStarted
                              ? connection.requestDeadline
                              : Clock::now() + std::chrono::milliseconds(limits_.keepAliveTimeoutMs);
    Watch(connection);
    // TLS may hold bytes the socket no longer signals.
    Serve(connection);
}

void ConnectionLoop::Watch(Connection& connection) {
    epoll_event event{};
    event.events = EPOLLIN | EPOLLRDHUP;
    event.data.ptr = &connection;
    ::epoll_ctl(epoll_, EPOLL_CTL_ADD, connection.socket, &event);
}

void ConnectionLoop::Serve(Connection& connection) {
    using State = Connection::State;
    // A handshake's steps cost the most CPU of all a connection does: the workers take them.
    if (connection.state == State::Handshake) {
        // The worker only tries one step; if more bytes are needed, the connection comes back here
        // to be watched again.
        HandOver(connection, true);
        return;
    }
    if (connection.state == State::Lingering) {
        char dropped[4096];
        for (;;) {
            // Reads the socket directly even under TLS, as the bytes are dropped and need no
            // decrypting.
            const ssize_t received = ::recv(connection.socket, dropped, sizeof(dropped), MSG_DONTWAIT);
            if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
            if (received < 0 && errno == EINTR) continue;
            connection.lingered += received > 0 ? static_cast<std::size_t>(received) : 0;
            if (received <= 0 || connection.lingered > kLingerBytes) {
                Close(connection, false);
                return;
            }
        }
    }
    // An event finds nothing to do for a connection in any other state.
    if (connection.state != State::Waiting) return;
    // What is left past what the stream wanted stays in the socket, which signals it again.
    const auto filled = connection.stream->Fill(connection.stream->Wanted());
    if (filled == ConnectionStream::Filled::Ended) {
        Close(connection, false);
        return;
    }
    // Set only at the first bytes of a request; later ones do not move the deadline, so a slow
    // trickle still runs out of time.
    if (filled == ConnectionStream::Filled::Some && !connection.requestStarted) {
        connection.requestStarted = true;
        connection.requestDeadline = Clock::now() + std::chrono::milliseconds(limits_.requestTimeoutMs);
        connection.deadline = connection.requestDeadline;
    }
    if (connection.stream->RequestHeld()) HandOver(connection, false);
}

void ConnectionLoop::HandOver(Connection& connection, bool handshakeStep) {
    ::epoll_ctl(epoll_, EPOLL_CTL_DEL, connection.socket, nullptr);
    // Busy keeps CloseExpired away, and with the socket out of epoll no event can reach the
    // connection while the worker has it. It must be marked before it is queued, as a worker may
    // take it at once.
    connection.state = Connection::State::Busy;
    connection.handshakeStep = handshakeStep;
    {
        std::lock_guard lock(mutex_);
        queued_.push_back(&connection);
    }
    ready_.notify_one();
}

// Destroys the connection, so callers must not use it afterwards. Busy and HeldBack ones are not
// in epoll and need no removal. A lingering one has had its TLS goodbye from Linger already.
void ConnectionLoop::Close(Connection& connection, bool politely) {
    if (connection.state != Connection::State::Busy && connection.state != Connection::State::HeldBack)
        ::epoll_ctl(epoll_, EPOLL_CTL_DEL, connection.socket, nullptr);
    if (connection.ssl) {
        if (politely && connection.state != Connection::State::Lingering) {
            ClearTlsErrors();
            SSL_shutdown(connection.ssl);
        }
        SSL_free(connection.ssl);
    }
    ::shutdown(connection.socket, SHUT_RDWR);
    ::close(connection.socket);
    if (--perAddress_[connection.address] == 0) perAddress_.erase(connection.address);
    // The system may give the closed number to a new socket at once, but that one enters the map
    // only through TakeAdopted on this same thread, after this line.
    connections_.erase(connection.socket);
}

// A socket closed with the client's bytes unread resets the connection, and
// the client can lose the answer before it has read it: the rest is read and
// dropped for a moment first.
void ConnectionLoop::Linger(Connection& connection) {
    if (connection.ssl) {
        ClearTlsErrors();
        SSL_shutdown(connection.ssl);
    }
    ::shutdown(connection.socket, SHUT_WR);
    // The connection comes from a worker and is in no epoll set, so it is watched anew, now for
    // bytes to drop.
    connection.state = Connection::State::Lingering;
    connection.deadline = Clock::now() + kLinger;
    Watch(connection);
}

void ConnectionLoop::CloseExpired(Clock::time_point now) {
    // Collected first, because closing erases from the map and would upset the walk through it.
    std::vector<Connection*> expired;
    for (auto& [socket, connection] : connections_)
        if (connection->state != Connection::State::Busy && connection->deadline <= now)
            expired.push_back(connection.get());
    for (Connection* connection : expired) {
        // A stop closes a held-back connection with the idle ones.
        if (connection->state == Connection::State::HeldBack && !stopping_) Resume(*connection);
        else Close(*connection, connection->state == Connection::State::Waiting ||
                                    connection->state == Connection::State::HeldBack);
    }
}

void ConnectionLoop::Work() {
    for (;;) {
        Connection* connection = nullptr;
        {
            std::unique_lock lock(mutex_);
            ready_.wait(lock, [this] { return workersEnd_ || !queued_.empty(); });
            // Even when told to end, a worker leaves only once the queue is empty.
            if (queued_.empty()) return;
            connection = queued_.front();
            queued_.pop_front();
        }
        if (connection->handshakeStep) Handshake(*connection);
        else Answer(*connection);
        // A handler's own TLS client (the maker's to the backend) finds no error of ours either.
        ClearTlsErrors();
        {
            std::lock_guard lock(mutex_);
            // From here the loop may destroy the connection at any moment, so the worker must not
            // touch it again.
            returned_.push_back(connection);
        }
        Wake();
    }
}

void ConnectionLoop::Handshake(Connection& connection) {
    ClearTlsErrors();
    // Does not block, as the socket is non-blocking: wanting more bytes is no failure and keeps
    // the connection. SSL_get_error also looks at the thread's error queue, so errors left by
    // another connection could be taken for this one's.
    const int accepted = SSL_accept(connection.ssl);
    const int error = accepted == 1 ? SSL_ERROR_NONE : SSL_get_error(connection.ssl, accepted);
    const bool goesOn = error == SSL_ERROR_NONE || error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE;
    connection.after = goesOn ? Connection::After::Keep : Connection::After::Drop;
}

void ConnectionLoop::Answer(Connection& connection) {
    SSL* const ssl = connection.ssl;
    const std::function<void(httplib::Request&)> setup = [ssl](httplib::Request& request) { request.ssl = ssl; };
    const auto requestTime = std::chrono::milliseconds(limits_.requestTimeoutMs);
    using After = Connection::After;
    // Requests that are already held whole are answered one after another by the same worker,
    // without going back through the loop.
    do {
        connection.stream->StartRequest(connection.requestDeadline);
        Answering answering{*connection.stream};
        tAnswering = &answering;
        bool clientCloses = false;
        --connection.requestsLeft;
        // With a maximum of 100, the hundredth request brings the count to 0 and is the last; a
        // stop makes the current one the last too.
        const bool last = connection.requestsLeft == 0 || stopping_;
        const bool stepped = step_(*connection.stream, last, clientCloses, setup);
        // Flush comes first so that it runs even when the step failed.
        const bool served = connection.stream->Flush() && stepped;
        connection.stream->EndRequest();
        tAnswering = nullptr;
        const bool inputLeft = served && (answering.endConnection || !connection.stream->HeadersRead());
        // The first that applies wins: a failed step or write drops the connection, unread input
        // or a handler's wish to end it lingers, the client's close or the last request closes,
        // and only then is it kept.
        connection.after = !served ? After::Drop : inputLeft ? After::Linger : (clientCloses || last) ? After::Close
                                                                                                     : After::Keep;
        connection.holdBack = answering.holdBack;
        // Bytes sent after the request begin the next one.
        connection.requestStarted = connection.stream->Holds();
        // Counted from the end of this answer, so the time it took is not charged to a request
        // that was waiting behind it.
        connection.requestDeadline = Clock::now() + requestTime;
    } while (connection.after == After::Keep && !connection.holdBack &&
             connection.stream->RequestHeld());
}

} // namespace xb::server
