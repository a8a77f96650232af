// bare_hello: the connection library alone, answering "hello" over HTTPS
// with keep-alive on a few I/O threads as the services' frame holds its
// connections, with no routes, caps, deadlines or workers: the measure the
// services' own "GET /health" is set beside.
//
//   bare_hello --cert-file FILE --key-file FILE

// Asio's coroutines use std::exchange without including its header.
#include <utility>

#include <algorithm>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/read.hpp>
#include <cstdio>
#include <memory>
#include <sched.h>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;
using Tls = asio::ssl::stream<beast::tcp_stream>;

const std::string kHello =
    "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 15\r\nConnection: keep-alive\r\n\r\n"
    "{\"status\":\"ok\"}";

asio::awaitable<void> Serve(Tls stream) {
    boost::system::error_code error;
    auto awaiting = asio::redirect_error(asio::use_awaitable, error);
    co_await stream.async_handshake(asio::ssl::stream_base::server, awaiting);
    beast::flat_buffer buffer;
    while (!error) {
        http::request_parser<http::empty_body> parser;
        co_await http::async_read(stream, buffer, parser, awaiting);
        if (!error) co_await asio::async_write(stream, asio::buffer(kHello), awaiting);
    }
}

asio::awaitable<void> Accept(tcp::acceptor& acceptor, std::vector<std::unique_ptr<asio::io_context>>& contexts,
                             asio::ssl::context& tls) {
    for (std::size_t next = 0;; ++next) {
        boost::system::error_code error;
        auto& context = *contexts[next % contexts.size()];
        tcp::socket socket = co_await acceptor.async_accept(context, asio::redirect_error(asio::use_awaitable, error));
        if (error) continue;
        socket.set_option(tcp::no_delay(true), error);
        asio::co_spawn(context, Serve(Tls(beast::tcp_stream(std::move(socket)), tls)), asio::detached);
    }
}

} // namespace

int main(int argc, char** argv) {
    std::string certificate;
    std::string key;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--cert-file") certificate = argv[i + 1];
        else if (name == "--key-file") key = argv[i + 1];
    }
    if (certificate.empty() || key.empty()) {
        std::fputs("usage: bare_hello --cert-file FILE --key-file FILE\n", stderr);
        return 2;
    }
    asio::ssl::context tls(asio::ssl::context::tls_server);
    tls.use_certificate_chain_file(certificate);
    tls.use_private_key_file(key, asio::ssl::context::pem);

    // As many I/O threads as the services' frame takes on these cores.
    cpu_set_t cores;
    const int count = sched_getaffinity(0, sizeof(cores), &cores) == 0 ? CPU_COUNT(&cores) : 2;
    std::vector<std::unique_ptr<asio::io_context>> contexts;
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> running;
    for (int i = 0; i < std::clamp(count / 2, 1, 4); ++i) {
        contexts.push_back(std::make_unique<asio::io_context>(1));
        running.push_back(asio::make_work_guard(*contexts.back()));
    }
    tcp::acceptor acceptor(*contexts.front(), {asio::ip::make_address("127.0.0.1"), 0});
    std::printf("listening on https://127.0.0.1:%d\n", acceptor.local_endpoint().port());
    std::fflush(stdout);
    asio::co_spawn(*contexts.front(), Accept(acceptor, contexts, tls), asio::detached);
    std::vector<std::thread> threads;
    for (std::size_t i = 1; i < contexts.size(); ++i) threads.emplace_back([&context = *contexts[i]] { context.run(); });
    contexts.front()->run();
    for (auto& thread : threads) thread.join();
}
