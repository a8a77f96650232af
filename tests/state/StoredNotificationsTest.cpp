// Reminders outlive the app: a reminder the game was closed over is shown at
// the next start, one still ahead keeps its due time, and one shown or
// cancelled is gone for good.
#include "state/StoredNotifications.h"

#include "store/DataSaver.h"
#include "store/WorkerPool.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <vector>

namespace xb {
namespace {

// Plays the device's notification service by writing down what it is asked to do, so each start of
// the game can be given its own empty recorder.
class PlatformNotifications : public ILocalNotifications {
public:
    void RegisterChannel(const NotificationChannel& channel) override { channels.push_back(channel.Name); }
    // The delay is written as a bare count. The expected texts are in milliseconds, so half an
    // hour reads "in 1800000".
    void Schedule(const LocalNotification& n) override {
        scheduled.push_back(n.Key + " on " + n.ChannelId + ": " + n.Title + " in " +
                            std::to_string(n.Delay.count()));
    }
    // Cancels go into the same list as schedules, which keeps their order relative to each other.
    void Cancel(const std::string& key) override { scheduled.push_back("cancel " + key); }
    // The handler is kept so that a test can act as the platform and report a reminder as shown by
    // calling it with the key.
    void SetShownHandler(std::function<void(const std::string&)> handler) override {
        shown = std::move(handler);
    }
    std::vector<std::string> channels;
    std::vector<std::string> scheduled;
    std::function<void(const std::string&)> shown;
};

class StoredNotificationsTest : public ::testing::Test {
protected:
    StoredNotificationsTest() { saver->Init(); }
    // Runs before the members are destroyed, so pending writes finish while the temporary folder
    // object still exists.
    ~StoredNotificationsTest() override { saver->WaitForPendingSaves(); }

    // One run of the game: a new platform service over the same save folder.
    std::shared_ptr<StoredNotifications> Start(const std::shared_ptr<PlatformNotifications>& platform) {
        // The clock reads the fixture's now at every call, so changing now moves time on for a run
        // already started. The run must not outlive the fixture.
        return StoredNotifications::Restore(platform, saver, [this] { return now; });
    }

    // Declared ahead of the saver because members are destroyed in reverse order: the saver goes
    // first, then its folder.
    test::TempDir temp;
    std::shared_ptr<DataSaver> saver =
        std::make_shared<DataSaver>(temp.Path(), std::make_shared<WorkerPool>(1));
    double now = 1'700'000'000'000;
};

TEST_F(StoredNotificationsTest, TheNextStartShowsWhatFellDueAndKeepsWhatIsAhead) {
    const auto first = std::make_shared<PlatformNotifications>();
    const auto run = Start(first);
    ASSERT_TRUE(run);
    run->RegisterChannel({"daily_bonus", "Daily bonus", "Daily bonus"});
    run->Schedule({"daily_bonus", "daily_bonus", "Your daily bonus is ready", "", std::chrono::hours(24)});
    run->Schedule({"road_trip", "daily_bonus", "Your road trip has arrived", "", std::chrono::minutes(90)});

    struct Case {
        double hoursLater;
        std::vector<std::string> scheduled;
    };
    const Case cases[] = {
        {1,
         {"daily_bonus on daily_bonus: Your daily bonus is ready in 82800000",
          "road_trip on daily_bonus: Your road trip has arrived in 1800000"}},
        {30,
         {"daily_bonus on daily_bonus: Your daily bonus is ready in 0",
          "road_trip on daily_bonus: Your road trip has arrived in 0"}},
    };
    const double scheduledAt = now;
    for (const auto& c : cases) {
        // Both cases count from the first scheduling, not from each other. One hour on, 24 hours
        // leave 23 (82800000 ms) and 90 minutes leave 30 (1800000 ms). After 30 hours both are
        // past due, and the delay is 0, not negative.
        now = scheduledAt + c.hoursLater * 3'600'000;
        const auto next = std::make_shared<PlatformNotifications>();
        // The run is dropped at once, but its reminders stay stored for the next case.
        ASSERT_TRUE(Start(next));
        EXPECT_EQ(next->scheduled, c.scheduled) << c.hoursLater << " hours later";
        // One channel was registered, yet its name is expected twice, in step with the two
        // reminders kept on it.
        EXPECT_EQ(next->channels, std::vector<std::string>(2, "Daily bonus"))
            << "each channel keeps its name";
    }
}

TEST_F(StoredNotificationsTest, AShownOrCancelledReminderIsNotShownAgain) {
    const auto first = std::make_shared<PlatformNotifications>();
    const auto run = Start(first);
    run->Schedule({"daily_bonus", "daily_bonus", "Bonus", "", std::chrono::hours(24)});
    run->Schedule({"challenges", "daily_bonus", "Challenges", "", std::chrono::hours(24)});
    ASSERT_TRUE(first->shown);
    first->shown("daily_bonus");
    run->Cancel("challenges");
    EXPECT_EQ(first->scheduled.back(), "cancel challenges") << "the platform drops it too";

    // 48 hours is well past both 24-hour delays, so a reminder still stored would be scheduled at
    // once by the next start.
    now += 48 * 3'600'000.0;
    const auto next = std::make_shared<PlatformNotifications>();
    Start(next);
    EXPECT_TRUE(next->scheduled.empty());
    EXPECT_FALSE(saver->Load<StoredReminders>(StoredNotifications::PREFS_NOTIFICATIONS, false))
        << "nothing left to keep";
}

TEST_F(StoredNotificationsTest, WithoutAPlatformServiceNothingIsKept) {
    EXPECT_FALSE(StoredNotifications::Restore(nullptr, saver));
}

} // namespace
} // namespace xb
