// The daily bonus reminder reaches the platform's notifications only while
// the player keeps them on.
#include "state/NotificationHelper.h"

#include "state/GameSettings.h"

#include <gtest/gtest.h>
#include <vector>

namespace xb {
namespace {

class RecordingNotifications : public ILocalNotifications {
public:
    void Schedule(const std::string& channel, const std::string& title, const std::string& text,
                  std::chrono::milliseconds delay) override {
        calls.push_back("schedule " + channel + " " + title + " / " + text + " in " +
                        std::to_string(delay.count()));
    }
    void Cancel(const std::string& channel) override { calls.push_back("cancel " + channel); }
    std::vector<std::string> calls;
};

TEST(NotificationHelper, TheDailyBonusReminderFollowsThePlayersSetting) {
    auto recorder = std::make_shared<RecordingNotifications>();
    NotificationHelper::SetService(recorder);
    GameSettings settings;
    NotificationHelper::ScheduleDailyBonusNotification(settings, "Bonus", "Collect it");
    settings.HasEnabledDailyBonusNotifications = false;
    NotificationHelper::ScheduleDailyBonusNotification(settings, "Bonus", "Collect it");
    EXPECT_EQ(recorder->calls,
              (std::vector<std::string>{"schedule daily_bonus Bonus / Collect it in 86400000",
                                        "cancel daily_bonus"}));

    NotificationHelper::SetService(nullptr);
    ASSERT_TRUE(NotificationHelper::Service()) << "a silent service stands in";
    NotificationHelper::ScheduleDailyBonusNotification(settings, "Bonus", "Collect it");
}

} // namespace
} // namespace xb
