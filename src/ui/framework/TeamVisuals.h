#pragma once
// Team pictures and colours for layouts, as the QML singleton TeamVisuals:
//   Image { source: TeamVisuals.logoSource("Portland", "#1E63E9") }

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace xb {

class TeamVisuals : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString logoSource(const QString& logo, const QString& color);
    Q_INVOKABLE static QString backgroundSource(const QString& city, const QString& customBackground);
    Q_INVOKABLE static QColor teamColor(const QString& color, bool shouldSupportDarkMode);
    Q_INVOKABLE static QString initialsOf(const QString& name);
};

} // namespace xb
