#pragma once
// Placed inside a button: releasing `key` clicks the button, once per press,
// while the button is shown.

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace xb {

class KeyShortcutButton : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int key MEMBER Key)

public:
    using QObject::QObject;
    void classBegin() override {}
    void componentComplete() override;

    int Key = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace xb
