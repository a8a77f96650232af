/*
 * Unpacks an item's stored colours into the six parts its QML drawing paints, and passes them on
 * with the item's type.
 */
#include "ui/myplayer/MyPlayerShoeView.h"

#include "careers/MyPlayerItem.h"
#include "ui/framework/ColorUtils.h"

#include <QQuickItem>
#include <QVariantList>

namespace xb {
namespace {

constexpr float BASE_SHADE_FACTOR = 0.95F;

// Red sits in the top byte and alpha in the lowest: 0xFF800040 gives red 255, green 128, blue 0
// and alpha 64.
QColor ColorOf(std::uint32_t rgba) {
    return QColor(static_cast<int>(rgba >> 24), static_cast<int>((rgba >> 16) & 0xFF),
                  static_cast<int>((rgba >> 8) & 0xFF), static_cast<int>(rgba & 0xFF));
}

} // namespace

// The order is fixed, since the parts are told apart by index alone; the primary colour fills both
// 3 and 5.
std::array<QColor, 6> MyPlayerShoeView::PartColors(const MyPlayerItem& item) {
    const QColor base = ColorOf(item.BaseColor);
    const QColor primary = ColorOf(item.PrimaryColor);
    return {ColorUtils::Darker(base, BASE_SHADE_FACTOR, false), base, ColorOf(item.AccentColor), primary,
            ColorOf(item.BaseBottomColor), primary};
}

void MyPlayerShoeView::SetItem(QQuickItem* view, const MyPlayerItem& item) {
    if (!view) return;
    QVariantList colors;
    for (const QColor& color : PartColors(item)) colors.append(color);
    view->setProperty("kind", static_cast<int>(item.Type));
    view->setProperty("partColors", colors);
}

} // namespace xb
