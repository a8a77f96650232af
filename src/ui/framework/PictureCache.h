#pragma once
// Decoded pictures kept for the whole run, by key, so that each file is decoded
// once; QML shows them as "image://xb/cache/<key>".

#include <QImage>
#include <QString>
#include <optional>

namespace xb {

class PictureCache {
public:
    static std::optional<QImage> Find(const QString& key);
    static void Store(const QString& key, const QImage& picture);
    static void Remove(const QString& key);
    static QString SourceOf(const QString& key) { return QStringLiteral("image://xb/cache/") + key; }
};

} // namespace xb
