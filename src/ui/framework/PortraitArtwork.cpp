/*
 * Paints character portraits in code from a folder and file name, with no image files. FaceOf
 * parses the name into a kind and a number, which seed a random generator; Draw then picks colours
 * and a hair style from it and paints layer by layer from back to front. The same name therefore
 * gives the same face again. Both the order of the random picks and the order of the layers
 * matter: a changed pick alters existing portraits, and a moved layer covers the wrong parts.
 */
#include "ui/framework/PortraitArtwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <array>
#include <cstdint>
#include <optional>
#include <random>

namespace xb {
namespace {

// The numeric value goes into the seed in Draw, so reordering the entries would change existing
// faces.
enum class Kind { Female, Male, Generic, Coach };

struct Face {
    Kind kind = Kind::Generic;
    int number = 0;
};

// The one place that decides which names are portraits, shared by Exists and Draw so that they
// agree.
std::optional<Face> FaceOf(const QString& folder, const QString& file) {
    if (folder != QLatin1String("npc")) return std::nullopt;
    if (file == QLatin1String(PortraitArtwork::GENERIC)) return Face{Kind::Generic, 0};
    if (file == QLatin1String("npc_portrait_pelbro")) return Face{Kind::Coach, 0};
    // Takes numbers 1 to 99 without leading zeros, so "npc_portrait_male_7" matches but "_07",
    // "_0" and "_100" do not. The portrait counts below then set the real upper limit.
    static const QRegularExpression numbered(QStringLiteral("^npc_portrait_(female|male)_([1-9][0-9]?)$"));
    const auto match = numbered.match(file);
    if (!match.hasMatch()) return std::nullopt;
    const bool female = match.captured(1) == QLatin1String("female");
    const int number = match.captured(2).toInt();
    if (number > (female ? PortraitArtwork::FEMALE_PORTRAITS : PortraitArtwork::MALE_PORTRAITS))
        return std::nullopt;
    return Face{female ? Kind::Female : Kind::Male, number};
}

// Muted tones of the theme's palette for the badge behind the face.
const std::array<QColor, 8> kBackdrops = {QColor("#1E63E9"), QColor("#1FA35B"), QColor("#F0812B"),
                                          QColor("#8E4EE8"), QColor("#0F2347"), QColor("#D4A72C"),
                                          QColor("#E5484D"), QColor("#2E8B57")};
const std::array<QColor, 6> kSkins = {QColor("#F6D7C3"), QColor("#EEC1A2"), QColor("#D9A07C"),
                                      QColor("#B97E5A"), QColor("#8D5A3B"), QColor("#5E3B26")};
// The last entry must stay the grey: Draw takes it for the coach through back() and leaves it out
// of the women's picks. Changing the length of a palette also changes which colours existing
// portraits get.
const std::array<QColor, 7> kHairs = {QColor("#1B1412"), QColor("#3B2519"), QColor("#6B4428"),
                                      QColor("#A8753F"), QColor("#D9B26A"), QColor("#8C2F1B"),
                                      QColor("#9AA3AF")};
const std::array<QColor, 6> kShirts = {QColor("#0F2347"), QColor("#C8102E"), QColor("#1E63E9"),
                                       QColor("#FFFFFF"), QColor("#27251F"), QColor("#1FA35B")};

class Painter {
public:
    Painter(QImage& image, qreal size) : p(&image), s(size) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
    }
    // Coordinates are fractions of the picture's side, so the drawing scales to any size: R(0.1,
    // 0.1, 0.8, 0.8) in a 200 pixel picture is the square from 20 to 180.
    QRectF R(qreal x, qreal y, qreal w, qreal h) const { return {x * s, y * s, w * s, h * s}; }
    QPointF P(qreal x, qreal y) const { return {x * s, y * s}; }
    QPainter p;
    qreal s;
};

// The inner disc covers all but a rim of 0.06 of the side, which keeps the darker tone. Draw later
// clips to that same inner disc.
void DrawBadge(Painter& d, const QColor& tone) {
    d.p.setBrush(tone.darker(150));
    d.p.drawEllipse(d.R(0.04, 0.04, 0.92, 0.92));
    QLinearGradient fill(d.P(0.5, 0.1), d.P(0.5, 0.9));
    fill.setColorAt(0, tone.lighter(125));
    fill.setColorAt(1, tone);
    d.p.setBrush(fill);
    d.p.drawEllipse(d.R(0.1, 0.1, 0.8, 0.8));
}

void DrawShoulders(Painter& d, const QColor& shirt, bool collar) {
    QPainterPath body;
    body.moveTo(d.P(0.16, 0.98));
    body.cubicTo(d.P(0.18, 0.78), d.P(0.3, 0.72), d.P(0.5, 0.72));
    body.cubicTo(d.P(0.7, 0.72), d.P(0.82, 0.78), d.P(0.84, 0.98));
    body.closeSubpath();
    d.p.setBrush(shirt);
    d.p.drawPath(body);
    if (!collar) return;
    // A white shirt gets a navy collar, since the usual near-white one would not show on it.
    d.p.setBrush(shirt == QColor("#FFFFFF") ? QColor("#0F2347") : QColor(255, 255, 255, 210));
    QPainterPath v;
    v.moveTo(d.P(0.42, 0.73));
    v.lineTo(d.P(0.5, 0.83));
    v.lineTo(d.P(0.58, 0.73));
    v.closeSubpath();
    d.p.drawPath(v);
}

// The neck goes first and the face oval last, so that the oval hides the neck's top and the inner
// half of each ear: the left ear spans 0.305 to 0.355 and the oval begins at 0.33.
void DrawHead(Painter& d, const QColor& skin) {
    d.p.setBrush(skin.darker(112));
    d.p.drawRoundedRect(d.R(0.44, 0.6, 0.12, 0.14), 0.03 * d.s, 0.03 * d.s);
    d.p.setBrush(skin);
    d.p.drawEllipse(d.R(0.305, 0.42, 0.05, 0.09));
    d.p.drawEllipse(d.R(0.645, 0.42, 0.05, 0.09));
    d.p.drawEllipse(d.R(0.33, 0.27, 0.34, 0.4));
}

// Takes one number from the shared generator for the eye height, so it also affects the beard and
// cap picks that follow in Draw.
void DrawFace(Painter& d, const QColor& skin, const QColor& hair, std::mt19937& random) {
    std::uniform_real_distribution<qreal> jitter(-0.006, 0.006);
    const qreal eyeY = 0.45 + jitter(random);
    d.p.setBrush(QColor("#1B1412"));
    d.p.drawEllipse(d.R(0.41, eyeY, 0.035, 0.04));
    d.p.drawEllipse(d.R(0.555, eyeY, 0.035, 0.04));
    QPen brow(hair.darker(120), 0.018 * d.s, Qt::SolidLine, Qt::RoundCap);
    d.p.setPen(brow);
    d.p.drawLine(d.P(0.395, eyeY - 0.03), d.P(0.455, eyeY - 0.038));
    d.p.drawLine(d.P(0.545, eyeY - 0.038), d.P(0.605, eyeY - 0.03));
    QPen mouth(skin.darker(170), 0.016 * d.s, Qt::SolidLine, Qt::RoundCap);
    d.p.setPen(mouth);
    d.p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock.
    // Starting at 200 degrees and running 140 more passes the bottom at 270, which makes a smile.
    d.p.drawArc(d.R(0.45, 0.5, 0.1, 0.08), 200 * 16, 140 * 16);
    // The other shapes expect no outline, so the pen is put back before the cheeks; left on, it
    // would also edge the beard and the hair.
    d.p.setPen(Qt::NoPen);
    d.p.setBrush(QColor(230, 110, 110, 40));
    d.p.drawEllipse(d.R(0.37, 0.5, 0.06, 0.04));
    d.p.drawEllipse(d.R(0.57, 0.5, 0.06, 0.04));
}

// Long hair, drawn behind the head; styles 0..4.
void DrawHairBack(Painter& d, const QColor& hair, int style) {
    d.p.setBrush(hair);
    {
        switch (style) {
        case 0: // long and straight, behind the shoulders
        case 3: {
            QPainterPath back;
            // Style 0 reaches down to 0.78, below the top of the shoulders at 0.72, while style 3
            // ends at 0.66.
            back.addRoundedRect(d.R(0.3, 0.3, 0.4, style == 0 ? 0.48 : 0.36), 0.14 * d.s, 0.14 * d.s);
            d.p.drawPath(back);
            break;
        }
        case 1: // a bob
            d.p.drawRoundedRect(d.R(0.29, 0.27, 0.42, 0.32), 0.15 * d.s, 0.15 * d.s);
            break;
        case 2: // a bun
            // Begins at 0.17, above the hair's top edge at 0.22, so part of the bun stays visible
            // once the head and top hair cover the rest.
            d.p.drawEllipse(d.R(0.42, 0.17, 0.16, 0.14));
            break;
        default: // curls
            for (qreal x : {0.3, 0.38, 0.46, 0.54, 0.62})
                d.p.drawEllipse(d.R(x, 0.25, 0.1, 0.1));
            d.p.drawEllipse(d.R(0.27, 0.33, 0.12, 0.22));
            d.p.drawEllipse(d.R(0.61, 0.33, 0.12, 0.22));
            break;
        }
    }
}

// The hair over the top of the head; men's styles 0..4 (3 curly, 4 shaved).
void DrawHairTop(Painter& d, const QColor& hair, int style, bool female) {
    d.p.setBrush(hair);
    QPainterPath cap;
    cap.moveTo(d.P(0.32, 0.43));
    cap.cubicTo(d.P(0.3, 0.24), d.P(0.42, 0.22), d.P(0.5, 0.22));
    cap.cubicTo(d.P(0.58, 0.22), d.P(0.7, 0.24), d.P(0.68, 0.43));
    if (female || style == 1) {
        // A side part sweeping down to the brow.
        cap.cubicTo(d.P(0.6, 0.33), d.P(0.5, 0.32), d.P(0.4, 0.36));
        cap.cubicTo(d.P(0.36, 0.38), d.P(0.34, 0.4), d.P(0.32, 0.43));
    } else if (style == 2) {
        // A buzz cut: only a thin cap.
        cap.cubicTo(d.P(0.62, 0.3), d.P(0.38, 0.3), d.P(0.32, 0.43));
    } else {
        // Control points at 0.34 put the middle of the hairline at about 0.36; the buzz cut's 0.3
        // puts it at about 0.33, which leaves a thinner band of hair.
        cap.cubicTo(d.P(0.64, 0.34), d.P(0.36, 0.34), d.P(0.32, 0.43));
    }
    cap.closeSubpath();
    if (!female && style == 4) return; // shaved
    d.p.drawPath(cap);
    if (!female && style == 3) {
        // Three overlapping puffs, together from 0.36 to 0.63 across, rise slightly above the
        // crown line.
        for (qreal x : {0.36, 0.44, 0.52})
            d.p.drawEllipse(d.R(x, 0.2, 0.11, 0.08));
    }
}

void DrawBeard(Painter& d, const QColor& hair) {
    QPainterPath beard;
    beard.moveTo(d.P(0.34, 0.5));
    beard.cubicTo(d.P(0.36, 0.68), d.P(0.44, 0.69), d.P(0.5, 0.69));
    beard.cubicTo(d.P(0.56, 0.69), d.P(0.64, 0.68), d.P(0.66, 0.5));
    beard.cubicTo(d.P(0.62, 0.58), d.P(0.56, 0.55), d.P(0.5, 0.56));
    beard.cubicTo(d.P(0.44, 0.55), d.P(0.38, 0.58), d.P(0.34, 0.5));
    d.p.setBrush(hair);
    d.p.drawPath(beard);
}

void DrawCap(Painter& d, const QColor& color) {
    d.p.setBrush(color);
    QPainterPath crown;
    crown.moveTo(d.P(0.31, 0.39));
    crown.cubicTo(d.P(0.3, 0.2), d.P(0.42, 0.19), d.P(0.5, 0.19));
    crown.cubicTo(d.P(0.58, 0.19), d.P(0.7, 0.2), d.P(0.69, 0.39));
    crown.closeSubpath();
    d.p.drawPath(crown);
    d.p.setBrush(color.darker(130));
    // The brim runs from 0.29 to 0.79 while the face ends at 0.67, so it juts out on the right as
    // if the cap were turned that way.
    d.p.drawRoundedRect(d.R(0.29, 0.37, 0.5, 0.05), 0.025 * d.s, 0.025 * d.s);
    d.p.setBrush(QColor(255, 255, 255, 220));
    d.p.drawEllipse(d.R(0.47, 0.26, 0.06, 0.06));
}

void DrawSilhouette(Painter& d) {
    d.p.setBrush(QColor(255, 255, 255, 200));
    d.p.drawEllipse(d.R(0.36, 0.26, 0.28, 0.32));
    QPainterPath body;
    body.moveTo(d.P(0.2, 0.92));
    body.cubicTo(d.P(0.22, 0.72), d.P(0.34, 0.64), d.P(0.5, 0.64));
    body.cubicTo(d.P(0.66, 0.64), d.P(0.78, 0.72), d.P(0.8, 0.92));
    body.closeSubpath();
    d.p.drawPath(body);
}

} // namespace

bool PortraitArtwork::Exists(const QString& folder, const QString& file) {
    return FaceOf(folder, file).has_value();
}

QImage PortraitArtwork::Draw(const QString& folder, const QString& file, int size) {
    const auto face = FaceOf(folder, file);
    if (!face) return {};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    Painter d(image, size);
    // Women and men with the same number are different people.
    std::mt19937 random(
        static_cast<std::uint32_t>(face->number * 7919 + static_cast<int>(face->kind) * 104729));
    // Returns an index from 0 to count - 1 and advances the generator. The count must be at least
    // 1, because 0 would wrap around.
    auto pick = [&random](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    // The generic picture returns before the first pick, so it has fixed colours and no face.
    if (face->kind == Kind::Generic) {
        DrawBadge(d, QColor("#7A8699"));
        QPainterPath clip;
        clip.addEllipse(d.R(0.1, 0.1, 0.8, 0.8));
        d.p.setClipPath(clip);
        DrawSilhouette(d);
        return image;
    }
    const QColor backdrop = kBackdrops[pick(kBackdrops.size())];
    const QColor skin = kSkins[pick(kSkins.size())];
    const bool female = face->kind == Kind::Female;
    const bool coach = face->kind == Kind::Coach;
    // Grey hair only for a few, and always for the old coach.
    QColor hair = coach ? kHairs.back() : kHairs[pick(kHairs.size() - (female ? 1 : 0))];
    const int style = static_cast<int>(pick(5));
    QColor shirt = kShirts[pick(kShirts.size())];
    // Some shirt and backdrop colours are the same, such as #1FA35B; the shirt is darkened then so
    // that it stands out from the badge.
    if (shirt == backdrop) shirt = shirt.darker(160);

    DrawBadge(d, backdrop);
    QPainterPath clip;
    clip.addEllipse(d.R(0.1, 0.1, 0.8, 0.8));
    // Keeps later layers off the rim. It also cuts the shoulders, whose outline runs down to 0.98,
    // along the disc's lower edge at 0.9.
    d.p.setClipPath(clip);
    // Has to come before the shoulders and the head, which cover its middle; drawn later, it would
    // hide the face.
    if (female) DrawHairBack(d, hair, style);
    DrawShoulders(d, shirt, !coach);
    DrawHead(d, skin);
    DrawFace(d, skin, hair, random);
    // About one man in three has a beard. The short circuit means that the coach and the women use
    // no pick here.
    const bool beard = coach || (!female && pick(3) == 0);
    if (beard) DrawBeard(d, hair);
    if (coach) {
        DrawCap(d, QColor("#0F2347"));
    } else {
        DrawHairTop(d, hair, style, female);
        // About one man in six wears a cap over his hair, in his shirt's colour, or in red when
        // the shirt is white.
        if (!female && pick(6) == 0) DrawCap(d, shirt == QColor("#FFFFFF") ? QColor("#C8102E") : shirt);
    }
    return image;
}

} // namespace xb
