#pragma once
// The packaged greyscale pictures (jersey patterns, avatar parts) drawn in a
// colour: each pixel's grey multiplies the colour, its alpha is kept, so
// white takes the colour and shading stays darker.

#include <QColor>
#include <QImage>
#include <QString>

namespace xb {

class TintedPictures {
public:
    static constexpr const char* PREFIX = "gfx/tinted/";

    // `path` names a picture under the packaged "Pictures" folder without its
    // ".png"; a null picture when there is none.
    static QImage Draw(const QString& path, const QColor& color, int size);
    static QString SourceOf(const QString& path, const QColor& color);
    static bool Exists(const QString& path);
};

} // namespace xb
