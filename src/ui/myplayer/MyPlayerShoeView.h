#pragma once
// Draws a franchise player's item (shoes, bat, cap or glove) from its
// colours on a MyPlayerShoeView.qml.

#include <QColor>
#include <array>

class QQuickItem;

namespace xb {

class MyPlayerItem;

class MyPlayerShoeView {
public:
    // The six part colours: base shade, base, accent, primary, base bottom, primary detail.
    static std::array<QColor, 6> PartColors(const MyPlayerItem& item);
    static void SetItem(QQuickItem* view, const MyPlayerItem& item);
};

} // namespace xb
