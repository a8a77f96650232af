#include "ui/TextFaults.h"

#include "ui/framework/ColorUtils.h"

#include <QImage>
#include <QQuickItem>
#include <algorithm>
#include <cstdlib>

namespace xb::test {
namespace {

// Below this share of its colour a layer drawn over a text no longer hides it.
constexpr double HIDING_ALPHA = 0.5;
constexpr double AA_CONTRAST = 4.5;
// Glyph boxes of neighbouring lines may touch; a real overlap is wider.
constexpr double OVERLAP_SLACK = 2.0;

// One item as the window paints it, in painting order.
struct Painted {
    QQuickItem* item = nullptr;
    // Scene rectangle of what it paints, cut by the window and its clips.
    QRectF shown;
    double opacity = 1;
    bool isText = false;
    // A surface whose colour hides whatever was painted under it.
    bool hides = false;
};

// Where a text's glyphs are: its content box placed by its alignment.
QRectF GlyphBox(const QQuickItem& text) {
    const double width = text.property("contentWidth").toDouble();
    const double height = text.property("contentHeight").toDouble();
    const int horizontal = text.property("effectiveHorizontalAlignment").toInt();
    const int vertical = text.property("verticalAlignment").toInt();
    double x = 0;
    if (horizontal & Qt::AlignRight) x = text.width() - width;
    else if (horizontal & Qt::AlignHCenter) x = (text.width() - width) / 2;
    double y = 0;
    if (vertical & Qt::AlignBottom) y = text.height() - height;
    else if (vertical & Qt::AlignVCenter) y = (text.height() - height) / 2;
    return text.mapRectToScene(QRectF(x, y, width, height));
}

bool IsText(const QQuickItem& item) {
    return item.inherits("QQuickText") && !item.property("text").toString().trimmed().isEmpty();
}

bool Hides(const QQuickItem& item, double opacity) {
    if (!item.inherits("QQuickRectangle")) return false;
    const auto color = item.property("color").value<QColor>();
    return color.alphaF() * opacity >= HIDING_ALPHA;
}

void Paint(QQuickItem* item, double parentOpacity, const QRectF& clip, std::vector<Painted>& order) {
    if (!item->isVisible()) return;
    const double opacity = parentOpacity * item->opacity();
    if (opacity < 0.02) return;
    const QRectF bounds = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const QRectF inner = item->clip() ? (clip & bounds) : clip;
    QList<QQuickItem*> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    auto child = children.begin();
    for (; child != children.end() && (*child)->z() < 0; ++child) Paint(*child, opacity, inner, order);
    Painted self{item, {}, opacity, IsText(*item), Hides(*item, opacity)};
    self.shown = (self.isText ? GlyphBox(*item) : bounds) & inner;
    if (!self.shown.isEmpty()) order.push_back(self);
    for (; child != children.end(); ++child) Paint(*child, opacity, inner, order);
}

bool IsInside(const QQuickItem* item, const QQuickItem* ancestor) {
    for (; item; item = item->parentItem())
        if (item == ancestor) return true;
    return false;
}

// Whether a surface painted after `text` covers a part of it, as a toast
// passing over a line does: the colour behind it is then no one colour.
bool PartlyHidden(const std::vector<Painted>& order, std::size_t text) {
    for (std::size_t index = text + 1; index < order.size(); ++index)
        if (order[index].hides && order[index].shown.intersects(order[text].shown)) return true;
    return false;
}

// Whether a surface painted after `from` and before `to` hides `area`.
bool HiddenBetween(const std::vector<Painted>& order, std::size_t from, std::size_t to, const QRectF& area) {
    const QRectF inner = area.adjusted(0.5, 0.5, -0.5, -0.5);
    for (std::size_t index = from + 1; index < to; ++index)
        if (order[index].hides && order[index].shown.contains(inner) && !IsInside(order[from].item, order[index].item))
            return true;
    return false;
}

std::string Describe(const QQuickItem& text) {
    QString words = text.property("text").toString().simplified();
    if (words.size() > 48) words = words.left(45) + "...";
    const QString name = text.objectName().isEmpty() ? QString() : " (" + text.objectName() + ")";
    return ("\"" + words + "\"" + name).toStdString();
}

// The colour most of the area shows: its pixel of median luminance.
QColor ColourBehind(const QImage& frame, const QRectF& area, double scale) {
    const QRect pixels = QRectF(area.x() * scale, area.y() * scale, area.width() * scale, area.height() * scale)
                             .toAlignedRect()
                             .intersected(frame.rect());
    std::vector<std::pair<double, QRgb>> samples;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QRgb pixel = frame.pixel(x, y);
            samples.emplace_back(ColorUtils::Luminance(qRed(pixel), qGreen(pixel), qBlue(pixel)), pixel);
        }
    if (samples.empty()) return Qt::transparent;
    auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return QColor(middle->second);
}

QColor Over(const QColor& top, double alpha, const QColor& bottom) {
    return QColor::fromRgbF(static_cast<float>(alpha * top.redF() + (1 - alpha) * bottom.redF()),
                            static_cast<float>(alpha * top.greenF() + (1 - alpha) * bottom.greenF()),
                            static_cast<float>(alpha * top.blueF() + (1 - alpha) * bottom.blueF()));
}

// Runs of a stroke this long or longer are strokes, not a glyph's foot.
constexpr int STROKE_RUN = 8;
// An underline's own soft edge ends where it does, give or take this.
constexpr int EDGE_SLACK = 2;
// A band standing alone this long is no glyph's bar; a link's words stand this
// many rows above its underline.
constexpr int LONE_STROKE_RUN = 12;
constexpr int WORD_ROWS = 14;

bool Near(QRgb pixel, const QColor& colour, int within) {
    return std::abs(qRed(pixel) - colour.red()) + std::abs(qGreen(pixel) - colour.green()) +
               std::abs(qBlue(pixel) - colour.blue()) <
           within;
}

// Runs of pixels of one row that pass `is`, as [from, to).
template <class Is> std::vector<std::pair<int, int>> Runs(const QImage& frame, int y, int left, int right, Is is) {
    std::vector<std::pair<int, int>> runs;
    for (int x = left; x <= right;) {
        if (!is(frame.pixel(x, y))) {
            ++x;
            continue;
        }
        const int from = x;
        while (x <= right && is(frame.pixel(x, y))) ++x;
        runs.emplace_back(from, x);
    }
    return runs;
}

// A stroke in the link colour drawn against an underline but not along it: a
// link's underline is one band under its words, so a shorter band touching it
// is a stroke of something else laid over the lines.
std::vector<std::string> StrayStrokes(const QImage& frame, double scale, const Painted& text) {
    const auto linkColour = text.item->property("linkColor").value<QColor>();
    if (!linkColour.isValid() || !text.item->property("text").toString().contains(QLatin1String("<a "))) return {};
    const QRect box = QRectF(text.shown.x() * scale, text.shown.y() * scale, text.shown.width() * scale,
                             text.shown.height() * scale)
                          .toAlignedRect()
                          .intersected(frame.rect().adjusted(0, 1, 0, -1));
    const QColor ground = ColourBehind(frame, text.shown, scale);
    const auto inLink = [&](QRgb pixel) { return Near(pixel, linkColour, 60); };
    // Any mix of the link colour and the ground, a soft edge included.
    const auto textColour = text.item->property("color").value<QColor>();
    const auto tinted = [&](QRgb pixel) {
        return !Near(pixel, ground, 60) && !Near(pixel, textColour, 60) && Near(pixel, linkColour, 300);
    };
    std::vector<std::string> faults;
    // Of a band's columns, how many show the link's words in the rows above it.
    const auto wordsAbove = [&](int y, int from, int to) {
        int columns = 0;
        for (int x = from; x < to; ++x)
            for (int row = std::max(box.top(), y - WORD_ROWS); row < y - 2; ++row)
                if (inLink(frame.pixel(x, row))) {
                    ++columns;
                    break;
                }
        return columns;
    };
    // A band's bottom row has nothing of the link colour under it.
    const auto inkBelow = [&](int y, int from, int to) {
        for (int row = y + 1; row <= std::min(box.bottom(), y + 3); ++row)
            if (!Runs(frame, row, from, to - 1, tinted).empty()) return true;
        return false;
    };
    for (int y = box.top(); y <= box.bottom(); ++y) {
        // A thin band of the link colour with no word of a link over it underlines nothing.
        for (const auto& [from, to] : Runs(frame, y, box.left(), box.right(), tinted)) {
            if (to - from < LONE_STROKE_RUN || inkBelow(y, from, to)) continue;
            if (4 * wordsAbove(y, from, to) < to - from)
                faults.push_back("a stray stroke at (" + std::to_string(from) + "-" + std::to_string(to) + ", " +
                                 std::to_string(y) + ") under no link: " + Describe(*text.item));
        }
        for (const auto& [from, to] : Runs(frame, y, box.left(), box.right(), inLink)) {
            if (to - from < 3 * STROKE_RUN) continue;
            // An underline: a long run of the link colour. Bands beside it must run its length.
            for (const int side : {y - 1, y + 1}) {
                if (side < box.top() || side > box.bottom() || !Runs(frame, side, from, to - 1, inLink).empty()) continue;
                for (const auto& [bandFrom, bandTo] : Runs(frame, side, box.left(), box.right(), tinted)) {
                    if (bandTo <= from || bandFrom >= to || bandTo - bandFrom < STROKE_RUN) continue;
                    if (std::abs(bandFrom - from) <= EDGE_SLACK && std::abs(bandTo - to) <= EDGE_SLACK) continue;
                    faults.push_back("a stray stroke at (" + std::to_string(bandFrom) + "-" + std::to_string(bandTo) + ", " +
                                     std::to_string(side) + ") beside an underline: " + Describe(*text.item));
                }
            }
        }
    }
    return faults;
}

} // namespace

std::vector<std::string> TextFaults(QQuickWindow& window) {
    std::vector<Painted> order;
    const QRectF screen(0, 0, window.width(), window.height());
    Paint(window.contentItem(), 1, screen, order);

    // The texts a player reads: on show, enabled, nothing opaque drawn over them.
    std::vector<std::size_t> read;
    for (std::size_t index = 0; index < order.size(); ++index)
        if (order[index].isText && order[index].item->isEnabled() &&
            !HiddenBetween(order, index, order.size(), order[index].shown))
            read.push_back(index);

    std::vector<std::string> faults;
    for (std::size_t a = 0; a < read.size(); ++a) {
        const Painted& text = order[read[a]];
        if (text.item->property("truncated").toBool()) faults.push_back("cut short: " + Describe(*text.item));
        for (std::size_t b = a + 1; b < read.size(); ++b) {
            const Painted& other = order[read[b]];
            const QRectF common = text.shown & other.shown;
            if (common.width() > OVERLAP_SLACK && common.height() > OVERLAP_SLACK &&
                !IsInside(other.item, text.item) && !HiddenBetween(order, read[a], read[b], common))
                faults.push_back("drawn over each other: " + Describe(*text.item) + " and " + Describe(*other.item));
        }
    }

    const QImage shown = window.grabWindow().convertToFormat(QImage::Format_RGB32);
    for (const std::size_t index : read)
        if (!PartlyHidden(order, index))
            for (auto& fault : StrayStrokes(shown, shown.width() / std::max(1.0, screen.width()), order[index]))
            faults.push_back(std::move(fault));

    // The colour behind each text is read from a frame drawn without any text.
    std::vector<std::pair<QQuickItem*, qreal>> opacities;
    for (const Painted& painted : order)
        if (painted.isText) {
            opacities.emplace_back(painted.item, painted.item->opacity());
            painted.item->setOpacity(0);
        }
    const QImage frame = window.grabWindow().convertToFormat(QImage::Format_RGB32);
    for (const auto& [item, opacity] : opacities) item->setOpacity(opacity);
    const double scale = frame.width() / std::max(1.0, screen.width());
    for (const std::size_t index : read) {
        if (PartlyHidden(order, index)) continue;
        const Painted& text = order[index];
        const QColor behind = ColourBehind(frame, text.shown, scale);
        const auto colour = text.item->property("color").value<QColor>();
        const QColor seen = Over(colour, colour.alphaF() * text.opacity, behind);
        const double ratio = ColorUtils::ContrastRatio(seen, behind);
        if (ratio < AA_CONTRAST - 0.005)
            faults.push_back("reads at " + QString::number(ratio, 'f', 2).toStdString() + ":1 (" +
                             colour.name(QColor::HexArgb).toStdString() + " on " + behind.name().toStdString() +
                             "): " + Describe(*text.item));
    }
    return faults;
}

} // namespace xb::test
