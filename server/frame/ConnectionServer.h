#pragma once
// The library's server (plain or TLS) with our own loop over each connection:
// its requests are read through one ConnectionStream, so their headers are
// capped, and the connection ends after an answer that left input unread (a
// body a refusal could not drop, headers past a cap or never finished), the
// rest read and dropped for a moment so the answer reaches the client first.

#include "frame/ConnectionStream.h"

#include <atomic>
#include <functional>
#include <httplib.h>
#include <type_traits>
#include <utility>

namespace xb::server {

// For the handlers of the request this thread answers: ends its connection
// once the answer is written, and says so in the answer.
void EndConnectionAfterAnswer(httplib::Response& response);
// Whether that request's headers went past a cap.
bool HeadersOverCap();

struct ConnectionSettings {
    HeaderCaps caps;
    std::size_t keepAliveMaxCount = 0;
    int keepAliveTimeoutMs = 0;
    int readTimeoutMs = 0;
    int writeTimeoutMs = 0;
    // The listener, INVALID_SOCKET once the server stops.
    const std::atomic<socket_t>* listener = nullptr;
};

// The library's own request step: reads one request from the stream and writes its answer.
using RequestStep = std::function<bool(httplib::Stream& stream, bool lastRequest, bool& clientCloses,
                                       const std::function<void(httplib::Request&)>& setup)>;

// Serves the connection's requests and closes its socket; `tls` is null for plain TCP.
bool ServeConnection(socket_t socket, SSL_CTX* tls, const ConnectionSettings& settings, const RequestStep& step);

template <class Base> class ConnectionServer final : public Base {
public:
    template <class... Arguments>
    explicit ConnectionServer(HeaderCaps caps, Arguments&&... arguments)
        : Base(std::forward<Arguments>(arguments)...), caps_(caps) {}

private:
    bool process_and_close_socket(socket_t socket) override {
        SSL_CTX* tls = nullptr;
        if constexpr (std::is_same_v<Base, httplib::SSLServer>) tls = this->ssl_context();
        const ConnectionSettings settings{caps_,
                                          this->keep_alive_max_count_,
                                          Milliseconds(this->keep_alive_timeout_sec_, 0),
                                          Milliseconds(this->read_timeout_sec_, this->read_timeout_usec_),
                                          Milliseconds(this->write_timeout_sec_, this->write_timeout_usec_),
                                          &this->svr_sock_};
        return ServeConnection(socket, tls, settings,
                               [this](httplib::Stream& stream, bool lastRequest, bool& clientCloses,
                                      const std::function<void(httplib::Request&)>& setup) {
                                   return this->process_request(stream, lastRequest, clientCloses, setup);
                               });
    }

    static int Milliseconds(time_t seconds, time_t microseconds) {
        return static_cast<int>(seconds * 1000 + microseconds / 1000);
    }

    const HeaderCaps caps_;
};

} // namespace xb::server
