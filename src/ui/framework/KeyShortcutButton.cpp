#include "ui/framework/KeyShortcutButton.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>

namespace xb {

void KeyShortcutButton::componentComplete() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

bool KeyShortcutButton::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyRelease) return QObject::eventFilter(watched, event);
    // Each release reaches the filter once per receiver on its way up; only the
    // window's copy counts.
    if (!watched->isWindowType()) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    auto* button = qobject_cast<QQuickItem*>(parent());
    if (key->isAutoRepeat() || key->key() != Key || !button || !button->isVisible()) return false;
    QMetaObject::invokeMethod(button, "clicked");
    return false;
}

} // namespace xb
