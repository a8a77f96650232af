#pragma once
// What the rest of the game reads of the game-backend login: nobody is logged
// in until the backend client's login reports success.

#include <atomic>
#include <mutex>
#include <string>

namespace xb {

class GameBackendService {
public:
    static bool IsLoggedIn() { return loggedIn_.load(); }
    // Set by the login when the backend accepts the session, cleared on sign-out.
    static void SetLoggedIn(bool loggedIn) { loggedIn_.store(loggedIn); }

    // The gamer tag of the cached backend profile; empty before the first login.
    static std::string GetGamerTag() {
        std::lock_guard lock(tagMutex_);
        return gamerTag_;
    }
    static void SetGamerTag(std::string tag) {
        std::lock_guard lock(tagMutex_);
        gamerTag_ = std::move(tag);
    }

private:
    static inline std::atomic<bool> loggedIn_{false};
    static inline std::mutex tagMutex_;
    static inline std::string gamerTag_;
};

} // namespace xb
