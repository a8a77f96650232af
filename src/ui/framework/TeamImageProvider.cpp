/*
 * Answers QML picture requests by matching the start of the requested path against fixed prefixes
 * and handing the rest to the drawing code, or to PictureCache for stored pictures. What follows
 * the "?" carries options such as a colour or initials. Nothing is remembered here between
 * requests, and a path that matches no branch yields a null picture.
 */
#include "ui/framework/TeamImageProvider.h"

#include "ui/framework/ColorUtils.h"
#include "ui/framework/IconArtwork.h"
#include "ui/framework/PictureCache.h"
#include "ui/framework/PortraitArtwork.h"
#include "ui/framework/TeamArtwork.h"
#include "ui/framework/TeamUiUtils.h"
#include "ui/framework/TintedPictures.h"

#include <QUrlQuery>

namespace xb {
namespace {

const QString kLogoPrefix = QStringLiteral("gfx/teams/ic_team_");
const QString kCityPrefix = QStringLiteral("gfx/cities/city_");
const QString kCachePrefix = QStringLiteral("cache/");
const QString kPortraitPrefix = QStringLiteral("gfx/portraits/");
const QString kIconPrefix = QStringLiteral("gfx/icons/");
const QString kContinentPrefix = QStringLiteral("gfx/continents/");

// The larger requested side, raised to at least 16; the fallback counts only when neither side is
// positive. A request of 40x0 gives 40, 10x4 gives 16, and an unset size (-1x-1) gives the
// fallback.
int SideOf(const QSize& requested, int fallback) {
    const int side = std::max(requested.width(), requested.height());
    return side > 0 ? std::max(side, 16) : fallback;
}

// Both sides must be positive, since a background is not square: 300x0 still gives 412x240.
QSize BackgroundSize(const QSize& requested) {
    return requested.width() > 0 && requested.height() > 0 ? requested : QSize(412, 240);
}

QString NameOf(const QString& pictureName) {
    return QString(pictureName).replace(QLatin1Char('_'), QLatin1Char(' '));
}

} // namespace

QImage TeamImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    const int query = id.indexOf(QLatin1Char('?'));
    const QString path = query < 0 ? id : id.left(query);
    const QUrlQuery options(query < 0 ? QString() : id.mid(query + 1));
    QImage picture;
    if (path.startsWith(kLogoPrefix)) {
        const TeamUiUtils::LogoStyle style =
            TeamUiUtils::StyleOfLogo(path.mid(kLogoPrefix.size()).toStdString());
        // FullyDecoded turns "%23" back into "#" before the colour is parsed.
        const QColor color =
            options.hasQueryItem(QStringLiteral("color"))
                ? ColorUtils::ParseColor(options.queryItemValue(QStringLiteral("color"), QUrl::FullyDecoded))
                : style.color;
        const QString initials = options.hasQueryItem(QStringLiteral("initials"))
                                     ? options.queryItemValue(QStringLiteral("initials"), QUrl::FullyDecoded)
                                     : TeamArtwork::InitialsOf(style.name);
        // Initials from the query can have any length, so they are cut: "ABCD" is drawn as "ABC".
        picture = TeamArtwork::DrawLogo(initials.left(3), color, SideOf(requestedSize, 256));
    } else if (path.startsWith(kCityPrefix)) {
        // The raw name, underscores included, goes to the colour lookup, which is keyed by picture
        // name; only the drawn text gets blanks.
        const QString city = path.mid(kCityPrefix.size());
        picture = TeamArtwork::DrawBackground(NameOf(city), BackgroundSize(requestedSize),
                                              TeamUiUtils::ColorOfCity(city.toStdString()));
    } else if (path.startsWith(kContinentPrefix)) {
        // A scouting destination's skyline, its tone drawn from its name.
        picture = TeamArtwork::DrawBackground(NameOf(path.mid(kContinentPrefix.size())),
                                              BackgroundSize(requestedSize), QColor());
    } else if (path == QLatin1String("gfx/cities/epic_game_background")) {
        // This path does not begin with "gfx/cities/city_", so the city branch lets it through to
        // here.
        picture = TeamArtwork::DrawBackground(QString(), BackgroundSize(requestedSize));
    } else if (path.startsWith(kPortraitPrefix)) {
        // Needs exactly a folder and a name: "a/b" is drawn, while "a" or "a/b/c" leaves the
        // picture null.
        const QStringList parts = path.mid(kPortraitPrefix.size()).split(QLatin1Char('/'));
        if (parts.size() == 2)
            picture = PortraitArtwork::Draw(parts[0], parts[1], SideOf(requestedSize, 256));
    } else if (path.startsWith(kIconPrefix)) {
        const QColor color =
            ColorUtils::ParseColor(options.queryItemValue(QStringLiteral("color"), QUrl::FullyDecoded));
        picture = IconArtwork::Draw(path.mid(kIconPrefix.size()),
                                    options.hasQueryItem(QStringLiteral("color")) ? color : QColor(Qt::white),
                                    SideOf(requestedSize, 96));
    } else if (path.startsWith(QLatin1String(TintedPictures::PREFIX))) {
        picture = TintedPictures::Draw(
            path.mid(static_cast<int>(qstrlen(TintedPictures::PREFIX))),
            ColorUtils::ParseColor(options.queryItemValue(QStringLiteral("color"), QUrl::FullyDecoded)),
            SideOf(requestedSize, 256));
    } else if (path.startsWith(kCachePrefix)) {
        // A stored picture is returned at its own size; the requested size is not applied.
        picture = PictureCache::Find(path.mid(kCachePrefix.size())).value_or(QImage());
    }
    // Reports the size of the picture really made, which can differ from the one requested; a null
    // picture reports 0x0.
    if (size) *size = picture.size();
    return picture;
}

} // namespace xb
