/*
 * Queues a function on the application object, so it runs later in that object's thread.
 */
#include "ui/hub/QtMainThreadDispatcher.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace xb {

void QtMainThreadDispatcher::Post(std::function<void()> action) {
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(action), Qt::QueuedConnection);
}

} // namespace xb
