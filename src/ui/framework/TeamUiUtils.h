#pragma once
// Team pictures and colours: packaged logos and city backgrounds (drawn by
// TeamArtwork), custom logos and player avatars downloaded once and kept as
// square PNG files under the save folder, and the team colour.

#include <QColor>
#include <QImage>
#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QQuickItem;

namespace xb {

class SportsTeam;
class TeamData;

class TeamUiUtils {
public:
    static constexpr const char* TEAM_CUSTOM_LOGO_AVATAR_TAG = "avatar";
    static constexpr const char* EPIC_BACKGROUND = "gfx/cities/epic_game_background";

    // "gfx/teams/ic_team_" + the logo name in lower case, blanks as "_".
    static std::string LogoPicturePath(const std::string& logo);
    // The city's (or custom background's) picture, or the neutral background
    // when the game has none for that name.
    static std::string BackgroundPicturePath(const std::string& customBackgroundUrl, const std::string& city);
    // Cities with a background of their own (the catalogue's cities).
    static void SetPackagedCities(std::vector<std::string> cities);
    // Takes the cities, and each logo's team name and colour, from the catalogue.
    static void UseCatalogue(const TeamData& catalogue);
    // The team name and colour drawn for a logo (or its picture name): the
    // catalogue's when it has the logo, else the logo's own words.
    struct LogoStyle {
        QString name;
        QColor color;
    };
    static LogoStyle StyleOfLogo(const std::string& logo);
    // The catalogue colour of a city (or its picture name); invalid when none.
    static QColor ColorOfCity(const std::string& city);

    // The packaged logo picture, in `color` when it is valid.
    static QImage GetTeamLogo(const std::string& logo, const QColor& color = QColor());
    // A team's logo: its custom logo, its avatar when the custom logo is
    // "avatar" (null when that file is missing), else the packaged one.
    static QImage GetTeamLogo(const std::string& teamId, const std::string& logo,
                              const std::string& customLogoUrl, const QColor& color);
    // The same from the team's own fields, in its colour; a logo the
    // catalogue does not name shows the initials of the team's name.
    static QImage GetTeamLogo(const SportsTeam& team);
    static QImage GetTeamBackground(const std::string& customBackgroundUrl, const std::string& city);
    // Fills a TeamNameText label: the whole name, the short name of the club
    // in `league` where it has no room.
    static void ShowTeamName(QQuickItem* label, const SportsTeam& team,
                             const std::vector<std::shared_ptr<SportsTeam>>& league);
    static QColor GetTeamColor(const std::string& color) { return GetTeamColor(color, false); }
    static QColor GetTeamColor(const std::string& color, bool shouldSupportDarkMode);

    // Paths of the picture files; none for an id that is no safe file name.
    static std::optional<std::filesystem::path> GetAvatarFilePath(const std::string& playerId);
    static std::optional<std::filesystem::path> GetCustomLogoFilePath(const std::string& customLogoUrl);
    // Letters, digits, "-" and "_" only, 1 to 64 of them.
    static bool IsSafeFileId(const std::string& id);

    // The top square of a picture, centred horizontally.
    static QImage SquareCrop(const QImage& picture);
    // Writes the square crop as PNG, creating the folder; false on failure.
    static bool SaveTextureToFile(const QImage& picture, const std::filesystem::path& path);
    // Downloads a picture and stores its square crop as PNG at `path`.
    static void DownloadImageAtUrl(QObject* caller, const QString& url, const std::filesystem::path& path,
                                   std::function<void(bool)> callback);
    // Downloads a new custom logo; the callback gets its new id, or none.
    static void TryToDownloadCustomLogo(QObject* caller, const QString& customLogoUrl,
                                        std::function<void(std::optional<std::string>)> downloadingCallback);
    // The player's avatar when cached or on file (also given to
    // `loadingCallback`); otherwise starts its download, tells only
    // `downloadingCallback` when done, and returns a null picture.
    static QImage GetCustomAvatar(QObject* caller, const QString& avatarUrl, const std::string& playerId,
                                  std::function<void(bool)> downloadingCallback,
                                  std::function<void(const QImage&)> loadingCallback);
    // A picture drawn in the avatar creator, stored as JPEG data under the
    // avatar's ".png" name; returns the path, or none.
    static std::optional<std::filesystem::path> SavePngTextureToAvatarFile(const QImage& texture,
                                                                           const std::string& playerId);
    static void ClearAvatarCache(const std::string& playerId);

    // Reads and decodes a picture file; null when missing or undecodable.
    static QImage ReadPicture(const std::filesystem::path& path);
};

} // namespace xb
