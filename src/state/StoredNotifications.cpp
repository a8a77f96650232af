/*
 * Wraps a platform notification service and mirrors its pending reminders in a saved record.
 * Scheduling adds to the record, while cancelling or being shown takes away from it. On restore
 * the record is loaded and each reminder goes back to the platform with its remaining delay.
 */
#include "state/StoredNotifications.h"

#include "model/Logger.h"
#include "model/TimeUtils.h"
#include "store/IDataSaver.h"

#include <algorithm>
#include <cmath>

namespace xb {

std::shared_ptr<StoredNotifications>
StoredNotifications::Restore(std::shared_ptr<ILocalNotifications> platform, std::shared_ptr<IDataSaver> saver,
                             Clock clock) {
    if (!platform || !saver) return nullptr;
    // Due times are compared across runs, so a custom clock must count milliseconds from the same
    // origin every time.
    auto stored = std::make_shared<StoredNotifications>(
        std::move(platform), std::move(saver), clock ? std::move(clock) : &TimeUtils::GetCurrentTimestamp);
    stored->Reschedule();
    return stored;
}

StoredNotifications::StoredNotifications(std::shared_ptr<ILocalNotifications> platform,
                                         std::shared_ptr<IDataSaver> saver, Clock clock)
    : platform_(std::move(platform)), saver_(std::move(saver)), clock_(std::move(clock)) {
    // The platform lives as long as this wrapper, which owns it.
    platform_->SetShownHandler([this](const std::string& key) { OnShown(key); });
}

void StoredNotifications::Reschedule() {
    if (const auto stored = saver_->Load<StoredReminders>(PREFS_NOTIFICATIONS, false)) reminders_ = *stored;
    const double now = clock_();
    for (const auto& [key, reminder] : reminders_.ByKey) {
        // Registering also refills channels_, which is not saved itself, so later reminders can
        // find their channel.
        if (!reminder.Channel.Id.empty()) RegisterChannel(reminder.Channel);
        LocalNotification again = reminder.Notification;
        // Rounding up keeps a reminder from showing early: due at 10000 with now at 4000.5 gives
        // 6000 ms. One already past due gets 0.
        again.Delay = std::chrono::milliseconds(
            static_cast<long long>(std::max(0.0, std::ceil(reminder.DueTimestamp - now))));
        platform_->Schedule(again);
    }
}

void StoredNotifications::RegisterChannel(const NotificationChannel& channel) {
    channels_[channel.Id] = channel;
    platform_->RegisterChannel(channel);
}

void StoredNotifications::Schedule(const LocalNotification& notification) {
    auto& reminder = reminders_.ByKey[notification.Key];
    const auto channel = channels_.find(notification.ChannelId);
    // The channel is copied into the reminder so that a restart can register it again; an unknown
    // channel leaves an empty one, which Reschedule skips.
    reminder.Channel = channel != channels_.end() ? channel->second : NotificationChannel{};
    reminder.Notification = notification;
    reminder.DueTimestamp = clock_() + static_cast<double>(notification.Delay.count());
    Store();
    platform_->Schedule(notification);
}

void StoredNotifications::Cancel(const std::string& key) {
    // An unknown key costs no save, but the platform is still told.
    if (reminders_.ByKey.erase(key) > 0) Store();
    platform_->Cancel(key);
}

void StoredNotifications::OnShown(const std::string& key) {
    if (reminders_.ByKey.erase(key) > 0) Store();
}

void StoredNotifications::Store() {
    try {
        std::shared_ptr<StoredReminders> record;
        // With no reminders left the record stays null, and Save gets that instead of an empty
        // map.
        if (!reminders_.ByKey.empty()) record = std::make_shared<StoredReminders>(reminders_);
        saver_->Save(PREFS_NOTIFICATIONS, record, false);
    } catch (const std::exception& e) {
        // The reminder still shows while the game runs; only a restart would miss it.
        Logger::LogException(e);
    }
}

} // namespace xb
