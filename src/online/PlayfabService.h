#pragma once
// What the rest of the game reads of the game-backend login. No backend client
// is attached yet, so nobody is logged in until the login reports success.

#include <atomic>

namespace xb {

class PlayfabService {
public:
    static bool IsLoggedIn() { return loggedIn_.load(); }
    // Set by the login when the backend accepts the session, cleared on sign-out.
    static void SetLoggedIn(bool loggedIn) { loggedIn_.store(loggedIn); }

private:
    static inline std::atomic<bool> loggedIn_{false};
};

} // namespace xb
