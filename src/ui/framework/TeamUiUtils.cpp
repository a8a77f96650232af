/*
 * Resolves team, city and player names to pictures, colours and file paths. UseCatalogue fills
 * three shared tables, keyed by picture name, which the logo and background lookups read; before
 * it runs they fall back to colours and words derived from the name itself. Custom logos and
 * avatars are looked up in PictureCache first, then on disk, and what is read from disk goes into
 * the cache. Downloads write the file only, so a later lookup brings the picture into memory.
 */
#include "ui/framework/TeamUiUtils.h"

#include "model/ClubName.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "model/SportsTeam.h"
#include "model/TeamData.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/PictureCache.h"
#include "ui/framework/PictureDownload.h"
#include "ui/framework/TeamArtwork.h"
#include "ui/framework/UiEnvironment.h"

#include <QFile>
#include <QImageWriter>
#include <QQuickItem>
#include <algorithm>
#include <map>
#include <set>

namespace xb {
namespace {

// These match the sizes TeamImageProvider uses when a request names none.
constexpr int kLogoSize = 256;
const QSize kBackgroundSize(412, 240);

// By picture name.
std::set<std::string>& PackagedCities() {
    // Created at first use, so it is ready no matter in which order other statics are initialised.
    static std::set<std::string> cities;
    return cities;
}

std::map<std::string, QColor>& CityColors() {
    static std::map<std::string, QColor> colors;
    return colors;
}

std::map<std::string, TeamUiUtils::LogoStyle>& LogoStyles() {
    static std::map<std::string, TeamUiUtils::LogoStyle> styles;
    return styles;
}

// The common key of all three tables: "New York" and "new_york" both give "new_york". The unsigned
// char parameter matters because tolower is undefined for negative values, which bytes of
// non-ASCII text can be.
std::string PictureName(const std::string& name) {
    std::string text = name;
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return c == ' ' ? '_' : static_cast<char>(std::tolower(c)); });
    return text;
}

// The prefixes keep a custom logo and an avatar with the same id from sharing a cache entry.
QString CustomLogoKey(const std::string& id) {
    return QStringLiteral("logo/") + QString::fromStdString(id);
}
QString AvatarKey(const std::string& id) {
    return QStringLiteral("avatar/") + QString::fromStdString(id);
}

} // namespace

std::string TeamUiUtils::LogoPicturePath(const std::string& logo) {
    return "gfx/teams/ic_team_" + PictureName(logo);
}

std::string TeamUiUtils::BackgroundPicturePath(const std::string& customBackgroundUrl,
                                               const std::string& city) {
    // A custom background name takes precedence over the city, even when it is unknown and so
    // leads to the neutral background.
    const std::string name = customBackgroundUrl.empty() ? city : customBackgroundUrl;
    const std::string picture = PictureName(name);
    return PackagedCities().count(picture) ? "gfx/cities/city_" + picture : EPIC_BACKGROUND;
}

void TeamUiUtils::SetPackagedCities(std::vector<std::string> cities) {
    PackagedCities().clear();
    for (const std::string& city : cities)
        PackagedCities().insert(PictureName(city));
}

// The new tables are built aside and then replace the old ones whole, so nothing of an earlier
// catalogue remains. Where entries share a key the later one wins: an alternate city overrides a
// city's colour, and the last team name using a logo gives its name.
void TeamUiUtils::UseCatalogue(const TeamData& catalogue) {
    std::vector<std::string> cities;
    std::map<std::string, LogoStyle> styles;
    std::map<std::string, QColor> cityColors;
    for (const auto* list : {&catalogue.listCities, &catalogue.ListAlternateCities}) {
        for (const City& city : *list) {
            cities.push_back(city.name);
            cityColors[PictureName(city.name)] = ColorUtils::ParseColor(city.color);
            // Cities supply only the colour and the team names below supply only the name, so an
            // entry can be half filled. StyleOfLogo completes the missing half.
            styles[PictureName(city.logo)].color = ColorUtils::ParseColor(city.color);
        }
    }
    for (const TeamName& team : catalogue.listTeamNames) {
        styles[PictureName(team.logo)].name = QString::fromStdString(team.name);
    }
    SetPackagedCities(std::move(cities));
    LogoStyles() = std::move(styles);
    CityColors() = std::move(cityColors);
}

QColor TeamUiUtils::ColorOfCity(const std::string& city) {
    const auto found = CityColors().find(PictureName(city));
    return found == CityColors().end() ? QColor() : found->second;
}

TeamUiUtils::LogoStyle TeamUiUtils::StyleOfLogo(const std::string& logo) {
    const std::string key = PictureName(logo);
    LogoStyle style;
    if (const auto found = LogoStyles().find(key); found != LogoStyles().end()) style = found->second;
    // Falls back to the logo's own words: "Red_Fox" has the key "red_fox" and gets the name "red
    // fox".
    if (style.name.isEmpty())
        style.name = QString::fromStdString(key).replace(QLatin1Char('_'), QLatin1Char(' '));
    // Comes after the name is settled, because the substitute colour is derived from it. A fully
    // transparent colour counts as none.
    if (!style.color.isValid() || style.color.alpha() == 0)
        style.color = TeamArtwork::ColorForName(style.name);
    return style;
}

QImage TeamUiUtils::GetTeamLogo(const std::string& logo, const QColor& color) {
    const LogoStyle style = StyleOfLogo(logo);
    return TeamArtwork::DrawLogo(TeamArtwork::InitialsOf(style.name),
                                 color.isValid() && color.alpha() > 0 ? color : style.color, kLogoSize);
}

QImage TeamUiUtils::GetTeamLogo(const std::string& teamId, const std::string& logo,
                                const std::string& customLogoUrl, const QColor& color) {
    // An empty custom logo means the packaged one, so neither the cache nor the disk is consulted.
    if (customLogoUrl.empty()) return GetTeamLogo(logo, color);
    if (auto cached = PictureCache::Find(CustomLogoKey(customLogoUrl))) return *cached;
    if (auto cached = PictureCache::Find(AvatarKey(teamId))) return *cached;
    // Has to come before the custom logo path is built: "avatar" is itself a valid file id and
    // would otherwise be looked for among the custom logos.
    if (customLogoUrl == TEAM_CUSTOM_LOGO_AVATAR_TAG) {
        const auto path = GetAvatarFilePath(teamId);
        const QImage avatar = path ? ReadPicture(*path) : QImage();
        // A null picture is returned and not cached, so the next call looks for the file again.
        if (avatar.isNull()) {
            Logger::Log("Team custom avatar - No file at path " + (path ? path->string() : teamId));
            return {};
        }
        PictureCache::Store(AvatarKey(teamId), avatar);
        return avatar;
    }
    const auto path = GetCustomLogoFilePath(customLogoUrl);
    const QImage custom = path ? ReadPicture(*path) : QImage();
    // Unlike a missing avatar, an unreadable custom logo falls back to the packaged one. The
    // failure is not cached either.
    if (custom.isNull()) {
        Logger::LogError("Custom logo could not be read: " + customLogoUrl);
        return GetTeamLogo(logo, color);
    }
    PictureCache::Store(CustomLogoKey(customLogoUrl), custom);
    return custom;
}

QImage TeamUiUtils::GetTeamLogo(const SportsTeam& team) {
    const QColor color = GetTeamColor(team.Color);
    const auto style = LogoStyles().find(PictureName(team.Logo));
    // An entry alone is not enough: a logo known only from a city has a colour but an empty name.
    const bool isCatalogueLogo = style != LogoStyles().end() && !style->second.name.isEmpty();
    // A cup's own team wears a logo the catalogue does not name: its crest
    // takes the team's initials, not the letters of the logo's file name.
    if (team.CustomLogoUrl.empty() && !isCatalogueLogo && !team.Name.empty()) {
        const QString name = QString::fromStdString(team.Name);
        return TeamArtwork::DrawLogo(TeamArtwork::InitialsOf(name),
                                     color.isValid() && color.alpha() > 0 ? color : TeamArtwork::ColorForName(name),
                                     kLogoSize);
    }
    return GetTeamLogo(team.Id, team.Logo, team.CustomLogoUrl, color);
}

QImage TeamUiUtils::GetTeamBackground(const std::string& customBackgroundUrl, const std::string& city) {
    const std::string path = BackgroundPicturePath(customBackgroundUrl, city);
    const std::string name = customBackgroundUrl.empty() ? city : customBackgroundUrl;
    // The neutral background is drawn without a name. The colour is still looked up by the chosen
    // name and is invalid when the catalogue has none.
    return TeamArtwork::DrawBackground(path == EPIC_BACKGROUND ? QString() : QString::fromStdString(name),
                                       kBackgroundSize, ColorOfCity(name));
}

void TeamUiUtils::ShowTeamName(QQuickItem* label, const SportsTeam& team,
                               const std::vector<std::shared_ptr<SportsTeam>>& league) {
    if (!label) return;
    label->setProperty("fullName", QString::fromStdString(ClubName::Full(team)));
    label->setProperty("shortName", QString::fromStdString(ClubName::Short(team, league)));
}

QColor TeamUiUtils::GetTeamColor(const std::string& color, bool shouldSupportDarkMode) {
    const QColor parsed = ColorUtils::ParseColor(color);
    return shouldSupportDarkMode ? ColorUtils::Lighter(parsed, 1.5f, true) : parsed;
}

// The id becomes part of a file name, so dots, slashes and blanks are refused: "ab-1_c" passes,
// "a.b" does not.
bool TeamUiUtils::IsSafeFileId(const std::string& id) {
    if (id.empty() || id.size() > 64) return false;
    return std::all_of(id.begin(), id.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

std::optional<std::filesystem::path> TeamUiUtils::GetAvatarFilePath(const std::string& playerId) {
    if (!IsSafeFileId(playerId)) return std::nullopt;
    return UiEnvironment::Instance().DetermineSavePath("Avatars") / ("avatar_" + playerId + ".png");
}

// Expects the short id that TryToDownloadCustomLogo hands out, despite the parameter's name; a web
// address already fails at its colon.
std::optional<std::filesystem::path> TeamUiUtils::GetCustomLogoFilePath(const std::string& customLogoUrl) {
    if (!IsSafeFileId(customLogoUrl)) return std::nullopt;
    return UiEnvironment::Instance().DetermineSavePath("CustomLogos") / (customLogoUrl + ".png");
}

// A 300x200 picture gives the 200x200 square starting at x = 50; a 200x300 one keeps its top 200
// rows and loses the bottom.
QImage TeamUiUtils::SquareCrop(const QImage& picture) {
    const int side = std::min(picture.width(), picture.height());
    return picture.copy((picture.width() - side) / 2, 0, side, side);
}

bool TeamUiUtils::SaveTextureToFile(const QImage& picture, const std::filesystem::path& path) {
    std::error_code error;
    // An existing folder is no error here; only a real failure to create it ends the save.
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) return false;
    // The file only appears under its name once it is complete.
    const QString finalName = QString::fromStdString(path.string());
    const QString partName = finalName + QStringLiteral(".part");
    // The format is given explicitly because the ".part" ending says nothing about it.
    QImageWriter writer(partName, "png");
    if (!writer.write(SquareCrop(picture))) return false;
    // QFile::rename does not overwrite, so an older file has to go first or replacing a picture
    // would fail.
    QFile::remove(finalName);
    return QFile::rename(partName, finalName);
}

// The callback is called without a check for being empty, so a caller must pass a real one. It
// gets true only when the picture was both fetched and stored.
void TeamUiUtils::DownloadImageAtUrl(QObject* caller, const QString& url, const std::filesystem::path& path,
                                     std::function<void(bool)> callback) {
    Logger::Log("Custom image - Downloading at " + url.toStdString());
    PictureDownload::Fetch(
        caller, url,
        [url, path, callback = std::move(callback)](const QImage& picture, const QString& error) {
            if (picture.isNull()) {
                Logger::LogError(error.toStdString());
                callback(false);
                return;
            }
            Logger::Log("Custom image - Downloaded at " + url.toStdString());
            const bool stored = SaveTextureToFile(picture, path);
            if (!stored) Logger::LogError("Custom image - Could not store " + path.string());
            callback(stored);
        });
}

void TeamUiUtils::TryToDownloadCustomLogo(
    QObject* caller, const QString& customLogoUrl,
    std::function<void(std::optional<std::string>)> downloadingCallback) {
    // Each download gets a fresh id, which names the file and is what the callback receives; the
    // address itself is not kept.
    const std::string id = RandomExtension::GenerateShortId();
    const auto path = GetCustomLogoFilePath(id);
    if (!path) {
        // In this case the callback runs before the method returns, not later as after a download.
        downloadingCallback(std::nullopt);
        return;
    }
    DownloadImageAtUrl(caller, customLogoUrl, *path,
                       [id, callback = std::move(downloadingCallback)](bool done) {
                           callback(done ? std::optional<std::string>(id) : std::nullopt);
                       });
}

QImage TeamUiUtils::GetCustomAvatar(QObject* caller, const QString& avatarUrl, const std::string& playerId,
                                    std::function<void(bool)> downloadingCallback,
                                    std::function<void(const QImage&)> loadingCallback) {
    // For a cached or stored avatar, loadingCallback runs before the return, and
    // downloadingCallback is not called at all.
    if (auto cached = PictureCache::Find(AvatarKey(playerId))) {
        if (loadingCallback) loadingCallback(*cached);
        return *cached;
    }
    const auto path = GetAvatarFilePath(playerId);
    if (!path) {
        if (downloadingCallback) downloadingCallback(false);
        return {};
    }
    const QImage avatar = ReadPicture(*path);
    if (!avatar.isNull()) {
        PictureCache::Store(AvatarKey(playerId), avatar);
        if (loadingCallback) loadingCallback(avatar);
        return avatar;
    }
    Logger::Log("Avatar - No file at path " + path->string());
    // The wrapper makes an empty downloadingCallback acceptable to DownloadImageAtUrl. The
    // finished picture is neither cached nor passed on; calling GetCustomAvatar again reads it
    // from the file.
    DownloadImageAtUrl(caller, avatarUrl, *path, [callback = std::move(downloadingCallback)](bool done) {
        if (callback) callback(done);
    });
    return {};
}

// Writes the picture uncropped and leaves the cache alone, so an avatar cached earlier keeps being
// shown until it is removed. ClearAvatarCache also deletes the file, so it has to be called before
// this method, not after it.
std::optional<std::filesystem::path> TeamUiUtils::SavePngTextureToAvatarFile(const QImage& texture,
                                                                             const std::string& playerId) {
    const auto path = GetAvatarFilePath(playerId);
    if (!path || texture.isNull()) return std::nullopt;
    std::error_code error;
    std::filesystem::create_directories(path->parent_path(), error);
    if (error) return std::nullopt;
    // The explicit format decides the encoding; the ".png" ending of the path has no say in it.
    QImageWriter writer(QString::fromStdString(path->string()), "jpeg");
    if (!writer.write(texture)) return std::nullopt;
    return path;
}

// Removes both the file and the cached picture, as either one left behind would bring the old
// avatar back. A missing file is ignored, and the cache entry goes even when the id yields no
// path.
void TeamUiUtils::ClearAvatarCache(const std::string& playerId) {
    if (const auto path = GetAvatarFilePath(playerId)) {
        std::error_code ignored;
        std::filesystem::remove(*path, ignored);
    }
    PictureCache::Remove(AvatarKey(playerId));
}

QImage TeamUiUtils::ReadPicture(const std::filesystem::path& path) {
    QFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::ReadOnly)) return {};
    // Reads at most one byte over the limit: an oversized file then arrives longer than MAX_BYTES
    // instead of looking like one that just fits, and is not loaded whole.
    return PictureDownload::Decode(file.read(PictureDownload::MAX_BYTES + 1));
}

} // namespace xb
