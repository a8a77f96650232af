#pragma once
// Player events for the game backend. No backend client is attached in this
// build: the client (or a test) installs a sink that takes each event sent
// while the user is logged in. Nothing waits for an answer.

#include "online/GameBackendService.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace xb {

class GameBackendEvents {
public:
    using Params = std::map<std::string, std::string>;
    using Sink = std::function<void(const std::string& name, const Params& params)>;

    static void SetSink(Sink sink) {
        std::lock_guard lock(mutex_);
        sink_ = std::move(sink);
    }

    // Dropped unless logged in.
    static void SendEvent(const std::string& name, const Params& params) {
        if (!GameBackendService::IsLoggedIn()) return;
        Sink sink;
        {
            std::lock_guard lock(mutex_);
            sink = sink_;
        }
        if (sink) sink(name, params);
    }

private:
    static inline std::mutex mutex_;
    static inline Sink sink_;
};

} // namespace xb
