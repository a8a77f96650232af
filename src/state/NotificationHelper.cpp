/*
 * Turns the player's notification settings into calls on one process-wide service. The reminder
 * methods read their setting first: when it is on they register a channel and then schedule a
 * message, and when it is off they cancel the pending one by the same key. The service sits behind
 * a mutex and is handed out as a shared pointer, so a caller's copy stays alive even if another
 * service is set meanwhile.
 */
#include "state/NotificationHelper.h"

#include "model/IStringProvider.h"
#include "model/Logger.h"
#include "state/GameSettings.h"

#include <algorithm>
#include <mutex>

namespace xb {
namespace {

// Fallback while no service is set. Only Schedule leaves a trace, a log line with the key;
// channels and cancellations are dropped silently, since nothing is ever pending here.
class LoggedNotifications : public ILocalNotifications {
public:
    void RegisterChannel(const NotificationChannel&) override {}
    void Schedule(const LocalNotification& notification) override {
        Logger::Log("No notification service: not shown: " + notification.Key);
    }
    void Cancel(const std::string&) override {}
};

std::mutex& ServiceMutex() {
    static std::mutex mutex;
    return mutex;
}

// Hands out the slot itself, not a copy, so ServiceMutex must be held while it is read or
// assigned.
std::shared_ptr<ILocalNotifications>& CurrentService() {
    static std::shared_ptr<ILocalNotifications> service;
    return service;
}

} // namespace

// Null empties the slot, and the next Service call then installs the logging fallback. Messages
// already given to the former service are neither moved nor cancelled.
void NotificationHelper::SetService(std::shared_ptr<ILocalNotifications> service) {
    std::lock_guard lock(ServiceMutex());
    CurrentService() = std::move(service);
}

std::shared_ptr<ILocalNotifications> NotificationHelper::Service() {
    std::lock_guard lock(ServiceMutex());
    // Check and creation happen under one lock, so two first callers cannot install different
    // fallbacks.
    if (!CurrentService()) CurrentService() = std::make_shared<LoggedNotifications>();
    return CurrentService();
}

void NotificationHelper::RegisterReminderChannel(ILocalNotifications& service,
                                                 const IStringProvider& strings) {
    const std::string name = strings.GetString("notification_channel_daily_bonus");
    service.RegisterChannel({CHANNEL_ID, name, name});
}

void NotificationHelper::RegisterMpChannel(ILocalNotifications& service, const IStringProvider& strings) {
    const std::string name = strings.GetString("notification_channel_mp");
    service.RegisterChannel({MP_CHANNEL_ID, name, name});
}

void NotificationHelper::ScheduleDailyBonusNotification(const GameSettings& settings,
                                                        const IStringProvider& strings) {
    const auto service = Service();
    if (!settings.HasEnabledDailyBonusNotifications) {
        service->Cancel(DAILY_BONUS_KEY);
        return;
    }
    // A service set since the last call has not been given this channel, so it is registered
    // before each message.
    RegisterReminderChannel(*service, strings);
    service->Schedule({DAILY_BONUS_KEY, CHANNEL_ID, strings.GetString("daily_bonus_notification_title"),
                       strings.GetString("daily_bonus_notification_message"),
                       std::chrono::milliseconds(ONE_DAY_MS)});
}

void NotificationHelper::ScheduleChallengesNotification(const GameSettings& settings,
                                                        const IStringProvider& strings) {
    const auto service = Service();
    // Challenges have no setting of their own: the daily bonus flag governs both reminders.
    if (!settings.HasEnabledDailyBonusNotifications) {
        service->Cancel(CHALLENGES_KEY);
        return;
    }
    RegisterReminderChannel(*service, strings);
    service->Schedule({CHALLENGES_KEY, CHANNEL_ID, strings.GetString("challenges_notification_title"),
                       strings.GetString("challenges_notification_message"),
                       std::chrono::milliseconds(ONE_DAY_MS)});
}

void NotificationHelper::ScheduleRoadTripNotification(const GameSettings& settings,
                                                      const IStringProvider& strings, int minutes) {
    const auto service = Service();
    if (!settings.HasMpNotifications) {
        service->Cancel(ROAD_TRIP_KEY);
        return;
    }
    // The arrival shares the reminders' channel, which takes the trip's title as its name.
    const std::string title = strings.GetString("mp_road_notification_title");
    service->RegisterChannel({CHANNEL_ID, title, title});
    // A negative wait is raised to zero: -5 gives 0 minutes, 90 stays 90.
    service->Schedule({ROAD_TRIP_KEY, CHANNEL_ID, title, strings.GetString("mp_road_notification_message"),
                       std::chrono::minutes(std::max(minutes, 0))});
}

// The title must match exactly, case included. With roll 57, "Play ball!" gives 1 and any other
// title gives 57; the roll's range is not checked.
int NotificationHelper::MpNotificationId(const std::string& title, int roll) {
    return title == PLAY_BALL_TITLE ? 1 : roll;
}

void NotificationHelper::SendMpNotification(const GameSettings& settings, const IStringProvider& strings,
                                            const std::string& title, const std::string& message, int roll) {
    // Nothing is cancelled here, because these messages are scheduled with no delay.
    if (!settings.HasMpNotifications) return;
    const auto service = Service();
    RegisterMpChannel(*service, strings);
    // The id becomes part of the key, such as "mp_57", so equal ids share a key.
    service->Schedule({"mp_" + std::to_string(MpNotificationId(title, roll)), MP_CHANNEL_ID, title, message,
                       std::chrono::milliseconds(0)});
}

} // namespace xb
