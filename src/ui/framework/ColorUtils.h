#pragma once
// The palette of named interface colours (one shared instance, also the QML
// singleton ColorUtils) and the colour helpers: parsing colour texts, and
// darker or lighter shades judged by luminance.

#include <QColor>
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <string>

class QQmlEngine;
class QJSEngine;

namespace xb {

class ColorUtils : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor primaryColor MEMBER PrimaryColor CONSTANT)
    Q_PROPERTY(QColor textColor MEMBER TextColor CONSTANT)
    Q_PROPERTY(QColor greenChipColor MEMBER GreenChipColor CONSTANT)
    Q_PROPERTY(QColor yellowChipColor MEMBER YellowChipColor CONSTANT)
    Q_PROPERTY(QColor orangeChipColor MEMBER OrangeChipColor CONSTANT)
    Q_PROPERTY(QColor redChipColor MEMBER RedChipColor CONSTANT)
    Q_PROPERTY(QColor disabledGreyColor MEMBER DisabledGreyColor CONSTANT)
    Q_PROPERTY(QColor gizmoGridColor MEMBER GizmoGridColor CONSTANT)
    Q_PROPERTY(QColor stadiumGreenColor MEMBER StadiumGreenColor CONSTANT)
    Q_PROPERTY(QColor goldenColor MEMBER GoldenColor CONSTANT)
    Q_PROPERTY(QColor topEnergyColor MEMBER TopEnergyColor CONSTANT)
    Q_PROPERTY(QColor highEnergyColor MEMBER HighEnergyColor CONSTANT)
    Q_PROPERTY(QColor mediumEnergyColor MEMBER MediumEnergyColor CONSTANT)
    Q_PROPERTY(QColor lowEnergyColor MEMBER LowEnergyColor CONSTANT)
    Q_PROPERTY(QColor bottomEnergyColor MEMBER BottomEnergyColor CONSTANT)
    Q_PROPERTY(QList<QColor> rarityColors MEMBER RarityColors CONSTANT)
    Q_PROPERTY(QColor leaguePlatiniumColor MEMBER LeaguePlatiniumColor CONSTANT)
    Q_PROPERTY(QColor leagueGoldColor MEMBER LeagueGoldColor CONSTANT)
    Q_PROPERTY(QColor leagueEliteColor MEMBER LeagueEliteColor CONSTANT)
    Q_PROPERTY(QColor leagueMediumColor MEMBER LeagueMediumColor CONSTANT)
    Q_PROPERTY(QColor leagueRookieColor MEMBER LeagueRookieColor CONSTANT)
    Q_PROPERTY(QColor darkModeBackground MEMBER DarkModeBackground CONSTANT)
    Q_PROPERTY(QColor darkModeCardBackground MEMBER DarkModeCardBackground CONSTANT)
    Q_PROPERTY(QColor darkModeTextColor MEMBER DarkModeTextColor CONSTANT)

public:
    static ColorUtils& Instance();
    static ColorUtils* create(QQmlEngine*, QJSEngine*);

    // Collapses "##" to "#", then reads "#rgb", "#rrggbb", "#rrggbbaa" or a
    // colour name; anything else gives transparent black.
    Q_INVOKABLE static QColor ParseColor(const QString& colorHex);
    static QColor ParseColor(const std::string& colorHex) {
        return ParseColor(QString::fromStdString(colorHex));
    }
    // 0.2126 r + 0.7152 g + 0.0722 b on the stored components.
    static double Luminance(double r, double g, double b);
    Q_INVOKABLE static bool IsColorVeryDark(const QColor& color);
    Q_INVOKABLE static QColor Darker(const QColor& originColor, float factor, bool canLightColorInstead);
    Q_INVOKABLE static QColor Lighter(const QColor& originColor, float factor, bool shouldAvoidVeryDark);
    QColor GetTextColor(bool isDarkMode) const { return isDarkMode ? DarkModeTextColor : TextColor; }
    // The contrast ratio of two opaque colours from their relative
    // luminances (1 to 21); text needs 4.5 to read.
    Q_INVOKABLE static double ContrastRatio(const QColor& first, const QColor& second);
    // White where it reads on `background`, else the light look's text
    // colour, else black (a mid tone).
    Q_INVOKABLE static QColor ReadableTextOn(const QColor& background);
    // `foreground` as it is when it reads at 4.5:1 on `background`, else
    // moved towards black or white, away from the background, until it does:
    // a club or accent colour keeps its hue as text.
    Q_INVOKABLE static QColor ReadableOn(const QColor& foreground, const QColor& background);

    QColor PrimaryColor{"#1E63E9"};
    QColor TextColor{"#141A24"};
    QColor GreenChipColor{"#1FA35B"};
    QColor YellowChipColor{"#E8B400"};
    QColor OrangeChipColor{"#F0812B"};
    QColor RedChipColor{"#E5484D"};
    QColor DisabledGreyColor{"#9AA3AF"};
    QColor GizmoGridColor{"#8A8A8A"};
    QColor StadiumGreenColor{"#2E8B57"};
    QColor GoldenColor{"#D4A72C"};
    QColor TopEnergyColor{"#1FA35B"};
    QColor HighEnergyColor{"#74C043"};
    QColor MediumEnergyColor{"#E8B400"};
    QColor LowEnergyColor{"#F0812B"};
    QColor BottomEnergyColor{"#E5484D"};
    QList<QColor> RarityColors{QColor("#9AA3AF"), QColor("#1FA35B"), QColor("#1E63E9"), QColor("#8E4EE8"),
                               QColor("#F2A516")};
    QColor LeaguePlatiniumColor{"#7FC8DA"};
    QColor LeagueGoldColor{"#D4A72C"};
    QColor LeagueEliteColor{"#8E4EE8"};
    QColor LeagueMediumColor{"#4F8EF7"};
    QColor LeagueRookieColor{"#7A8699"};
    QColor DarkModeBackground{"#0D121C"};
    QColor DarkModeCardBackground{"#182030"};
    QColor DarkModeTextColor{"#EDF1F7"};

private:
    ColorUtils() = default;
};

} // namespace xb
