#pragma once
// Placed inside a rectangle: in dark mode (or when forced) paints it with the
// palette's dark background, dark card background or an override colour.

#include <QColor>
#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace xb {

class DarkModeBackground : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool isCard MEMBER IsCard)
    Q_PROPERTY(bool forceDarkMode MEMBER ForceDarkMode)
    Q_PROPERTY(bool isOverridingColor MEMBER IsOverridingColor)
    Q_PROPERTY(QColor overrideDarkColor MEMBER OverrideDarkColor)

public:
    using QObject::QObject;
    void classBegin() override {}
    void componentComplete() override;

    bool IsCard = false;
    bool ForceDarkMode = false;
    bool IsOverridingColor = false;
    QColor OverrideDarkColor;
};

} // namespace xb
