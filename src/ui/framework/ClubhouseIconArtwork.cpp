/*
 * Draws small one-colour icons with vector shapes, looked up by name in a table of drawing
 * functions. Coordinates are fractions of the side s, so a picture scales to any size. A drawing
 * fills shapes with the painter's brush, and where it needs lines it calls Outline, which turns
 * the brush colour into a pen. Painter state is not restored afterwards.
 */
#include "ui/framework/ClubhouseIconArtwork.h"

#include <QPainterPath>
#include <cmath>
#include <functional>
#include <map>

namespace xb {
namespace {

using Drawing = std::function<void(QPainter&, qreal)>;

// Takes the line colour from the brush and then removes the brush, so filled shapes must be drawn
// before this call. Calling it twice in one drawing would lose the colour, since Qt's empty brush
// is black.
void Outline(QPainter& p, qreal width) {
    p.setPen(QPen(p.brush().color(), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
}

// x is the centre of the figure as a fraction of s. With x = 0.4 the head spans 0.26 to 0.54 and
// the shoulders 0.16 to 0.64, which leaves the right side free for a sign.
void Person(QPainter& p, qreal s, qreal x) {
    p.drawEllipse(QPointF(s * x, s * 0.32), s * 0.14, s * 0.14);
    QPainterPath body;
    body.moveTo(s * (x - 0.24), s * 0.84);
    // Both control points sit at 0.52, but the curve only climbs to 0.6 at its middle, so a gap
    // remains below the head, which ends at 0.46.
    body.cubicTo(s * (x - 0.24), s * 0.52, s * (x + 0.24), s * 0.52, s * (x + 0.24), s * 0.84);
    body.closeSubpath();
    p.drawPath(body);
}

// Ten corners, 36 degrees apart, alternate between the outer and inner radius. Painter y grows
// downwards, so starting at -90 degrees puts the first tip at the top.
QPainterPath Star(qreal cx, qreal cy, qreal outer, qreal inner) {
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const qreal radius = i % 2 == 0 ? outer : inner;
        const qreal angle = (-90 + i * 36) * 3.14159265358979 / 180;
        const QPointF point(cx + radius * std::cos(angle), cy + radius * std::sin(angle));
        if (i == 0) star.moveTo(point);
        else star.lineTo(point);
    }
    star.closeSubpath();
    return star;
}

// Built on the first call and shared by Exists and Draw, so a name added here is known to both.
const std::map<QString, Drawing>& Drawings() {
    static const std::map<QString, Drawing> drawings = {
        {QStringLiteral("club_free_agents"),
         [](QPainter& p, qreal s) {
             Person(p, s, 0.4);
             // The plus sign is centred on (0.8, 0.34) with arms of 0.14. Its right end is 0.94,
             // and half the line width brings the round cap to 0.985, still inside the square.
             Outline(p, s * 0.09);
             p.drawLine(QPointF(s * 0.8, s * 0.2), QPointF(s * 0.8, s * 0.48));
             p.drawLine(QPointF(s * 0.66, s * 0.34), QPointF(s * 0.94, s * 0.34));
         }},
        {QStringLiteral("club_front_office"),
         [](QPainter& p, qreal s) {
             p.drawRoundedRect(QRectF(s * 0.12, s * 0.34, s * 0.76, s * 0.5), s * 0.07, s * 0.07);
             Outline(p, s * 0.08);
             // The handle reaches down to 0.36, past the case's top edge at 0.34, so the two
             // shapes join.
             p.drawRoundedRect(QRectF(s * 0.36, s * 0.18, s * 0.28, s * 0.18), s * 0.04, s * 0.04);
         }},
        {QStringLiteral("club_farm"),
         [](QPainter& p, qreal s) {
             // A sprout: the farm grows the club's players.
             QPainterPath left;
             left.moveTo(s * 0.5, s * 0.56);
             left.cubicTo(s * 0.2, s * 0.56, s * 0.14, s * 0.3, s * 0.16, s * 0.2);
             left.cubicTo(s * 0.4, s * 0.2, s * 0.5, s * 0.36, s * 0.5, s * 0.56);
             p.drawPath(left);
             QPainterPath right;
             right.moveTo(s * 0.5, s * 0.46);
             right.cubicTo(s * 0.56, s * 0.22, s * 0.7, s * 0.12, s * 0.86, s * 0.12);
             right.cubicTo(s * 0.86, s * 0.34, s * 0.72, s * 0.46, s * 0.5, s * 0.46);
             p.drawPath(right);
             // The leaves are filled before the brush goes; the stem starts at 0.46, where the
             // right leaf is attached, and passes the left leaf's base at 0.56.
             Outline(p, s * 0.08);
             p.drawLine(QPointF(s * 0.5, s * 0.46), QPointF(s * 0.5, s * 0.86));
             p.drawLine(QPointF(s * 0.26, s * 0.86), QPointF(s * 0.74, s * 0.86));
         }},
        {QStringLiteral("club_draft"),
         [](QPainter& p, qreal s) {
             // Outlined from the start: on a filled sheet the three text lines would have the
             // sheet's colour and vanish.
             Outline(p, s * 0.08);
             p.drawRoundedRect(QRectF(s * 0.2, s * 0.16, s * 0.6, s * 0.72), s * 0.06, s * 0.06);
             for (qreal y : {0.4, 0.56, 0.72}) p.drawLine(QPointF(s * 0.32, s * y), QPointF(s * 0.68, s * y));
         }},
        {QStringLiteral("club_trades"),
         [](QPainter& p, qreal s) {
             // Two arrows with half a head each. The lower one is the upper turned half way round
             // the centre: (0.68, 0.2) becomes (0.32, 0.8).
             Outline(p, s * 0.09);
             p.drawLine(QPointF(s * 0.16, s * 0.34), QPointF(s * 0.84, s * 0.34));
             p.drawLine(QPointF(s * 0.68, s * 0.2), QPointF(s * 0.84, s * 0.34));
             p.drawLine(QPointF(s * 0.84, s * 0.66), QPointF(s * 0.16, s * 0.66));
             p.drawLine(QPointF(s * 0.32, s * 0.8), QPointF(s * 0.16, s * 0.66));
         }},
        {QStringLiteral("club_stadium"),
         [](QPainter& p, qreal s) {
             QPainterPath bowl;
             bowl.moveTo(s * 0.08, s * 0.42);
             bowl.cubicTo(s * 0.3, s * 0.3, s * 0.7, s * 0.3, s * 0.92, s * 0.42);
             bowl.lineTo(s * 0.84, s * 0.8);
             bowl.cubicTo(s * 0.62, s * 0.88, s * 0.38, s * 0.88, s * 0.16, s * 0.8);
             bowl.closeSubpath();
             p.drawPath(bowl);
             Outline(p, s * 0.06);
             p.drawLine(QPointF(s * 0.2, s * 0.14), QPointF(s * 0.2, s * 0.34));
             p.drawLine(QPointF(s * 0.8, s * 0.14), QPointF(s * 0.8, s * 0.34));
         }},
        {QStringLiteral("club_awards"),
         [](QPainter& p, qreal s) {
             // The star's top tip is at 0.6 - 0.28 = 0.32, exactly where the two ribbons end and
             // cross, so the medal hangs from them.
             p.drawPath(Star(s * 0.5, s * 0.6, s * 0.28, s * 0.12));
             p.drawPolygon(QPolygonF({QPointF(s * 0.3, s * 0.08), QPointF(s * 0.44, s * 0.08),
                                      QPointF(s * 0.54, s * 0.32), QPointF(s * 0.4, s * 0.32)}));
             p.drawPolygon(QPolygonF({QPointF(s * 0.56, s * 0.08), QPointF(s * 0.7, s * 0.08),
                                      QPointF(s * 0.6, s * 0.32), QPointF(s * 0.46, s * 0.32)}));
         }},
        {QStringLiteral("club_hall_of_fame"),
         [](QPainter& p, qreal s) {
             p.drawPolygon(QPolygonF({QPointF(s * 0.5, s * 0.1), QPointF(s * 0.9, s * 0.3), QPointF(s * 0.1, s * 0.3)}));
             // Columns 0.12 wide with gaps of 0.12 run from 0.2 to 0.8, centred under the roof.
             // The spaces above and below them keep roof, columns and base distinct in a single
             // colour.
             for (qreal x : {0.2, 0.44, 0.68}) p.drawRect(QRectF(s * x, s * 0.36, s * 0.12, s * 0.4));
             p.drawRect(QRectF(s * 0.1, s * 0.8, s * 0.8, s * 0.08));
         }},
        {QStringLiteral("club_rivalry"),
         [](QPainter& p, qreal s) {
             p.drawPolygon(QPolygonF({QPointF(s * 0.58, s * 0.06), QPointF(s * 0.22, s * 0.54), QPointF(s * 0.46, s * 0.54),
                                      QPointF(s * 0.38, s * 0.94), QPointF(s * 0.78, s * 0.42), QPointF(s * 0.54, s * 0.42)}));
         }},
        {QStringLiteral("club_prodigy"),
         [](QPainter& p, qreal s) { p.drawPath(Star(s * 0.5, s * 0.54, s * 0.42, s * 0.18)); }},
        {QStringLiteral("club_jersey_editor"),
         [](QPainter& p, qreal s) {
             // A painter's palette with its paint wells cut out.
             QPainterPath palette;
             // Under the odd-even rule a spot inside both the palette and a well is crossed twice
             // and stays empty. The holes must not overlap one another, or the shared part would
             // be painted again.
             palette.setFillRule(Qt::OddEvenFill);
             palette.addEllipse(QRectF(s * 0.08, s * 0.14, s * 0.84, s * 0.72));
             for (const QPointF& well : {QPointF(0.3, 0.36), QPointF(0.5, 0.28), QPointF(0.7, 0.36), QPointF(0.72, 0.58)})
                 palette.addEllipse(QPointF(s * well.x(), s * well.y()), s * 0.07, s * 0.07);
             palette.addEllipse(QPointF(s * 0.34, s * 0.64), s * 0.1, s * 0.1);
             p.drawPath(palette);
         }},
        {QStringLiteral("club_high_school"),
         [](QPainter& p, qreal s) {
             p.drawPolygon(QPolygonF({QPointF(s * 0.5, s * 0.16), QPointF(s * 0.94, s * 0.36), QPointF(s * 0.5, s * 0.56),
                                      QPointF(s * 0.06, s * 0.36)}));
             QPainterPath gown;
             gown.moveTo(s * 0.24, s * 0.48);
             gown.lineTo(s * 0.24, s * 0.7);
             gown.cubicTo(s * 0.36, s * 0.8, s * 0.64, s * 0.8, s * 0.76, s * 0.7);
             gown.lineTo(s * 0.76, s * 0.48);
             // The notch at 0.6 follows the board's lower corner at 0.56, leaving a thin gap that
             // separates the two shapes.
             gown.lineTo(s * 0.5, s * 0.6);
             gown.closeSubpath();
             p.drawPath(gown);
         }},
    };
    return drawings;
}

} // namespace

bool ClubhouseIconArtwork::Exists(const QString& name) {
    return Drawings().count(name) > 0;
}

// An unknown name draws nothing. Filled shapes are also stroked with the pen the caller left set,
// and a drawing that used Outline leaves no brush, so the brush must be set again before the next
// icon.
void ClubhouseIconArtwork::Draw(const QString& name, QPainter& painter, qreal s) {
    if (const auto found = Drawings().find(name); found != Drawings().end()) found->second(painter, s);
}

} // namespace xb
