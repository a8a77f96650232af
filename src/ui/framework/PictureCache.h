#pragma once
// Decoded pictures kept for the whole run, by key, so that each file is decoded
// once; QML shows them as "image://xb/cache/<key>".

#include <QImage>
#include <QObject>
#include <QString>
#include <optional>

namespace xb {

class PictureCache {
public:
    static std::optional<QImage> Find(const QString& key);
    static void Store(const QString& key, const QImage& picture);
    static void Remove(const QString& key);
    static QString SourceOf(const QString& key) { return QStringLiteral("image://xb/cache/") + key; }
    // Keeps the picture under `key` and shows it in a layout Image, even when
    // it already showed that key.
    static void ShowIn(QObject* image, const QString& key, const QImage& picture);
};

} // namespace xb
