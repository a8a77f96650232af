#pragma once
// Placed inside a label: in dark mode (or when forced) gives it the palette's
// dark-mode text colour.

#include <QColor>
#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace xb {

class DarkModeText : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool forceDarkMode MEMBER ForceDarkMode)

public:
    using QObject::QObject;
    void classBegin() override {}
    void componentComplete() override;

    bool ForceDarkMode = false;
};

} // namespace xb
