#pragma once
// A list whose toolbar takes colour while the user scrolls down: from the
// origin colour at the top to the destination colour once the scroll passes
// the threshold. Placed on a Flickable whose `toolbarBackground`,
// `destinationColor` and `toolbarScrollThreshold` the layout sets.

#include "ui/framework/VelkornComponent.h"

#include <QColor>
#include <QVector2D>

namespace xb {

class ColoredScrollView : public VelkornComponent {
    Q_OBJECT

public:
    explicit ColoredScrollView(QQuickItem* flickable, QObject* parent = nullptr);

    // `scroll` is the normalised position, y from 1 at the top to 0 at the bottom.
    void OnScrollValueChanged(const QVector2D& scroll);

    QPointer<QQuickItem> ToolbarBackground;
    QColor OriginBaseColor = QColor::fromRgbF(1, 1, 1, 1);
    QColor DestinationColor;
    float ToolbarScrollThreshold = 0;

private slots:
    void OnContentMoved();
};

} // namespace xb
