#pragma once
// Reminders that outlive the app: each scheduled reminder is kept with its
// due time in the global folder until the platform has shown it, so one that
// fell due while the game was closed is shown at the next start, and one still
// ahead is scheduled again for what is left of its delay.

#include "state/ILocalNotifications.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace xb {

class IDataSaver;

struct StoredReminder {
    NotificationChannel Channel;
    LocalNotification Notification;
    // Whole milliseconds since 1970, UTC.
    double DueTimestamp = 0;

    template <class Archive> void serialize(Archive& ar) {
        ar(Channel.Id, Channel.Name, Channel.Description, Notification.Key, Notification.ChannelId,
           Notification.Title, Notification.Text, DueTimestamp);
    }
};

struct StoredReminders {
    std::map<std::string, StoredReminder> ByKey;

    template <class Archive> void serialize(Archive& ar) { ar(ByKey); }
};

class StoredNotifications : public ILocalNotifications {
public:
    static constexpr const char* PREFS_NOTIFICATIONS = "PREFS_NOTIFICATIONS";
    using Clock = std::function<double()>;

    // Null without a platform service: a reminder that can never be shown is not kept.
    // Otherwise the stored reminders are handed to the platform again at once.
    static std::shared_ptr<StoredNotifications> Restore(std::shared_ptr<ILocalNotifications> platform,
                                                        std::shared_ptr<IDataSaver> saver, Clock clock = {});

    StoredNotifications(std::shared_ptr<ILocalNotifications> platform, std::shared_ptr<IDataSaver> saver,
                        Clock clock);

    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const LocalNotification& notification) override;
    void Cancel(const std::string& key) override;

private:
    void Reschedule();
    void OnShown(const std::string& key);
    void Store();

    std::shared_ptr<ILocalNotifications> platform_;
    std::shared_ptr<IDataSaver> saver_;
    Clock clock_;
    std::map<std::string, NotificationChannel> channels_;
    StoredReminders reminders_;
};

} // namespace xb
