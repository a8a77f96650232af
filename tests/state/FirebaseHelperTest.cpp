// The push registration: a subscription to "MP" while the player wants the
// online mode's notifications, undone by the settings' switch; only real
// tokens reach the backend, and the device counts as registered only once the
// backend has accepted one.
#include "state/FirebaseHelper.h"

#include "state/AppConsts.h"
#include "state/DataContainer.h"
#include "state/GameSettings.h"
#include "state/NotificationHelper.h"
#include "state/NotificationSwitches.h"
#include "store/DataSaver.h"
#include "store/WorkerPool.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace xb {
namespace {

class RecordingPush : public IPushMessaging {
public:
    void SubscribeToTopic(const std::string& topic) override {
        // The refusal comes before the call is recorded, so calls lists only subscriptions that
        // went through.
        if (refuse) throw std::runtime_error("the push service is unreachable");
        calls.push_back("subscribe " + topic);
    }
    void UnsubscribeFromTopic(const std::string& topic) override { calls.push_back("unsubscribe " + topic); }
    bool refuse = false;
    std::vector<std::string> calls;
};

// Keeps the keys of cancelled reminders in order and ignores channels and schedules.
class CancelledKeys : public ILocalNotifications {
public:
    void RegisterChannel(const NotificationChannel&) override {}
    void Schedule(const LocalNotification&) override {}
    void Cancel(const std::string& key) override { keys.push_back(key); }
    std::vector<std::string> keys;
};

class FirebaseHelperTest : public ::testing::Test {
protected:
    FirebaseHelperTest() {
        saver->Init();
        FirebaseHelper::SetService(push);
        previousSaver = DataContainer::Instance().DataSaver;
        // OnTokenReceived is given no saver, so the shared container has to hold this test's one.
        // The previous saver is kept and put back at the end.
        DataContainer::Instance().DataSaver = saver;
        FirebaseHelper::SetTokenRegistrar([this](const std::string& token, std::function<void(bool)> done) {
            sent.push_back(token);
            done(backendAccepts);
        });
    }
    ~FirebaseHelperTest() override {
        FirebaseHelper::SetService(nullptr);
        // The registrar holds a pointer to this fixture and must be removed before the fixture
        // goes away.
        FirebaseHelper::SetTokenRegistrar(nullptr);
        DataContainer::Instance().DataSaver = previousSaver;
        saver->WaitForPendingSaves();
    }

    // The platform hands over the device's token, which the backend takes.
    void TokenAccepted() { FirebaseHelper::OnTokenReceived("d8Fq:APA91b"); }

    // Declared before the saver, so the folder is destroyed after it.
    test::TempDir temp;
    std::shared_ptr<DataSaver> saver =
        std::make_shared<DataSaver>(temp.Path(), std::make_shared<WorkerPool>(1));
    std::shared_ptr<RecordingPush> push = std::make_shared<RecordingPush>();
    std::shared_ptr<IDataSaver> previousSaver;
    std::vector<std::string> sent;
    bool backendAccepts = true;
};

TEST_F(FirebaseHelperTest, ADeviceIsRegisteredOnceTheBackendTookItsTokenAndIsNotAskedAgain) {
    EXPECT_FALSE(FirebaseHelper::IsRegisteredForPush(*saver));
    FirebaseHelper::InitFirebase(*saver);
    EXPECT_EQ(push->calls, std::vector<std::string>{"subscribe MP"})
        << "the default wants the online notifications";
    EXPECT_FALSE(FirebaseHelper::IsRegisteredForPush(*saver)) << "no backend has the token yet";
    backendAccepts = false;
    // The refused token leaves the device unregistered, and the accepted one after it still
    // registers it, so a refusal is not final.
    TokenAccepted();
    EXPECT_FALSE(FirebaseHelper::IsRegisteredForPush(*saver)) << "a refused token";
    backendAccepts = true;
    TokenAccepted();
    EXPECT_EQ(*saver->Load<std::string>(AppConsts::PREFS_PUSH, false), "true");
    // A further start finds the device registered and adds no second subscription.
    FirebaseHelper::InitFirebase(*saver);
    EXPECT_EQ(push->calls, std::vector<std::string>{"subscribe MP"});
}

TEST_F(FirebaseHelperTest, StoredSettingsWithoutOnlineNotificationsNeverSubscribe) {
    auto settings = std::make_shared<GameSettings>();
    settings->HasMpNotifications = false;
    // The settings must be stored before InitFirebase, which is handed only the saver and has to
    // read the choice from there.
    saver->Save(AppConsts::PREFS_SETTINGS, settings, false);
    FirebaseHelper::InitFirebase(*saver);
    EXPECT_TRUE(push->calls.empty());
    EXPECT_FALSE(FirebaseHelper::IsRegisteredForPush(*saver));
}

TEST_F(FirebaseHelperTest, TurningTheSwitchesOffTakesBackWhatTheyAskedFor) {
    const auto notifications = std::make_shared<CancelledKeys>();
    NotificationHelper::SetService(notifications);
    FirebaseHelper::InitFirebase(*saver);
    TokenAccepted();
    GameSettings settings;
    // Turning the switch off both unsubscribes and forgets the registration.
    NotificationSwitches::SetMpNotifications(settings, *saver, false);
    EXPECT_FALSE(settings.HasMpNotifications);
    EXPECT_FALSE(FirebaseHelper::IsRegisteredForPush(*saver));
    NotificationSwitches::SetMpNotifications(settings, *saver, true);
    EXPECT_TRUE(settings.HasMpNotifications);
    // Subscribing again is not enough: the device counts as registered only after another token
    // has been accepted.
    TokenAccepted();
    EXPECT_TRUE(FirebaseHelper::IsRegisteredForPush(*saver));
    EXPECT_EQ(push->calls, (std::vector<std::string>{"subscribe MP", "unsubscribe MP", "subscribe MP"}));

    NotificationSwitches::SetDailyBonusNotifications(settings, true);
    // The daily bonus switch also takes back the road trip and challenge reminders, hence three
    // keys for one switch.
    NotificationSwitches::SetDailyBonusNotifications(settings, false);
    EXPECT_FALSE(settings.HasEnabledDailyBonusNotifications);
    EXPECT_EQ(notifications->keys, (std::vector<std::string>{"road_trip", "daily_bonus", "challenges"}))
        << "no reminder is left pending once the player said no";
    // The service is shared by the whole process, so it is removed before the next test.
    NotificationHelper::SetService(nullptr);
}

TEST_F(FirebaseHelperTest, ARefusedSubscriptionIsLoggedAndTriedAtTheNextStart) {
    push->refuse = true;
    // The refusal does not reach the caller, and since nothing is remembered the next start
    // subscribes again. One recorded call is expected, as the refused one was never recorded.
    FirebaseHelper::InitFirebase(*saver);
    EXPECT_FALSE(FirebaseHelper::IsRegisteredForPush(*saver));
    push->refuse = false;
    FirebaseHelper::InitFirebase(*saver);
    EXPECT_EQ(push->calls, std::vector<std::string>{"subscribe MP"});
}

TEST_F(FirebaseHelperTest, WithoutAPushServiceNoSubscriptionIsRemembered) {
    FirebaseHelper::SetService(nullptr);
    FirebaseHelper::InitFirebase(*saver);
    GameSettings settings;
    // Asking through the switch must not register the device either when there is no service to
    // subscribe with.
    FirebaseHelper::SetMpNotificationsEnabled(settings, *saver, true);
    EXPECT_FALSE(FirebaseHelper::IsRegisteredForPush(*saver));
    // The record must be absent altogether, not stored with another value.
    EXPECT_FALSE(saver->Load<std::string>(AppConsts::PREFS_PUSH, false));
}

TEST_F(FirebaseHelperTest, OnlyANonEmptyTokenIsSentToTheBackend) {
    FirebaseHelper::OnTokenReceived("");
    FirebaseHelper::OnTokenReceived("d8Fq:APA91b");
    EXPECT_EQ(sent, std::vector<std::string>{"d8Fq:APA91b"});
    // Without a registrar a token has nowhere to go, and receiving one must simply do nothing.
    FirebaseHelper::SetTokenRegistrar(nullptr);
    FirebaseHelper::OnTokenReceived("d8Fq:APA91b");
}

} // namespace
} // namespace xb
