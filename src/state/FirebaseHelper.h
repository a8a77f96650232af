#pragma once
// Registers the device for the online mode's push messages: the device listens
// to the topic "MP" while the player keeps those notifications on, and its
// push token goes to the game backend. "PREFS_PUSH" in the global folder
// remembers the registration once the backend has accepted a token, so the
// subscription is not asked for again; until then every start asks. Without
// a push service (this desktop build has none) a subscription is refused and
// logged, and nothing is remembered.

#include "state/IPushMessaging.h"

#include <functional>
#include <memory>
#include <string>

namespace xb {

class IDataSaver;
struct GameSettings;

class FirebaseHelper {
public:
    static constexpr const char* PUSH_TOPIC_MP = "MP";

    static void SetService(std::shared_ptr<IPushMessaging> service);
    // Never null: a service that only logs while none is set.
    static std::shared_ptr<IPushMessaging> Service();
    // Sends a token to the game backend and tells `done` whether it was accepted.
    using TokenRegistrar =
        std::function<void(const std::string& token, std::function<void(bool accepted)> done)>;
    // Where a received token is registered; none set, a token is only logged.
    static void SetTokenRegistrar(TokenRegistrar registrar);

    // The start-up registration: subscribes to "MP" when the stored settings
    // want it and the device has not subscribed yet. A failure is logged and
    // waits for the next start.
    static void InitFirebase(IDataSaver& saver);
    // A non-empty token is registered, and its acceptance remembered in the
    // state hub's save store; an empty one is only logged.
    static void OnTokenReceived(const std::string& token);
    // The online notifications turned on or off (see NotificationSwitches):
    // off unsubscribes and forgets the subscription, on subscribes again at once.
    static void SetMpNotificationsEnabled(GameSettings& settings, IDataSaver& saver, bool enabled);

    // The stored settings, straight from the save store; the defaults when none are stored.
    static std::shared_ptr<GameSettings> GetSettings(IDataSaver& saver);
    static bool IsRegisteredForPush(IDataSaver& saver);
    static void OnPushRegistered(IDataSaver& saver);

private:
    static void RegisterForMpPush();
};

} // namespace xb
