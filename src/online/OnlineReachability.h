#pragma once
// Whether the online services can be reached, as every request last found
// them: one state the whole online side shares. A service that gave no
// answer makes the game offline until it answers again; any answer, an error
// status among them, counts as reached. Safe from any thread.

#include <cstdint>
#include <string>

namespace xb {

class OnlineReachability {
public:
    // `origin` is the service's "scheme://host:port".
    static void MarkAnswered(const std::string& origin);
    static void MarkUnreachable(const std::string& origin);
    // True while a service that was asked last gave no answer.
    static bool IsOffline();
    // True while the service at `url` (its origin, or an address under it)
    // gave no answer when it was asked last.
    static bool IsUnreachable(const std::string& url);
    // Moves on at every change of which services are unreachable, so a
    // screen redraws only then.
    static std::uint64_t Generation();
    // Asks each service found unreachable for its health, on the calling
    // thread; an answer makes it reachable again.
    static void Probe();
    // Forgets every service, for the tests and a restart of the online side.
    static void Reset();
};

} // namespace xb
