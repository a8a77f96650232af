#pragma once
// Registers the device for the online mode's push messages: the push token
// goes to the game backend and the device listens to the topic "MP" while
// the player keeps those notifications on. "PREFS_PUSH" in the global folder
// remembers a subscription, so it is asked for once. Without a push service
// (this desktop build has none) a subscription is refused and logged, and
// nothing is remembered.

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
    // Where a received token is registered (the game backend's push sign-up);
    // none set, a token is only logged.
    static void SetTokenRegistrar(std::function<void(const std::string&)> registrar);

    // The start-up registration: subscribes to "MP" when the stored settings
    // want it and the device has not subscribed yet. A failure is logged and
    // waits for the next start.
    static void InitFirebase(IDataSaver& saver);
    // A non-empty token is registered; an empty one is only logged.
    static void OnTokenReceived(const std::string& token);
    // The online notifications turned on or off (see NotificationSwitches):
    // off unsubscribes and forgets the subscription, on subscribes again at once.
    static void SetMpNotificationsEnabled(GameSettings& settings, IDataSaver& saver, bool enabled);

    // The stored settings, straight from the save store; the defaults when none are stored.
    static std::shared_ptr<GameSettings> GetSettings(IDataSaver& saver);
    static bool IsRegisteredForPush(IDataSaver& saver);
    static void OnPushRegistered(IDataSaver& saver);

private:
    static void RegisterForMpPush(IDataSaver& saver);
};

} // namespace xb
