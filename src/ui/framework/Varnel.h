#pragma once
// Any remote picture shown through a disk cache: the file is named after the
// SHA-1 of the address, downloaded once and decoded once per run.

#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>
#include <string>

class QImage;

namespace xb {

class Varnel {
public:
    // The address as ASCII (other characters as "?"), hashed with SHA-1, as 20
    // upper-case hexadecimal pairs joined by hyphens.
    static std::string Sha1(const std::string& str);
    static std::filesystem::path GetCacheFolder();
    // The cache file of an address.
    static std::filesystem::path CachePathOf(const std::string& url);

    // Shows the picture at `url` in `image` (a QML Image: its source is set),
    // from the cache or after a download; `loadingCallback` tells the outcome.
    static void LoadSpriteIntoImage(QObject* caller, QObject* image, const QString& url,
                                    std::function<void(bool)> loadingCallback);
    static void LoadSpriteFromPath(QObject* image, const QString& url, const std::string& hash,
                                   const std::filesystem::path& path,
                                   std::function<void(bool)> loadingCallback);
    static QImage CreateTextureFromPath(const std::filesystem::path& path);
};

} // namespace xb
