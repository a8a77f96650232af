/*
 * Draws named icons as vector shapes into square images of a requested size. Draw looks the name
 * up in a table of drawing functions, falls back to ClubhouseIconArtwork, and hands over a painter
 * with no pen and the icon's colour as its brush. Each drawing therefore fills by default, and one
 * that needs lines makes a pen from the brush colour. Coordinates are fractions of the side
 * length, with y growing downwards, so a shape scales to any size.
 */
#include "ui/framework/IconArtwork.h"

#include "ui/framework/ClubhouseIconArtwork.h"

#include <QPainter>
#include <QPainterPath>
#include <QUrl>
#include <functional>
#include <map>

namespace xb {
namespace {

using Drawing = std::function<void(QPainter&, qreal)>;

// Round caps and joins let separate lines that share an end point, such as an arrow's shaft and
// barbs, meet without a notch.
QPen Stroke(const QColor& color, qreal width) {
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// An arrow from the centre, turned by `degrees` from pointing up.
Drawing Arrow(qreal degrees) {
    // With the origin at the centre, the shaft runs from 0.3 below it to a tip 0.28 above, where
    // both barbs end. QPainter turns clockwise for positive angles, so 45 points up and right, 135
    // down and right.
    return [degrees](QPainter& p, qreal s) {
        p.translate(s / 2, s / 2);
        p.rotate(degrees);
        // The brush is the one carrier of the colour, so the pen must be made before the brush is
        // cleared.
        p.setPen(Stroke(p.brush().color(), s * 0.13));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(0, s * 0.3), QPointF(0, -s * 0.28));
        p.drawLine(QPointF(-s * 0.22, -s * 0.06), QPointF(0, -s * 0.28));
        p.drawLine(QPointF(s * 0.22, -s * 0.06), QPointF(0, -s * 0.28));
    };
}

// Five rising bars, the first `level` + 1 lit: a condition from worn out (0) to fresh (4).
Drawing Condition(int level) {
    return [level](QPainter& p, qreal s) {
        const QColor lit = p.brush().color();
        QColor unlit = lit;
        // Scales the colour's own alpha, so a translucent icon keeps the contrast: 1.0 gives 0.28,
        // and 0.5 gives 0.14.
        unlit.setAlphaF(lit.alphaF() * 0.28);
        for (int bar = 0; bar < 5; ++bar) {
            // All bars stand on y 0.9. Heights go from 0.28 for bar 0 to 0.84 for bar 4, whose top
            // is at 0.06.
            const qreal height = s * (0.28 + 0.14 * bar);
            p.setBrush(bar <= level ? lit : unlit);
            p.drawRoundedRect(QRectF(s * (0.06 + 0.19 * bar), s * 0.9 - height, s * 0.14, height), s * 0.04,
                              s * 0.04);
        }
    };
}

// The outline is symmetric about x 0.5: left shoulder, sleeve and side, the hem, then the same
// points mirrored. The base layer fills it and the other two jersey layers clip to it, so a change
// here moves all three together.
QPainterPath Shirt(qreal s) {
    QPainterPath shirt;
    shirt.moveTo(s * 0.36, s * 0.1);
    shirt.lineTo(s * 0.12, s * 0.2);
    shirt.lineTo(s * 0.02, s * 0.44);
    shirt.lineTo(s * 0.18, s * 0.5);
    shirt.lineTo(s * 0.24, s * 0.4);
    shirt.lineTo(s * 0.24, s * 0.94);
    shirt.lineTo(s * 0.76, s * 0.94);
    shirt.lineTo(s * 0.76, s * 0.4);
    shirt.lineTo(s * 0.82, s * 0.5);
    shirt.lineTo(s * 0.98, s * 0.44);
    shirt.lineTo(s * 0.88, s * 0.2);
    shirt.lineTo(s * 0.64, s * 0.1);
    // The neckline dips from 0.1 at the shoulders to 0.175 in the middle.
    shirt.cubicTo(s * 0.6, s * 0.2, s * 0.4, s * 0.2, s * 0.36, s * 0.1);
    shirt.closeSubpath();
    return shirt;
}

// Built on the first call, which C++ guards against concurrent first use; later calls return the
// same table.
const std::map<QString, Drawing>& Drawings() {
    static const std::map<QString, Drawing> drawings = {
        {QStringLiteral("tab_next_game"),
         [](QPainter& p, qreal s) {
             // Home plate.
             QPainterPath plate;
             plate.moveTo(s * 0.2, s * 0.18);
             plate.lineTo(s * 0.8, s * 0.18);
             plate.lineTo(s * 0.8, s * 0.52);
             // The plate's point, below its flat upper edge.
             plate.lineTo(s * 0.5, s * 0.84);
             plate.lineTo(s * 0.2, s * 0.52);
             plate.closeSubpath();
             p.drawPath(plate);
         }},
        {QStringLiteral("tab_season"),
         [](QPainter& p, qreal s) {
             // A trophy.
             QPainterPath cup;
             cup.moveTo(s * 0.26, s * 0.14);
             cup.lineTo(s * 0.74, s * 0.14);
             // Two mirrored curves take the sides down to the cup's lowest point at y 0.56.
             cup.cubicTo(s * 0.74, s * 0.46, s * 0.62, s * 0.56, s * 0.5, s * 0.56);
             cup.cubicTo(s * 0.38, s * 0.56, s * 0.26, s * 0.46, s * 0.26, s * 0.14);
             p.drawPath(cup);
             // The stem starts at 0.54, slightly inside the cup, so no gap shows between them.
             p.drawRect(QRectF(s * 0.45, s * 0.54, s * 0.1, s * 0.16));
             p.drawRoundedRect(QRectF(s * 0.3, s * 0.7, s * 0.4, s * 0.12), s * 0.03, s * 0.03);
             p.setPen(Stroke(p.brush().color(), s * 0.07));
             p.setBrush(Qt::NoBrush);
             // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock. A half
             // turn from 90 gives the left handle, and one from 270 the right.
             p.drawArc(QRectF(s * 0.1, s * 0.18, s * 0.24, s * 0.22), 90 * 16, 180 * 16);
             p.drawArc(QRectF(s * 0.66, s * 0.18, s * 0.24, s * 0.22), 270 * 16, 180 * 16);
         }},
        {QStringLiteral("tab_clubhouse"),
         [](QPainter& p, qreal s) {
             QPainterPath house;
             house.moveTo(s * 0.5, s * 0.12);
             house.lineTo(s * 0.88, s * 0.44);
             house.lineTo(s * 0.78, s * 0.44);
             house.lineTo(s * 0.78, s * 0.86);
             // From here the outline goes up and around the doorway, 0.42 to 0.58 wide, which
             // stays transparent.
             house.lineTo(s * 0.58, s * 0.86);
             house.lineTo(s * 0.58, s * 0.62);
             house.lineTo(s * 0.42, s * 0.62);
             house.lineTo(s * 0.42, s * 0.86);
             house.lineTo(s * 0.22, s * 0.86);
             house.lineTo(s * 0.22, s * 0.44);
             house.lineTo(s * 0.12, s * 0.44);
             house.closeSubpath();
             p.drawPath(house);
         }},
        {QStringLiteral("tab_online"),
         [](QPainter& p, qreal s) {
             p.setPen(Stroke(p.brush().color(), s * 0.07));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QRectF(s * 0.14, s * 0.14, s * 0.72, s * 0.72));
             // The same height as the outer circle but narrower, so it reads as the globe's
             // meridians; the line below is the equator.
             p.drawEllipse(QRectF(s * 0.34, s * 0.14, s * 0.32, s * 0.72));
             p.drawLine(QPointF(s * 0.16, s * 0.5), QPointF(s * 0.84, s * 0.5));
         }},
        {QStringLiteral("tab_more"),
         [](QPainter& p, qreal s) {
             for (qreal x : {0.2, 0.5, 0.8})
                 p.drawEllipse(QPointF(s * x, s * 0.5), s * 0.09, s * 0.09);
         }},
        {QStringLiteral("chip_arrow_0"), Arrow(180)},
        {QStringLiteral("chip_arrow_1"), Arrow(135)},
        {QStringLiteral("chip_arrow_2"), Arrow(45)},
        {QStringLiteral("chip_arrow_3"), Arrow(0)},
        {QStringLiteral("lock"),
         [](QPainter& p, qreal s) {
             p.drawRoundedRect(QRectF(s * 0.2, s * 0.44, s * 0.6, s * 0.44), s * 0.08, s * 0.08);
             p.setPen(Stroke(p.brush().color(), s * 0.1));
             p.setBrush(Qt::NoBrush);
             // Just the upper half of the ellipse is drawn, ending at its mid-height, 0.14 + 0.25
             // = 0.39. The two lines carry the ends on to 0.46, inside the body that starts at
             // 0.44.
             p.drawArc(QRectF(s * 0.32, s * 0.14, s * 0.36, s * 0.5), 0, 180 * 16);
             p.drawLine(QPointF(s * 0.32, s * 0.39), QPointF(s * 0.32, s * 0.46));
             p.drawLine(QPointF(s * 0.68, s * 0.39), QPointF(s * 0.68, s * 0.46));
         }},
        {QStringLiteral("checkmark"),
         [](QPainter& p, qreal s) {
             p.setPen(Stroke(p.brush().color(), s * 0.13));
             // Without this, drawPath would close the open tick and fill it as a triangle.
             p.setBrush(Qt::NoBrush);
             QPainterPath tick;
             tick.moveTo(s * 0.18, s * 0.52);
             tick.lineTo(s * 0.42, s * 0.74);
             tick.lineTo(s * 0.82, s * 0.28);
             p.drawPath(tick);
         }},
        {QStringLiteral("plus"),
         [](QPainter& p, qreal s) {
             p.setPen(Stroke(p.brush().color(), s * 0.12));
             p.drawLine(QPointF(s * 0.5, s * 0.2), QPointF(s * 0.5, s * 0.8));
             p.drawLine(QPointF(s * 0.2, s * 0.5), QPointF(s * 0.8, s * 0.5));
         }},
        {QStringLiteral("condition_0"), Condition(0)},
        {QStringLiteral("condition_1"), Condition(1)},
        {QStringLiteral("condition_2"), Condition(2)},
        {QStringLiteral("condition_3"), Condition(3)},
        {QStringLiteral("condition_4"), Condition(4)},
        {QStringLiteral("jersey_base"), [](QPainter& p, qreal s) { p.drawPath(Shirt(s)); }},
        {QStringLiteral("jersey_color"),
         [](QPainter& p, qreal s) {
             // Sleeve ends and the collar.
             p.setClipPath(Shirt(s));
             // The bands reach past the sleeves on purpose; the clip trims them to the shirt's
             // edge.
             p.drawPolygon(QPolygonF({QPointF(0, s * 0.36), QPointF(s * 0.24, s * 0.46),
                                      QPointF(s * 0.24, s * 0.56), QPointF(0, s * 0.5)}));
             p.drawPolygon(QPolygonF({QPointF(s, s * 0.36), QPointF(s * 0.76, s * 0.46),
                                      QPointF(s * 0.76, s * 0.56), QPointF(s, s * 0.5)}));
             p.setPen(Stroke(p.brush().color(), s * 0.05));
             p.setBrush(Qt::NoBrush);
             QPainterPath collar;
             collar.moveTo(s * 0.36, s * 0.1);
             // The neckline curve again, drawn in the other direction. The clip removes the outer
             // half of the stroke, leaving about 0.025 of its 0.05 width.
             collar.cubicTo(s * 0.4, s * 0.2, s * 0.6, s * 0.2, s * 0.64, s * 0.1);
             p.drawPath(collar);
         }},
        {QStringLiteral("jersey_accent"),
         [](QPainter& p, qreal s) {
             // Piping down the front.
             p.setClipPath(Shirt(s));
             // Centred on x 0.5, from just under the neckline to 0.96; the clip ends it at the
             // hem, 0.94.
             p.drawRect(QRectF(s * 0.47, s * 0.18, s * 0.06, s * 0.78));
         }},
    };
    return drawings;
}

} // namespace

bool IconArtwork::Exists(const QString& name) {
    return Drawings().count(name) > 0 || ClubhouseIconArtwork::Exists(name);
}

QImage IconArtwork::Draw(const QString& name, const QColor& color, int size) {
    const auto found = Drawings().find(name);
    // The null image is returned before anything is allocated, so callers can test isNull to spot
    // an unknown name.
    if (found == Drawings().end() && !ClubhouseIconArtwork::Exists(name)) return {};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be cleared before shapes are drawn over it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // An invalid colour, such as a default QColor, draws in white.
    painter.setBrush(color.isValid() ? color : QColor(Qt::white));
    // A name found in the table wins over a clubhouse icon of the same name.
    if (found != Drawings().end()) found->second(painter, size);
    else ClubhouseIconArtwork::Draw(name, painter, size);
    return image;
}

QString IconArtwork::SourceOf(const QString& name, const QColor& color) {
    // Written the way ColorUtils::ParseColor reads it: "#rrggbb", or "#rrggbbaa" when translucent.
    QString code = color.name(QColor::HexRgb);
    // Alpha goes last, unlike Qt's own HexArgb form, and is padded to two digits: red with alpha 5
    // becomes "#ff000005".
    if (color.alpha() < 255) code += QStringLiteral("%1").arg(color.alpha(), 2, 16, QLatin1Char('0'));
    // The "#" has to be encoded as "%23", or the URL would end its query there and treat the
    // colour as a fragment.
    return QStringLiteral("image://xb/gfx/icons/") + name + QStringLiteral("?color=") +
           QString::fromLatin1(QUrl::toPercentEncoding(code));
}

} // namespace xb
