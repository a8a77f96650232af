/*
 * Colours packaged greyscale pictures and builds the URLs that ask for them. SourceOf only writes
 * path and colour into a URL and does not check that the picture exists. Draw does that check,
 * then loads, scales and tints, and returns a null image on failure.
 */
#include "ui/framework/TintedPictures.h"

#include <QFile>
#include <QUrl>

namespace xb {
namespace {

QString ResourceOf(const QString& path) {
    return QStringLiteral(":/assets/Pictures/") + path + QStringLiteral(".png");
}

} // namespace

bool TintedPictures::Exists(const QString& path) {
    // Refusing ".." keeps the path from climbing out of the Pictures folder.
    return !path.contains(QStringLiteral("..")) && QFile::exists(ResourceOf(path));
}

QImage TintedPictures::Draw(const QString& path, const QColor& color, int size) {
    if (!Exists(path)) return {};
    QImage picture(ResourceOf(path));
    if (picture.isNull()) return {};
    // The result fits inside a size by size square: a 200x100 picture at size 50 becomes 50x25. A
    // size of 0 or less keeps the packaged size.
    if (size > 0 && size != picture.width())
        picture = picture.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // The loop reads each pixel as a 32-bit QRgb with colour not premultiplied by alpha, which
    // this format guarantees.
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    const QColor tint = color.isValid() ? color : QColor(Qt::white);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = line[x];
            // In a greyscale picture the three channels are equal, so red alone gives the grey.
            const int grey = qRed(pixel);
            line[x] = qRgba(tint.red() * grey / 255, tint.green() * grey / 255, tint.blue() * grey / 255,
                            qAlpha(pixel) * tint.alpha() / 255);
        }
    }
    return picture;
}

QString TintedPictures::SourceOf(const QString& path, const QColor& color) {
    QString code = color.name(QColor::HexRgb);
    // HexRgb leaves out the alpha, so it is added at the end as two digits: alpha 128 gives
    // "#1e63e980". Qt's own notation puts alpha first.
    if (color.alpha() < 255) code += QStringLiteral("%1").arg(color.alpha(), 2, 16, QLatin1Char('0'));
    return QStringLiteral("image://xb/") + QLatin1String(PREFIX) + path + QStringLiteral("?color=") +
           QString::fromLatin1(QUrl::toPercentEncoding(code));
}

} // namespace xb
