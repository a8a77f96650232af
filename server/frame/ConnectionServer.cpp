#include "frame/ConnectionServer.h"

#include "frame/BodyBudget.h"
#include "frame/ConnectionSession.h"

#include <algorithm>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <chrono>
#include <sched.h>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <vector>

namespace xb::server {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;

// Threads that hold the connections, each with an I/O context of its own
// (one shared by several would have them queue on its lock): parsing and TLS
// are quick next to a handler, so a few carry thousands of connections.
constexpr int kMostIoThreads = 4;
// How long the accept loop rests when the system has no descriptor left.
constexpr auto kAcceptRest = std::chrono::milliseconds(50);

// Half the cores this process may run on, which its workers need too.
int IoThreads() {
    cpu_set_t cores;
    const int count = sched_getaffinity(0, sizeof(cores), &cores) == 0 ? CPU_COUNT(&cores) : 2;
    return std::clamp(count / 2, 1, kMostIoThreads);
}

std::unique_ptr<asio::ssl::context> MakeTls(const TlsFiles& files) {
    auto tls = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
    tls->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                     asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                     asio::ssl::context::no_tlsv1_1 | asio::ssl::context::no_compression);
    boost::system::error_code error;
    tls->use_certificate_chain_file(files.certificate.string(), error);
    if (!error) tls->use_private_key_file(files.key.string(), asio::ssl::context::pem, error);
    if (error)
        throw std::runtime_error("Cannot load the certificate " + files.certificate.string() + " and its key");
    return tls;
}

} // namespace

struct ConnectionServer::State {
    State(const ConnectionLimits& limits, const std::optional<TlsFiles>& files, ConnectionHandlers handlers)
        : limits(limits), handlers(std::move(handlers)), budget(limits.largeBodiesBytes, limits.largeBodiesPerAddress),
          workers(static_cast<std::size_t>(std::max(1, limits.workers))), tls(files ? MakeTls(*files) : nullptr),
          shared{this->limits, this->handlers, budget, workers, stopping} {
        for (int i = 0; i < IoThreads(); ++i) {
            contexts.push_back(std::make_unique<asio::io_context>(1));
            running.push_back(asio::make_work_guard(*contexts.back()));
        }
        acceptor = std::make_unique<tcp::acceptor>(*contexts.front());
    }

    asio::awaitable<void> Accept();
    // Counts the connection in; false when its address or the service holds all it may.
    bool Admit(const std::string& address);
    void Ended(Connection* connection, const std::string& address);

    const ConnectionLimits limits;
    const ConnectionHandlers handlers;
    BodyBudget budget;
    asio::thread_pool workers;
    const std::unique_ptr<asio::ssl::context> tls;
    std::vector<std::unique_ptr<asio::io_context>> contexts;
    // Keep the contexts running while they wait for connections, until a stop.
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> running;
    // On the first context; the connections go to each in turn.
    std::unique_ptr<tcp::acceptor> acceptor;
    std::size_t next = 0;
    std::atomic<bool> stopping{false};
    ListenerShared shared;

    std::mutex mutex;
    std::unordered_map<Connection*, std::weak_ptr<Connection>> connections;
    std::unordered_map<std::string, std::size_t> perAddress;
    std::size_t total = 0;
};

asio::awaitable<void> ConnectionServer::State::Accept() {
    for (;;) {
        boost::system::error_code error;
        auto& context = *contexts[next++ % contexts.size()];
        tcp::socket socket = co_await acceptor->async_accept(context, asio::redirect_error(asio::use_awaitable, error));
        if (stopping || !acceptor->is_open()) co_return;
        if (error) {
            asio::steady_timer rest(*contexts.front(), kAcceptRest);
            co_await rest.async_wait(asio::redirect_error(asio::use_awaitable, error));
            continue;
        }
        const tcp::endpoint peer = socket.remote_endpoint(error);
        if (error) continue;
        std::string address = peer.address().to_string();
        if (!Admit(address)) continue;
        socket.set_option(tcp::no_delay(true), error);
        // Held until it is listed, so that it cannot end before.
        const auto connection = StartConnection(std::move(socket), tls.get(), address, shared,
                                                [this, address](Connection* ended) { Ended(ended, address); });
        std::lock_guard lock(mutex);
        connections.emplace(connection.get(), connection);
    }
}

bool ConnectionServer::State::Admit(const std::string& address) {
    std::lock_guard lock(mutex);
    auto& fromAddress = perAddress[address];
    if (total >= limits.maxConnections || fromAddress >= limits.maxConnectionsPerAddress) {
        if (fromAddress == 0) perAddress.erase(address);
        return false;
    }
    ++fromAddress;
    ++total;
    return true;
}

void ConnectionServer::State::Ended(Connection* connection, const std::string& address) {
    std::lock_guard lock(mutex);
    connections.erase(connection);
    --total;
    if (--perAddress[address] == 0) perAddress.erase(address);
}

ConnectionServer::ConnectionServer(const ConnectionLimits& limits, const std::optional<TlsFiles>& tls,
                                   ConnectionHandlers handlers)
    : state_(std::make_unique<State>(limits, tls, std::move(handlers))) {}

ConnectionServer::~ConnectionServer() {
    Stop();
    state_->workers.join();
}

int ConnectionServer::Listen(const std::string& host, int port) {
    boost::system::error_code error;
    tcp::resolver resolver(*state_->contexts.front());
    const auto found = resolver.resolve(host, std::to_string(port), tcp::resolver::numeric_service, error);
    if (error || found.empty()) throw std::runtime_error("Cannot listen on " + host);
    auto& acceptor = *state_->acceptor;
    const tcp::endpoint at = found.begin()->endpoint();
    acceptor.open(at.protocol(), error);
    if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor.bind(at, error);
    // A burst of new connections must not wait out the clients' retries of their SYN, seconds each.
    if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error) throw std::runtime_error("Cannot listen on " + host + ":" + std::to_string(port));
    return acceptor.local_endpoint().port();
}

void ConnectionServer::Run() {
    asio::co_spawn(*state_->contexts.front(), state_->Accept(), asio::detached);
    std::vector<std::thread> threads;
    for (std::size_t i = 1; i < state_->contexts.size(); ++i)
        threads.emplace_back([context = state_->contexts[i].get()] { context->run(); });
    state_->contexts.front()->run();
    for (auto& thread : threads) thread.join();
}

void ConnectionServer::Stop() {
    if (state_->stopping.exchange(true)) return;
    asio::post(*state_->contexts.front(), [state = state_.get()] {
        boost::system::error_code error;
        state->acceptor->close(error);
    });
    // Outside the lock: a connection that goes with the last of these ends by taking it.
    std::vector<std::shared_ptr<Connection>> open;
    {
        std::lock_guard lock(state_->mutex);
        for (const auto& [raw, connection] : state_->connections)
            if (auto alive = connection.lock()) open.push_back(std::move(alive));
    }
    for (const auto& connection : open) connection->CloseIfIdle();
    // Each context ends once its last connection has.
    for (auto& guard : state_->running) guard.reset();
}

} // namespace xb::server
