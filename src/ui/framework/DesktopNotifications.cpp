#include "ui/framework/DesktopNotifications.h"

#include "model/Logger.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QVariantMap>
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
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(SERVICE)) {
        Logger::Log("No desktop notification service: notifications are off");
        return nullptr;
    }
    return std::make_shared<DesktopNotifications>();
}

void DesktopNotifications::Schedule(const std::string& channel, const std::string& title,
                                    const std::string& text, std::chrono::milliseconds delay) {
    auto& timer = pending_[channel];
    timer = std::make_unique<QTimer>();
    timer->setSingleShot(true);
    const auto ms = std::min<long long>(delay.count(), std::numeric_limits<int>::max());
    connect(timer.get(), &QTimer::timeout, this,
            [this, title = QString::fromStdString(title), text = QString::fromStdString(text)] {
                Show(title, text);
            });
    timer->start(static_cast<int>(std::max<long long>(ms, 0)));
}

void DesktopNotifications::Cancel(const std::string& channel) {
    pending_.erase(channel);
}

void DesktopNotifications::Show(const QString& title, const QString& text) {
    auto call = QDBusMessage::createMethodCall(SERVICE, PATH, SERVICE, QStringLiteral("Notify"));
    call << QGuiApplication::applicationName() << lastId_ << QString() << title << text << QStringList()
         << QVariantMap() << EXPIRE_DEFAULT;
    const auto reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 2000);
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        lastId_ = reply.arguments().constFirst().toUInt();
    else
        Logger::LogWarning("A desktop notification was not shown: " + reply.errorMessage().toStdString());
}

} // namespace xb
