/*
 * Asks the kernel for one end of a socket and turns the answer into numeric text and a port
 * number.
 */
#include "frame/SocketAddress.h"

#include <cstdlib>
#include <netdb.h>
#include <sys/socket.h>

namespace xb::server {

std::pair<std::string, int> SocketAddress(int socket, bool peer) {
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    auto* name = reinterpret_cast<sockaddr*>(&address);
    char host[NI_MAXHOST];
    char service[NI_MAXSERV];
    // The numeric flags keep getnameinfo from querying DNS; either call failing gives the empty
    // pair.
    if ((peer ? ::getpeername(socket, name, &length) : ::getsockname(socket, name, &length)) != 0 ||
        ::getnameinfo(name, length, host, sizeof(host), service, sizeof(service), NI_NUMERICHOST | NI_NUMERICSERV) != 0)
        return {};
    return {host, std::atoi(service)};
}

} // namespace xb::server
