#pragma once
// Fetching one remote picture safely: https only, at most MAX_BYTES, a
// timeout, and a decoded size check before anything is kept.

#include <QImage>
#include <QObject>
#include <QString>
#include <functional>

namespace xb {

class PictureDownload {
public:
    static constexpr qint64 MAX_BYTES = 4 * 1024 * 1024;
    static constexpr int TIMEOUT_MS = 15000;
    static constexpr int MAX_SIDE = 4096;

    // Only https addresses are fetched.
    static bool IsAllowedUrl(const QString& url);
    // A picture is kept when it is neither empty nor huge.
    static bool IsAcceptableSize(const QSize& size);
    // PNG or JPEG bytes, whatever the file name says; null when undecodable
    // or of an unacceptable size.
    static QImage Decode(const QByteArray& bytes);
    // Calls `done` on the main thread with the decoded picture, or a null one
    // and the reason; nothing is called once `caller` is destroyed.
    static void Fetch(QObject* caller, const QString& url,
                      std::function<void(const QImage& picture, const QString& error)> done);
};

} // namespace xb
