#pragma once
// Local notifications on a desktop: the freedesktop notification service on
// the session bus shows them, each after its delay while the game runs (the
// reminders still pending at exit are kept by StoredNotifications). A
// platform without that service (the offscreen one of the tests, a machine
// without a notification daemon) gets none.

#include "state/ILocalNotifications.h"

#include <QObject>
#include <QTimer>
#include <map>
#include <memory>

namespace xb {

class DesktopNotifications : public QObject, public ILocalNotifications {
    Q_OBJECT

public:
    // The platform's notifications, or null where it has none.
    static std::shared_ptr<ILocalNotifications> ForPlatform();

    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const LocalNotification& notification) override;
    void Cancel(const std::string& key) override;
    void SetShownHandler(std::function<void(const std::string& key)> handler) override;

private:
    void Show(const LocalNotification& notification);

    std::map<std::string, NotificationChannel> channels_;
    std::map<std::string, std::unique_ptr<QTimer>> pending_;
    // The service's id of the notification shown under each key, which the
    // next one of that key replaces.
    std::map<std::string, unsigned int> shownIds_;
    std::function<void(const std::string& key)> onShown_;
};

} // namespace xb
