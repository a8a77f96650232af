/*
 * Keeps one set of origins that gave no answer, with a counter that moves when the set changes.
 * Every access goes through one mutex; Probe alone works on a copy, because it sends requests.
 */
#include "online/OnlineReachability.h"

#include "online/HttpTransport.h"

#include <mutex>
#include <set>
#include <string_view>

namespace xb {
namespace {

struct ReachabilityState {
    std::mutex mutex;
    std::set<std::string> unreachable;
    std::uint64_t generation = 0;
};

ReachabilityState& SharedReachability() {
    // Built on first use, which C++ makes thread-safe for a local static.
    static ReachabilityState state;
    return state;
}

} // namespace

void OnlineReachability::MarkAnswered(const std::string& origin) {
    auto& state = SharedReachability();
    std::lock_guard lock(state.mutex);
    // erase returns how many it removed, so a repeated answer from a reachable service leaves the
    // counter alone.
    if (state.unreachable.erase(origin) > 0) ++state.generation;
}

void OnlineReachability::MarkUnreachable(const std::string& origin) {
    auto& state = SharedReachability();
    std::lock_guard lock(state.mutex);
    if (state.unreachable.insert(origin).second) ++state.generation;
}

bool OnlineReachability::IsOffline() {
    auto& state = SharedReachability();
    std::lock_guard lock(state.mutex);
    return !state.unreachable.empty();
}

bool OnlineReachability::IsUnreachable(const std::string& url) {
    auto& state = SharedReachability();
    std::lock_guard lock(state.mutex);
    for (const std::string& origin : state.unreachable) {
        if (!url.starts_with(origin)) continue;
        // "https://host:80" is not the origin of "https://host:8080".
        if (url.size() == origin.size() || std::string_view("/?#").find(url[origin.size()]) != std::string_view::npos)
            return true;
    }
    return false;
}

std::uint64_t OnlineReachability::Generation() {
    auto& state = SharedReachability();
    std::lock_guard lock(state.mutex);
    return state.generation;
}

void OnlineReachability::Probe() {
    std::set<std::string> origins;
    {
        auto& state = SharedReachability();
        std::lock_guard lock(state.mutex);
        // The lock must end before sending: the transport marks its results here, and locking a
        // std::mutex twice on one thread is undefined.
        origins = state.unreachable;
    }
    for (const auto& origin : origins) {
        HttpRequest health;
        health.url = origin + "/health";
        health.maxReplyBytes = 4096;
        try {
            HttpTransport::Send(health);
        } catch (const HttpError&) {
            // Still away, or answering with an error: the transport has marked which.
        }
    }
}

void OnlineReachability::Reset() {
    auto& state = SharedReachability();
    std::lock_guard lock(state.mutex);
    // Must come before the clear, which would hide whether anything changed.
    if (!state.unreachable.empty()) ++state.generation;
    state.unreachable.clear();
}

} // namespace xb
