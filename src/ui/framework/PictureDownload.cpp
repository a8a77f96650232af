/*
 * Downloads a picture in steps that can each refuse it: the address, the running byte count, the
 * final byte count, and the size before and after decoding. Fetch drives them, and each failure
 * ends in a null picture with a reason.
 */
#include "ui/framework/PictureDownload.h"

#include <QBuffer>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QUrl>

namespace xb {
namespace {

// One shared manager, created on first use and never deleted, so no destructor runs during static
// teardown when the application may be gone.
QNetworkAccessManager& Network() {
    static QNetworkAccessManager* manager = new QNetworkAccessManager();
    return *manager;
}

} // namespace

bool PictureDownload::IsAllowedUrl(const QString& url) {
    const QUrl parsed(url, QUrl::StrictMode);
    return parsed.isValid() && parsed.scheme() == QLatin1String("https") && !parsed.host().isEmpty();
}

// Each side must be 1 to 4096: 4096 by 4096 passes, 4097 by 1 does not. An unknown size is invalid
// and is refused too.
bool PictureDownload::IsAcceptableSize(const QSize& size) {
    return size.isValid() && !size.isEmpty() && size.width() <= MAX_SIDE && size.height() <= MAX_SIDE;
}

QImage PictureDownload::Decode(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The header gives the size, so a huge picture is refused before decoding.
    if (!IsAcceptableSize(reader.size())) return {};
    const QImage picture = reader.read();
    return IsAcceptableSize(picture.size()) ? picture : QImage();
}

void PictureDownload::Fetch(QObject* caller, const QString& url,
                            std::function<void(const QImage&, const QString&)> done) {
    if (!IsAllowedUrl(url)) {
        // Here `done` runs before Fetch returns, unlike the results that arrive from the network.
        done(QImage(), QStringLiteral("Only https picture addresses are fetched: ") + url);
        return;
    }
    QNetworkRequest request{QUrl(url)};
    request.setTransferTimeout(TIMEOUT_MS);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = Network().get(request);
    QPointer<QObject> guard(caller);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        // The total is -1 when the server gives no length, so the received count is checked as
        // well. An abort also ends in finished, which reports it as an error.
        if (received > MAX_BYTES || total > MAX_BYTES) reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, guard, done = std::move(done)] {
        // Comes before the guard check so that the reply is freed even when the caller is gone.
        reply->deleteLater();
        if (!guard) return;
        if (reply->error() != QNetworkReply::NoError) {
            done(QImage(), reply->errorString());
            return;
        }
        // Reading one byte past the limit is enough to tell a picture of exactly MAX_BYTES from a
        // larger one.
        const QByteArray bytes = reply->read(MAX_BYTES + 1);
        if (bytes.size() > MAX_BYTES) {
            done(QImage(), QStringLiteral("The picture is larger than allowed"));
            return;
        }
        const QImage picture = Decode(bytes);
        if (picture.isNull()) {
            done(QImage(), QStringLiteral("The data is no picture of an acceptable size"));
            return;
        }
        done(picture, QString());
    });
}

} // namespace xb
