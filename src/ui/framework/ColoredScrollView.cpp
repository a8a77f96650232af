/*
 * Blends a toolbar's colour from the scroll offset of a Flickable. A contentY change becomes a
 * normalised position for OnScrollValueChanged, which mixes the two colours or sets the
 * destination one. The layout's properties are read once, in the constructor, so they must be set
 * before this object is created.
 */
#include "ui/framework/ColoredScrollView.h"

#include <algorithm>

namespace xb {

ColoredScrollView::ColoredScrollView(QQuickItem* flickable, QObject* parent)
    : VelkornComponent(flickable, parent) {
    if (!flickable) return;
    ToolbarBackground = flickable->property("toolbarBackground").value<QQuickItem*>();
    DestinationColor = flickable->property("destinationColor").value<QColor>();
    ToolbarScrollThreshold = flickable->property("toolbarScrollThreshold").toFloat();
    connect(flickable, SIGNAL(contentYChanged()), this, SLOT(OnContentMoved()));
}

void ColoredScrollView::OnContentMoved() {
    QQuickItem* flickable = Root();
    if (!flickable) return;
    // Content no taller than the view leaves no range to divide by and counts as being at the top.
    // With contentHeight 1000, height 600 and contentY 100, range is 400 and y is 0.75.
    const double range = flickable->property("contentHeight").toDouble() - flickable->height();
    const double y = range > 0 ? 1 - flickable->property("contentY").toDouble() / range : 1;
    OnScrollValueChanged(QVector2D(0, static_cast<float>(y)));
}

void ColoredScrollView::OnScrollValueChanged(const QVector2D& scroll) {
    if (!ToolbarBackground) return;
    const float p = 1 - scroll.y();
    const float threshold = ToolbarScrollThreshold;
    if (p > threshold) {
        const QColor current = ToolbarBackground->property("color").value<QColor>();
        const float dr = current.redF() - DestinationColor.redF(),
                    dg = current.greenF() - DestinationColor.greenF(),
                    db = current.blueF() - DestinationColor.blueF(),
                    da = current.alphaF() - DestinationColor.alphaF();
        // Past the threshold the target no longer varies, so the write is skipped once the toolbar
        // has that colour.
        if (dr * dr + dg * dg + db * db + da * da >= 1e-10f)
            ToolbarBackground->setProperty("color", DestinationColor);
    } else if (p < threshold) {
        // With p 0.25 and a threshold of 0.5, t is 0.5, halfway between the colours. Overscroll
        // above the top makes p negative, which the clamp holds at 0.
        const float t = std::clamp(threshold > 0 ? p / threshold : 1.0f, 0.0f, 1.0f);
        auto mix = [t](float from, float to) { return from + (to - from) * t; };
        ToolbarBackground->setProperty(
            "color", QColor::fromRgbF(mix(OriginBaseColor.redF(), DestinationColor.redF()),
                                      mix(OriginBaseColor.greenF(), DestinationColor.greenF()),
                                      mix(OriginBaseColor.blueF(), DestinationColor.blueF()),
                                      mix(OriginBaseColor.alphaF(), DestinationColor.alphaF())));
    }
}

} // namespace xb
