#pragma once
// Local notifications of the device. A notification belongs to a channel the
// user can tell apart in the system's settings, and carries a key: a new one
// with the key of a pending or shown notification replaces it.

#include <chrono>
#include <functional>
#include <string>

namespace xb {

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
};

struct LocalNotification {
    std::string Key;
    std::string ChannelId;
    std::string Title;
    std::string Text;
    // From now; zero shows it at once.
    std::chrono::milliseconds Delay{0};
};

class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;
    // Registering a known id again updates its name and description.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const LocalNotification& notification) = 0;
    // Drops a pending notification; nothing happens for an unknown key.
    virtual void Cancel(const std::string& key) = 0;
    // Told the key of each notification once it has been shown. A service that
    // shows nothing never calls it.
    virtual void SetShownHandler(std::function<void(const std::string& key)>) {}
};

} // namespace xb
