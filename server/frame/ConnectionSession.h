#pragma once
// One connection of a listener, served by a coroutine on its I/O thread:
// each request read whole (headers under the caps, the body within its
// route's cap and the budget of large bodies, framing held to HTTP/1.1)
// before a worker answers it, and refused by the frame itself otherwise.

#include "frame/BodyBudget.h"
#include "frame/ConnectionServer.h"

// Asio's coroutines use std::exchange without including its header.
#include <utility>

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/thread_pool.hpp>
#include <functional>
#include <memory>
#include <string>

namespace xb::server {

// What the connections of one listener share; it outlives them.
struct ListenerShared {
    const ConnectionLimits& limits;
    const ConnectionHandlers& handlers;
    BodyBudget& budget;
    boost::asio::thread_pool& workers;
    const std::atomic<bool>& stopping;
};

class Connection {
public:
    virtual ~Connection() = default;
    // Closes the connection, from any thread, unless a request of it is being answered.
    virtual void CloseIfIdle() = 0;
};

// Serves `socket`, whose executor runs on one thread, in clear or over
// `tls`; `ended` is called once the connection is closed.
std::shared_ptr<Connection> StartConnection(boost::asio::ip::tcp::socket socket, boost::asio::ssl::context* tls,
                                            std::string address, ListenerShared& shared,
                                            std::function<void(Connection*)> ended);

} // namespace xb::server
