#pragma once
// Runs a function on every clicked() of a layout widget, a signal that QML
// declares and C++ cannot name at compile time. A handler that fails is
// logged; the user stays where he was.

#include <QObject>
#include <functional>

namespace xb {

class ClickRelay : public QObject {
    Q_OBJECT

public:
    // Nothing for a missing widget or one without clicked(). The relay lives
    // as long as `owner`.
    static void Connect(QObject* widget, std::function<void()> onClick, QObject* owner);

private slots:
    void Relay();

private:
    ClickRelay(std::function<void()> onClick, QObject* owner)
        : QObject(owner), onClick_(std::move(onClick)) {}

    std::function<void()> onClick_;
};

} // namespace xb
