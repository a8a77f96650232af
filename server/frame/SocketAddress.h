#pragma once
// The numeric host and port at either end of a connected socket.

#include <string>
#include <utility>

namespace xb::server {

// {"", 0} when the socket has no such end.
std::pair<std::string, int> SocketAddress(int socket, bool peer);

} // namespace xb::server
