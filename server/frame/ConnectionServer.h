#pragma once
// The library's server (plain or TLS) with our own loop over its connections:
// the library accepts them and answers each request, a ConnectionLoop holds
// them and reads each request whole before a worker answers it.

#include "frame/ConnectionLoop.h"

#include <httplib.h>
#include <memory>
#include <sys/socket.h>
#include <type_traits>
#include <utility>

namespace xb::server {

template <class Base> class ConnectionServer final : public Base {
public:
    template <class... Arguments>
    explicit ConnectionServer(const ConnectionLimits& limits, Arguments&&... arguments)
        : Base(std::forward<Arguments>(arguments)...), limits_(limits) {
        // The library's accept loop hands each socket over at once, and its
        // end stops the loop.
        this->new_task_queue = [this] { return new LoopQueue(StartLoop()); };
    }

private:
    class LoopQueue final : public httplib::TaskQueue {
    public:
        explicit LoopQueue(ConnectionLoop& loop) : loop_(loop) {}
        void enqueue(std::function<void()> task) override { task(); }
        void shutdown() override { loop_.Stop(); }

    private:
        ConnectionLoop& loop_;
    };

    ConnectionLoop& StartLoop() {
        // The library listens with a backlog of 5: a burst of new connections
        // would wait out the client's retries of its SYN, seconds each.
        ::listen(this->svr_sock_, SOMAXCONN);
        SSL_CTX* tls = nullptr;
        if constexpr (std::is_same_v<Base, httplib::SSLServer>) tls = this->ssl_context();
        ConnectionLimits limits = limits_;
        limits.keepAliveMaxCount = this->keep_alive_max_count_;
        limits.keepAliveTimeoutMs = static_cast<int>(this->keep_alive_timeout_sec_ * 1000);
        limits.writeTimeoutMs =
            static_cast<int>(this->write_timeout_sec_ * 1000 + this->write_timeout_usec_ / 1000);
        loop_ = std::make_unique<ConnectionLoop>(
            limits, tls,
            [this](httplib::Stream& stream, bool lastRequest, bool& clientCloses,
                   const std::function<void(httplib::Request&)>& setup) {
                return this->process_request(stream, lastRequest, clientCloses, setup);
            });
        return *loop_;
    }

    bool process_and_close_socket(socket_t socket) override {
        loop_->Adopt(socket);
        return true;
    }

    const ConnectionLimits limits_;
    std::unique_ptr<ConnectionLoop> loop_;
};

} // namespace xb::server
