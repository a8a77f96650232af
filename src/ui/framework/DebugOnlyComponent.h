#pragma once
// Placed inside an item that only helps while laying out: hides it.

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace xb {

class DebugOnlyComponent : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

public:
    using QObject::QObject;
    void classBegin() override {}
    void componentComplete() override;
};

} // namespace xb
