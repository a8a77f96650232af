/*
 * A process-wide map of pictures behind one mutex. Find, Store and Remove each take the lock
 * themselves, and ShowIn goes through Store.
 */
#include "ui/framework/PictureCache.h"

#include <QVariant>
#include <map>
#include <mutex>

namespace xb {
namespace {

// The image provider may read from QML's loader threads.
std::mutex cacheMutex;
// Call only with cacheMutex held. The mutex isn't recursive, so a holder must not call Find, Store
// or Remove.
std::map<QString, QImage>& Pictures() {
    static std::map<QString, QImage> pictures;
    return pictures;
}

} // namespace

std::optional<QImage> PictureCache::Find(const QString& key) {
    std::lock_guard lock(cacheMutex);
    const auto found = Pictures().find(key);
    if (found == Pictures().end()) return std::nullopt;
    return found->second;
}

void PictureCache::Store(const QString& key, const QImage& picture) {
    std::lock_guard lock(cacheMutex);
    Pictures()[key] = picture;
}

void PictureCache::ShowIn(QObject* image, const QString& key, const QImage& picture) {
    if (!image) return;
    Store(key, picture);
    // QML's own cache could return the older picture for the same address, and setting an
    // unchanged source does nothing, so the source is emptied first.
    image->setProperty("cache", false);
    image->setProperty("source", QString());
    image->setProperty("source", SourceOf(key));
}

void PictureCache::Remove(const QString& key) {
    std::lock_guard lock(cacheMutex);
    Pictures().erase(key);
}

} // namespace xb
