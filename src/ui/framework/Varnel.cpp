/*
 * Shows remote pictures through two caches keyed by the hash of the address: files on disk and
 * decoded pictures in PictureCache. LoadSpriteIntoImage sees to it that the file is there,
 * downloading it if needed; LoadSpriteFromPath then decodes it, stores it and sets the source of
 * the image. A file that does not decode is deleted, so that a later request downloads it again.
 */
#include "ui/framework/Varnel.h"

#include "model/Logger.h"
#include "ui/framework/PictureCache.h"
#include "ui/framework/TeamUiUtils.h"
#include "ui/framework/UiEnvironment.h"

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <openssl/sha.h>

namespace xb {
namespace {

QString CacheKey(const std::string& hash) {
    return QStringLiteral("varnel/") + QString::fromStdString(hash);
}

void ShowIn(QObject* image, const std::string& hash) {
    auto* item = qobject_cast<QQuickItem*>(image);
    // An item that is hidden at this moment keeps its old source; an object that is no QQuickItem
    // has no visibility to check.
    if (image && (!item || item->isVisible()))
        image->setProperty("source", PictureCache::SourceOf(CacheKey(hash)));
}

} // namespace

std::string Varnel::Sha1(const std::string& str) {
    std::string ascii;
    // Goes by code points, so a character outside the basic plane gives one "?" and not two.
    for (const char32_t c : QString::fromStdString(str).toUcs4())
        ascii.push_back(c < 128 ? static_cast<char>(c) : '?');
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(ascii.data()), ascii.size(), digest);
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string text;
    for (int i = 0; i < SHA_DIGEST_LENGTH; ++i) {
        if (i > 0) text.push_back('-');
        // High half first: the byte 0xAF gives "AF". 20 bytes and 19 hyphens make 59 characters.
        text.push_back(hex[digest[i] >> 4]);
        text.push_back(hex[digest[i] & 0xF]);
    }
    return text;
}

std::filesystem::path Varnel::GetCacheFolder() {
    return UiEnvironment::Instance().DetermineSavePath("Varnel");
}

std::filesystem::path Varnel::CachePathOf(const std::string& url) {
    return GetCacheFolder() / (Sha1(url) + ".jpg");
}

void Varnel::LoadSpriteIntoImage(QObject* caller, QObject* image, const QString& url,
                                 std::function<void(bool)> loadingCallback) {
    const std::string hash = Sha1(url.toStdString());
    const std::filesystem::path path = CachePathOf(url.toStdString());
    if (std::filesystem::exists(path)) {
        LoadSpriteFromPath(image, url, hash, path, std::move(loadingCallback));
        return;
    }
    // The image may be destroyed during the download. The pointer is then null, and the picture is
    // still decoded and cached, just not shown.
    QPointer<QObject> target(image);
    TeamUiUtils::DownloadImageAtUrl(
        caller, url, path, [target, url, hash, path, callback = std::move(loadingCallback)](bool done) {
            if (!done) {
                Logger::LogError("Couldn't load image at url " + url.toStdString());
                if (callback) callback(false);
                return;
            }
            LoadSpriteFromPath(target, url, hash, path, callback);
        });
}

void Varnel::LoadSpriteFromPath(QObject* image, const QString& url, const std::string& hash,
                                const std::filesystem::path& path,
                                std::function<void(bool)> loadingCallback) {
    if (PictureCache::Find(CacheKey(hash))) {
        ShowIn(image, hash);
        if (loadingCallback) loadingCallback(true);
        return;
    }
    const QImage picture = CreateTextureFromPath(path);
    if (picture.isNull()) {
        Logger::LogError("Corrupted cache image for " + url.toStdString() + " at path " + path.string() +
                         ". Deleting");
        // With an error_code a failed removal does not throw, so the callback below still runs.
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        if (loadingCallback) loadingCallback(false);
        return;
    }
    PictureCache::Store(CacheKey(hash), picture);
    ShowIn(image, hash);
    if (loadingCallback) loadingCallback(true);
}

QImage Varnel::CreateTextureFromPath(const std::filesystem::path& path) {
    return TeamUiUtils::ReadPicture(path);
}

} // namespace xb
