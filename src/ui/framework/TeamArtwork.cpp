/*
 * Paints logos and backgrounds from the back layer to the front, so the order of the drawing calls
 * decides what stays visible. Measures are mostly fractions of the requested size, which keeps the
 * proportions at any resolution. Fnv1a ties a name to its picture: it picks the fallback colour
 * and seeds the skyline's random numbers. Nothing is kept between calls.
 */
#include "ui/framework/TeamArtwork.h"

#include "ui/framework/ColorUtils.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cstdint>
#include <random>

namespace xb {
namespace {

// Lower-cases first, so names differing only in case share a picture. It mixes in whole UTF-16
// units and relies on unsigned wrap-around; any change here gives existing names new colours and
// skylines.
std::uint32_t Fnv1a(const QString& text) {
    std::uint32_t hash = 2166136261u;
    for (const QChar c : text.toLower()) {
        hash ^= c.unicode();
        hash *= 16777619u;
    }
    return hash;
}

} // namespace

QString TeamArtwork::InitialsOf(const QString& name) {
    const QStringList words = name.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Empty or blank names get fixed letters.
    if (words.isEmpty()) return QStringLiteral("XB");
    QString initials;
    for (const QString& word : words) {
        if (initials.size() == 3) break;
        initials += word.front().toUpper();
    }
    return initials;
}

QColor TeamArtwork::ColorForName(const QString& name) {
    static const QColor colors[] = {QColor("#C8102E"), QColor("#0C2C56"), QColor("#005A9C"),
                                    QColor("#FD5A1E"), QColor("#0E3386"), QColor("#27251F"),
                                    QColor("#134A8E"), QColor("#BA0021"), QColor("#004687"),
                                    QColor("#003831"), QColor("#E81828"), QColor("#5A2D82")};
    // The index is the hash modulo 12, so adding, removing or reordering colours changes which
    // names get which.
    return colors[Fnv1a(name) % (sizeof(colors) / sizeof(colors[0]))];
}

QImage TeamArtwork::DrawLogo(const QString& initials, const QColor& color, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, and the corners outside the crest are never
    // painted.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // An invalid or fully transparent colour falls back to blue.
    const QColor base = color.isValid() && color.alpha() > 0 ? color : QColor("#1E63E9");
    // A very dark base gets a lighter rim, as a darker one would hardly show against it.
    const QColor rim = ColorUtils::IsColorVeryDark(base) ? base.lighter(165) : base.darker(150);
    const QRectF outer(size * 0.04, size * 0.04, size * 0.92, size * 0.92);
    painter.setPen(Qt::NoPen);
    painter.setBrush(rim);
    painter.drawEllipse(outer);
    const QRectF inner = outer.adjusted(size * 0.07, size * 0.07, -size * 0.07, -size * 0.07);
    QLinearGradient fill(inner.topLeft(), inner.bottomLeft());
    fill.setColorAt(0, base.lighter(118));
    fill.setColorAt(1, base);
    painter.setBrush(fill);
    painter.drawEllipse(inner);

    // Two stitched seams, as on a ball.
    QPen seam(QColor(255, 255, 255, 56), size * 0.02, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(seam);
    painter.setBrush(Qt::NoBrush);
    // Each seam is the inner edge of an ellipse lying mostly outside the crest. At size 100 the
    // inner circle spans 11 to 89; the left ellipse ends near 23.5 and the right one starts near
    // 76.5.
    const QRectF left(inner.left() - inner.width() * 0.74, inner.top(), inner.width() * 0.9, inner.height());
    const QRectF right(inner.right() - inner.width() * 0.16, inner.top(), inner.width() * 0.9,
                       inner.height());
    painter.save();
    QPainterPath clip;
    clip.addEllipse(inner.adjusted(size * 0.03, size * 0.03, -size * 0.03, -size * 0.03));
    // Cuts off the parts of the ellipses beyond the crest; restore() lifts the clip before the
    // letters are drawn.
    painter.setClipPath(clip);
    painter.drawEllipse(left);
    painter.drawEllipse(right);
    painter.restore();

    QFont font(QStringLiteral("Inter"));
    font.setWeight(QFont::ExtraBold);
    static constexpr double kLetterScale[] = {0.46, 0.46, 0.36, 0.28};
    // Indexed by letter count, so more letters get a smaller font: at size 100, two letters take
    // 36 pixels and three or more take 28.
    font.setPixelSize(static_cast<int>(size * kLetterScale[std::min<qsizetype>(initials.size(), 3)]));
    font.setLetterSpacing(QFont::PercentageSpacing, 96);
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 0, 60));
    painter.drawText(inner.translated(0, size * 0.015), Qt::AlignCenter, initials);
    painter.setPen(Qt::white);
    painter.drawText(inner, Qt::AlignCenter, initials);
    return image;
}

QImage TeamArtwork::DrawBackground(const QString& seedName, const QSize& size, const QColor& cityTone) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool neutral = seedName.isEmpty();
    const QColor tone = neutral ? QColor("#1E63E9") : cityTone.isValid() ? cityTone : ColorForName(seedName);
    const qreal w = size.width(), h = size.height();

    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor("#0A1020"));
    sky.setColorAt(0.55, tone.darker(260));
    sky.setColorAt(1, tone.darker(170));
    painter.fillRect(image.rect(), sky);

    // Stadium lights glowing above the stands.
    const qreal glowRadius = std::min(w, h) * 0.42;
    for (const qreal x : {0.18, 0.82}) {
        // The glow fades to zero alpha at its radius, so filling the whole image changes nothing
        // beyond it.
        QRadialGradient glow(QPointF(w * x, std::min(h * 0.22, glowRadius * 0.6)), glowRadius);
        glow.setColorAt(0, QColor(255, 244, 214, 120));
        glow.setColorAt(1, QColor(255, 244, 214, 0));
        painter.fillRect(image.rect(), glow);
    }

    // Both layers draw from this one generator, a width and then a height per building, so an
    // extra draw shifts every later building.
    std::mt19937 random(neutral ? 7u : Fnv1a(seedName));
    std::uniform_real_distribution<qreal> unit(0.0, 1.0);
    painter.setPen(Qt::NoPen);
    for (int layer = 0; layer < 2; ++layer) {
        const QColor shade = layer == 0 ? tone.darker(330) : QColor("#060A14");
        painter.setBrush(shade);
        const qreal floor = h * (layer == 0 ? 0.78 : 0.86);
        // Each step is 5 to 12 percent of the width, so the loop ends after 9 to 21 buildings per
        // layer.
        for (qreal x = -w * 0.02; x < w;) {
            const qreal bw = w * (0.05 + 0.07 * unit(random));
            const qreal bh = h * (neutral ? 0.04 + 0.10 * unit(random) : 0.12 + 0.30 * unit(random)) *
                             (layer == 0 ? 1.0 : 0.55);
            // The extra pixel of width overlaps the next building and hides the joint; the height
            // reaches from the roof down to the image's bottom.
            painter.drawRect(QRectF(x, floor - bh, bw + 1, h - floor + bh));
            x += bw;
        }
    }
    // The outfield's edge.
    QLinearGradient grass(0, h * 0.9, 0, h);
    grass.setColorAt(0, QColor("#1C5E3A"));
    grass.setColorAt(1, QColor("#123F27"));
    // Painted last, over the feet of both layers.
    painter.fillRect(QRectF(0, h * 0.9, w, h * 0.1), grass);
    return image;
}

} // namespace xb
