/*
 * Connects a widget's clicked() signal, looked up by name at run time, to a C++ function held by a
 * relay object.
 */
#include "ui/framework/ClickRelay.h"

#include "model/Logger.h"

#include <QMetaMethod>

namespace xb {

void ClickRelay::Connect(QObject* widget, std::function<void()> onClick, QObject* owner) {
    if (!widget || !onClick) return;
    const int signal = widget->metaObject()->indexOfSignal("clicked()");
    if (signal < 0) return;
    auto* relay = new ClickRelay(std::move(onClick), owner);
    QObject::connect(widget, widget->metaObject()->method(signal), relay,
                     relay->metaObject()->method(relay->metaObject()->indexOfSlot("Relay()")));
}

void ClickRelay::Relay() {
    // An exception must not escape a slot into Qt's signal delivery, so standard exceptions end
    // here.
    try {
        onClick_();
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

} // namespace xb
