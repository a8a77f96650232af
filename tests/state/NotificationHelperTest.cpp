// The local notifications: each reminder on its channel with its texts and
// delay, while the player keeps that kind on; the online mode's messages on
// a channel of their own, one id for every "Play ball!".
#include "state/NotificationHelper.h"

#include "state/GameSettings.h"
#include "support/KeyStrings.h"
#include "support/ShippedStrings.h"

#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace xb {
namespace {

// Keeps two views of what the helper does: calls is the full log in order, while pending holds
// what would still be shown, by key. The tests need both, as a replaced notification is in the log
// twice but pending once.
class RecordingNotifications : public ILocalNotifications {
public:
    void RegisterChannel(const NotificationChannel& channel) override {
        // Assigning by id means that the last name registered for a channel wins.
        channelNames[channel.Id] = channel.Name;
    }
    void Schedule(const LocalNotification& n) override {
        calls.push_back(n.Key + " on " + n.ChannelId + ": " + n.Title + " / " + n.Text + " in " +
                        std::to_string(n.Delay.count()));
        // A notification with the key of a pending one takes its place.
        pending[n.Key] = n.Title;
    }
    void Cancel(const std::string& key) override {
        calls.push_back("cancel " + key);
        // Cancelling a key that is not pending changes nothing here, but the call is still logged.
        pending.erase(key);
    }
    std::vector<std::string> calls;
    std::map<std::string, std::string> channelNames;
    std::map<std::string, std::string> pending;
};

class NotificationHelperTest : public ::testing::Test {
protected:
    // The service is static, so the destructor hands back null to keep this recorder out of later
    // tests.
    NotificationHelperTest() { NotificationHelper::SetService(recorder); }
    ~NotificationHelperTest() override { NotificationHelper::SetService(nullptr); }

    std::shared_ptr<RecordingNotifications> recorder = std::make_shared<RecordingNotifications>();
    // Only the channel names have words here. Other keys come back in square brackets, which lets
    // a test see which key was asked for.
    test::KeyStrings strings{{{"notification_channel_daily_bonus", "Daily bonus"},
                              {"notification_channel_mp", "Multiplayer notifications"}}};
    GameSettings settings;
};

TEST_F(NotificationHelperTest, RemindersGoOutOnTheirChannelsAndStopWhenTurnedOff) {
    NotificationHelper::ScheduleDailyBonusNotification(settings, strings);
    NotificationHelper::ScheduleChallengesNotification(settings, strings);
    // The delay is given in minutes and logged in milliseconds: 90 * 60 * 1000 = 5400000. The two
    // daily reminders wait 24 hours, 86400000.
    NotificationHelper::ScheduleRoadTripNotification(settings, strings, 90);
    EXPECT_EQ(
        recorder->calls,
        (std::vector<std::string>{
            "daily_bonus on daily_bonus: [daily_bonus_notification_title] / "
            "[daily_bonus_notification_message] in 86400000",
            "challenges on daily_bonus: [challenges_notification_title] / "
            "[challenges_notification_message] in 86400000",
            "road_trip on daily_bonus: [mp_road_notification_title] / [mp_road_notification_message] in 5400000"}));
    EXPECT_EQ(recorder->pending.size(), 3u) << "the challenges reminder leaves the bonus reminder pending";
    EXPECT_EQ(recorder->channelNames,
              (std::map<std::string, std::string>{{"daily_bonus", "[mp_road_notification_title]"}}))
        << "the road trip names the reminders' channel after itself";

    settings.HasEnabledDailyBonusNotifications = false;
    settings.HasMpNotifications = false;
    // Empties the log but not the pending list, so the cancels below have something to take away.
    recorder->calls.clear();
    NotificationHelper::ScheduleDailyBonusNotification(settings, strings);
    NotificationHelper::ScheduleChallengesNotification(settings, strings);
    NotificationHelper::ScheduleRoadTripNotification(settings, strings, 90);
    NotificationHelper::SendMpNotification(settings, strings, "Play ball!", "Your game starts", 40);
    // With the settings off, a reminder is cancelled and not merely skipped, or one scheduled
    // earlier would still go out. The online message is just not sent: it adds neither a schedule
    // nor a cancel to the log.
    EXPECT_EQ(recorder->calls,
              (std::vector<std::string>{"cancel daily_bonus", "cancel challenges", "cancel road_trip"}));
    EXPECT_TRUE(recorder->pending.empty());
}

TEST_F(NotificationHelperTest, EveryPlayBallSharesIdOneWhileOtherMessagesTakeTheirRoll) {
    // The last argument is the roll. For "Play ball!" 17 and 83 are passed over and both messages
    // become mp_1, while the guild message keeps its 42 as mp_42. That leaves two keys pending
    // after three calls.
    NotificationHelper::SendMpNotification(settings, strings, "Play ball!", "Game one", 17);
    NotificationHelper::SendMpNotification(settings, strings, "Play ball!", "Game two", 83);
    NotificationHelper::SendMpNotification(settings, strings, "Your guild won", "Well played", 42);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"mp_1 on MP: Play ball! / Game one in 0",
                                                         "mp_1 on MP: Play ball! / Game two in 0",
                                                         "mp_42 on MP: Your guild won / Well played in 0"}));
    EXPECT_EQ(recorder->pending.size(), 2u) << "the second game start replaced the first";
}

TEST(NotificationHelper, EveryNotificationAndChannelHasItsShippedWords) {
    const auto recorder = std::make_shared<RecordingNotifications>();
    NotificationHelper::SetService(recorder);
    const test::ShippedStrings strings;
    const GameSettings settings;
    NotificationHelper::ScheduleDailyBonusNotification(settings, strings);
    NotificationHelper::ScheduleChallengesNotification(settings, strings);
    NotificationHelper::ScheduleRoadTripNotification(settings, strings, 30);
    // Put back before the first ASSERT, which could otherwise end the test with the recorder still
    // in place.
    NotificationHelper::SetService(nullptr);
    ASSERT_EQ(recorder->calls.size(), 3u);
    for (const std::string& call : recorder->calls)
        EXPECT_TRUE(call.find(": / ") == std::string::npos && call.find("/  in") == std::string::npos)
            << call;
    for (const auto& [id, name] : recorder->channelNames)
        EXPECT_FALSE(name.empty()) << id;
    // All three reminders register the same channel, and the road trip comes last, so the channel
    // ends up with the shipped title of that notification.
    EXPECT_EQ(recorder->channelNames.at(NotificationHelper::CHANNEL_ID), "Your road trip has arrived");
}

// Setting null still leaves a service to call, so the helper can use it without a check. The two
// calls have no expectations of their own: the test passes if they return without throwing, even
// with an empty text.
TEST(NotificationHelper, WithoutAServiceEveryCallIsAQuietNoOp) {
    NotificationHelper::SetService(nullptr);
    ASSERT_TRUE(NotificationHelper::Service());
    test::KeyStrings strings;
    GameSettings settings;
    NotificationHelper::ScheduleDailyBonusNotification(settings, strings);
    NotificationHelper::SendMpNotification(settings, strings, "Play ball!", "", 1);
}

} // namespace
} // namespace xb
