#pragma once
// Team pictures and colours for layouts, as the QML singleton TeamVisuals:
//   Image { source: TeamVisuals.logoSource("Portland", "#1E63E9") }

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace xb {

class TeamData;

class TeamVisuals : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Shares the packaged catalogue with the pictures and the layouts.
    static void UseCatalogue(const TeamData& catalogue);

    // `initials` replace the letters drawn from the team name when given.
    Q_INVOKABLE static QString logoSource(const QString& logo, const QString& color,
                                          const QString& initials = {});
    Q_INVOKABLE static QString backgroundSource(const QString& city, const QString& customBackground);
    Q_INVOKABLE static QColor teamColor(const QString& color, bool shouldSupportDarkMode);
    Q_INVOKABLE static QString initialsOf(const QString& name);
    // A flat icon of the interface in `color`.
    Q_INVOKABLE static QString iconSource(const QString& name, const QColor& color);
    // A packaged greyscale picture ("Jersey/jersey_pattern_1") in `color`.
    Q_INVOKABLE static QString pictureSource(const QString& path, const QColor& color);
    // The catalogue's first cities with the team of their logo, as
    // { city, name, logo, color } maps.
    Q_INVOKABLE static QVariantList catalogueTeams(int count);
};

} // namespace xb
