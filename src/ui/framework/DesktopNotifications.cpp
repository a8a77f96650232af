/*
 * Turns each scheduled notification into a single-shot timer and, when that fires, into a Notify
 * call on the session bus. Schedule and Cancel work on pending_, Show on channels_ and shownIds_;
 * the notification's key ties a timer to the id the service returned. The timers need a running Qt
 * event loop.
 */
#include "ui/framework/DesktopNotifications.h"

#include "model/Logger.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QVariantMap>
#include <algorithm>
#include <limits>

namespace xb {
namespace {

const QString SERVICE = QStringLiteral("org.freedesktop.Notifications");
const QString PATH = QStringLiteral("/org/freedesktop/Notifications");
constexpr int EXPIRE_DEFAULT = -1;

} // namespace

std::shared_ptr<ILocalNotifications> DesktopNotifications::ForPlatform() {
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) return nullptr;
    const auto bus = QDBusConnection::sessionBus();
    // A service that is installed but not running counts as absent here.
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(SERVICE)) {
        Logger::Log("No desktop notification service: notifications are off");
        return nullptr;
    }
    return std::make_shared<DesktopNotifications>();
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    channels_[channel.Id] = channel;
}

void DesktopNotifications::Schedule(const LocalNotification& notification) {
    auto& timer = pending_[notification.Key];
    // Assigning destroys a timer already waiting under this key, so rescheduling replaces the
    // earlier notification.
    timer = std::make_unique<QTimer>();
    timer->setSingleShot(true);
    // QTimer takes an int here: a negative delay becomes 0, and one above 2147483647 ms, about
    // 24.8 days, is cut to that.
    const long long ms =
        std::clamp<long long>(notification.Delay.count(), 0, std::numeric_limits<int>::max());
    QTimer* started = timer.get();
    connect(started, &QTimer::timeout, this, [this, notification, started] {
        Show(notification);
        if (onShown_) onShown_(notification.Key);
        // The handler may have cancelled or rescheduled this key, so the entry is looked up afresh
        // and removed only if it still holds the timer that fired.
        const auto done = pending_.find(notification.Key);
        if (done != pending_.end() && done->second.get() == started) {
            // This timer is still emitting timeout, so its deletion waits for the event loop.
            done->second.release()->deleteLater();
            pending_.erase(done);
        }
    });
    timer->start(static_cast<int>(ms));
}

void DesktopNotifications::Cancel(const std::string& key) {
    // Stops only a waiting timer; a notification already on the desktop stays.
    pending_.erase(key);
}

void DesktopNotifications::SetShownHandler(std::function<void(const std::string& key)> handler) {
    onShown_ = std::move(handler);
}

void DesktopNotifications::Show(const LocalNotification& notification) {
    // The desktop groups notifications by the sender's name: the channel's
    // name in it keeps the reminders apart from the online mode's messages.
    QString sender = QGuiApplication::applicationName();
    const auto channel = channels_.find(notification.ChannelId);
    if (channel != channels_.end() && !channel->second.Name.empty())
        sender += QStringLiteral(" · ") + QString::fromStdString(channel->second.Name);
    const auto shown = shownIds_.find(notification.Key);
    // Zero asks the service for a new notification instead of replacing one.
    const unsigned int replacesId = shown == shownIds_.end() ? 0 : shown->second;
    auto call = QDBusMessage::createMethodCall(SERVICE, PATH, SERVICE, QStringLiteral("Notify"));
    call << sender << replacesId << QString() << QString::fromStdString(notification.Title)
         << QString::fromStdString(notification.Text) << QStringList() << QVariantMap() << EXPIRE_DEFAULT;
    // Blocks the calling thread for up to 2000 ms, because the reply carries the id that the next
    // notification of this key replaces.
    const auto reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 2000);
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        shownIds_[notification.Key] = reply.arguments().constFirst().toUInt();
    else
        Logger::LogWarning("A desktop notification was not shown: " + reply.errorMessage().toStdString());
}

} // namespace xb
