#include "ui/framework/TeamVisuals.h"

#include "model/TeamData.h"
#include "ui/framework/IconArtwork.h"
#include "ui/framework/TeamArtwork.h"
#include "ui/framework/TeamUiUtils.h"
#include "ui/framework/TintedPictures.h"

#include <QUrl>
#include <QVariantMap>

namespace xb {
namespace {

QVariantList& CatalogueTeams() {
    static QVariantList teams;
    return teams;
}

} // namespace

void TeamVisuals::UseCatalogue(const TeamData& catalogue) {
    // Handed over before the loop, which asks TeamUiUtils for the style of each logo.
    TeamUiUtils::UseCatalogue(catalogue);
    QVariantList teams;
    for (const City& city : catalogue.listCities) {
        const std::string name = TeamUiUtils::StyleOfLogo(city.logo).name.toStdString();
        teams.append(QVariantMap{{QStringLiteral("city"), QString::fromStdString(city.name)},
                                 {QStringLiteral("name"), QString::fromStdString(name)},
                                 {QStringLiteral("logo"), QString::fromStdString(city.logo)},
                                 {QStringLiteral("color"), QString::fromStdString(city.color)}});
    }
    // Replaces the whole list, so a second call does not add the cities twice.
    CatalogueTeams() = teams;
}

QVariantList TeamVisuals::catalogueTeams(int count) {
    // A negative length would make mid() return the whole list, so it is raised to 0. A count
    // beyond the end returns what there is.
    return CatalogueTeams().mid(0, std::max(0, count));
}

QString TeamVisuals::iconSource(const QString& name, const QColor& color) {
    return IconArtwork::SourceOf(name, color);
}

QString TeamVisuals::pictureSource(const QString& path, const QColor& color) {
    return TintedPictures::SourceOf(path, color);
}

QString TeamVisuals::logoSource(const QString& logo, const QString& color, const QString& initials) {
    QString source = QStringLiteral("image://xb/") +
                     QString::fromStdString(TeamUiUtils::LogoPicturePath(logo.toStdString()));
    QStringList options;
    if (!color.isEmpty())
        options.append(QStringLiteral("color=") + QString::fromLatin1(QUrl::toPercentEncoding(color)));
    // Values are percent-encoded because a raw "#" would start the URL's fragment and cut off the
    // options: "#1E63E9" travels as "%231E63E9". With both options the URL ends in
    // "?color=%231E63E9&initials=PB".
    if (!initials.isEmpty()) {
        options.append(QStringLiteral("initials=") + QString::fromLatin1(QUrl::toPercentEncoding(initials)));
    }
    if (!options.isEmpty()) source += QLatin1Char('?') + options.join(QLatin1Char('&'));
    return source;
}

QString TeamVisuals::backgroundSource(const QString& city, const QString& customBackground) {
    return QStringLiteral("image://xb/") + QString::fromStdString(TeamUiUtils::BackgroundPicturePath(
                                               customBackground.toStdString(), city.toStdString()));
}

QColor TeamVisuals::teamColor(const QString& color, bool shouldSupportDarkMode) {
    return TeamUiUtils::GetTeamColor(color.toStdString(), shouldSupportDarkMode);
}

QString TeamVisuals::initialsOf(const QString& name) {
    return TeamArtwork::InitialsOf(name);
}

} // namespace xb
