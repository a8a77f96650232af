/*
 * Registers for push messages in two steps that meet only in the save store. Subscribing to the
 * topic goes through the push service and records nothing; a token that arrives later goes to the
 * registrar, and only its acceptance writes the "true" that stops further subscribing. The service
 * and the registrar are shared static state behind one mutex.
 */
#include "state/FirebaseHelper.h"

#include "model/Logger.h"
#include "state/AppConsts.h"
#include "state/DataContainer.h"
#include "state/GameSettings.h"
#include "store/IDataSaver.h"

#include <mutex>
#include <stdexcept>

namespace xb {
namespace {

class LoggedPushMessaging : public IPushMessaging {
public:
    // A refusal, so that no subscription is remembered that never happened.
    void SubscribeToTopic(const std::string& topic) override {
        throw std::runtime_error(std::string("No push service: not subscribed to ").append(topic));
    }
    void UnsubscribeFromTopic(const std::string& topic) override {
        Logger::Log("No push service: nothing to unsubscribe from " + topic);
    }
};

struct PushState {
    std::mutex mutex;
    std::shared_ptr<IPushMessaging> service;
    FirebaseHelper::TokenRegistrar registrar;
};

PushState& State() {
    // Built on first use, so it is ready even for a call made during static initialization.
    static PushState state;
    return state;
}

} // namespace

void FirebaseHelper::SetService(std::shared_ptr<IPushMessaging> service) {
    std::lock_guard lock(State().mutex);
    State().service = std::move(service);
}

std::shared_ptr<IPushMessaging> FirebaseHelper::Service() {
    std::lock_guard lock(State().mutex);
    if (!State().service) State().service = std::make_shared<LoggedPushMessaging>();
    return State().service;
}

void FirebaseHelper::SetTokenRegistrar(TokenRegistrar registrar) {
    std::lock_guard lock(State().mutex);
    State().registrar = std::move(registrar);
}

void FirebaseHelper::OnTokenReceived(const std::string& token) {
    Logger::Log("Push token received: " + token);
    if (token.empty()) return;
    TokenRegistrar registrar;
    {
        std::lock_guard lock(State().mutex);
        // Copied out so that the registrar runs without the mutex; a registrar that called back
        // into this class would otherwise deadlock.
        registrar = State().registrar;
    }
    if (!registrar) {
        Logger::Log("No game backend to register the push token with");
        return;
    }
    registrar(token, [](bool accepted) {
        // The saver is looked up when the answer arrives, which may be well after the token did,
        // and it may be null by then.
        const auto saver = DataContainer::Instance().DataSaver;
        if (!accepted || !saver) return;
        try {
            OnPushRegistered(*saver);
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
    });
}

void FirebaseHelper::InitFirebase(IDataSaver& saver) {
    try {
        // The stored record is read only when the player wants the notifications.
        if (GetSettings(saver)->HasMpNotifications && !IsRegisteredForPush(saver)) RegisterForMpPush();
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

void FirebaseHelper::RegisterForMpPush() {
    // Remembered once the backend has taken the device's token.
    Service()->SubscribeToTopic(PUSH_TOPIC_MP);
}

void FirebaseHelper::SetMpNotificationsEnabled(GameSettings& settings, IDataSaver& saver, bool enabled) {
    // Changes the caller's object only; nothing here stores the settings. The choice stands even
    // if the subscription below fails.
    settings.HasMpNotifications = enabled;
    try {
        if (enabled) {
            if (!IsRegisteredForPush(saver)) RegisterForMpPush();
            return;
        }
        Service()->UnsubscribeFromTopic(PUSH_TOPIC_MP);
        // Reached only if unsubscribing did not throw, so after a failure the device still counts
        // as registered.
        saver.Save<std::string>(AppConsts::PREFS_PUSH, nullptr, false);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

std::shared_ptr<GameSettings> FirebaseHelper::GetSettings(IDataSaver& saver) {
    auto stored = saver.Load<GameSettings>(AppConsts::PREFS_SETTINGS, false);
    return stored ? stored : std::make_shared<GameSettings>();
}

bool FirebaseHelper::IsRegisteredForPush(IDataSaver& saver) {
    const auto stored = saver.Load<std::string>(AppConsts::PREFS_PUSH, false);
    // A missing record and any text other than "true" both count as not registered.
    return stored && *stored == "true";
}

void FirebaseHelper::OnPushRegistered(IDataSaver& saver) {
    saver.Save(AppConsts::PREFS_PUSH, std::make_shared<std::string>("true"), false);
}

} // namespace xb
