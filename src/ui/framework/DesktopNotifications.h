#pragma once
// Local notifications on a desktop: the freedesktop notification service on
// the session bus shows them, each after its delay while the game runs. A
// platform without that service (the offscreen one of the tests, a machine
// without a notification daemon) gets none.

#include "state/ILocalNotifications.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <map>
#include <memory>

namespace xb {

class DesktopNotifications : public QObject, public ILocalNotifications {
    Q_OBJECT

public:
    // The platform's notifications, or null where it has none.
    static std::shared_ptr<ILocalNotifications> ForPlatform();

    void Schedule(const std::string& channel, const std::string& title, const std::string& text,
                  std::chrono::milliseconds delay) override;
    void Cancel(const std::string& channel) override;

private:
    void Show(const QString& title, const QString& text);

    std::map<std::string, std::unique_ptr<QTimer>> pending_;
    unsigned int lastId_ = 0;
};

} // namespace xb
