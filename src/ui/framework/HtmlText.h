#pragma once
// Placed inside a label: turns each "<br/>" of its text into a line break.

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace xb {

class HtmlText : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

public:
    using QObject::QObject;
    void classBegin() override {}
    void componentComplete() override;
};

} // namespace xb
