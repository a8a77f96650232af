#include "ui/framework/TeamVisuals.h"

#include <QUrl>

#include "ui/framework/TeamArtwork.h"
#include "ui/framework/TeamUiUtils.h"

namespace xb {

QString TeamVisuals::logoSource(const QString& logo, const QString& color) {
    QString source = QStringLiteral("image://xb/") + QString::fromStdString(TeamUiUtils::LogoPicturePath(logo.toStdString()));
    if (!color.isEmpty()) source += QStringLiteral("?color=") + QString::fromLatin1(QUrl::toPercentEncoding(color));
    return source;
}

QString TeamVisuals::backgroundSource(const QString& city, const QString& customBackground) {
    return QStringLiteral("image://xb/") +
           QString::fromStdString(TeamUiUtils::BackgroundPicturePath(customBackground.toStdString(), city.toStdString()));
}

QColor TeamVisuals::teamColor(const QString& color, bool shouldSupportDarkMode) {
    return TeamUiUtils::GetTeamColor(color.toStdString(), shouldSupportDarkMode);
}

QString TeamVisuals::initialsOf(const QString& name) { return TeamArtwork::InitialsOf(name); }

} // namespace xb
