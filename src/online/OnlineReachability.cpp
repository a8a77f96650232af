#include "online/OnlineReachability.h"

#include "online/HttpTransport.h"

#include <mutex>
#include <set>

namespace xb {
namespace {

struct ReachabilityState {
    std::mutex mutex;
    std::set<std::string> unreachable;
    std::uint64_t generation = 0;
};

ReachabilityState& SharedReachability() {
    static ReachabilityState state;
    return state;
}

} // namespace

void OnlineReachability::MarkAnswered(const std::string& origin) {
    auto& state = SharedReachability();
    std::lock_guard lock(state.mutex);
    const bool wasOffline = !state.unreachable.empty();
    state.unreachable.erase(origin);
    if (wasOffline && state.unreachable.empty()) ++state.generation;
}

void OnlineReachability::MarkUnreachable(const std::string& origin) {
    auto& state = SharedReachability();
    std::lock_guard lock(state.mutex);
    const bool wasOffline = !state.unreachable.empty();
    state.unreachable.insert(origin);
    if (!wasOffline) ++state.generation;
}

bool OnlineReachability::IsOffline() {
    auto& state = SharedReachability();
    std::lock_guard lock(state.mutex);
    return !state.unreachable.empty();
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
    if (!state.unreachable.empty()) ++state.generation;
    state.unreachable.clear();
}

} // namespace xb
