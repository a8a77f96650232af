#pragma once
// Placed inside a label: gives it the primary colour.

#include <QColor>
#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace xb {

class TextColorToPrimary : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QObject* text MEMBER Text)

public:
    using QObject::QObject;
    void classBegin() override {}
    void componentComplete() override;

    void FindAndSetText() { Text = parent(); }
    QObject* Text = nullptr;
};

} // namespace xb
