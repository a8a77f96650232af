/*
 * Queues an action for the application object's thread, so it runs on a later turn of the event
 * loop, even when posted from that same thread.
 */
#include "ui/start/QtMainThread.h"

#include "model/Logger.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace xb {

void QtMainThread::Post(std::function<void()> action) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || !action) return;
    QMetaObject::invokeMethod(
        app,
        [action = std::move(action)] {
            // Exceptions must not escape into Qt's event loop.
            try {
                action();
            } catch (const std::exception& e) {
                Logger::LogException(e);
            }
        },
        Qt::QueuedConnection);
}

} // namespace xb
