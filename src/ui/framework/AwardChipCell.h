#pragma once
// The small titled chip of an award or title. Legends and event players keep
// their own colours whatever colour the caller gives.

#include "ui/framework/VelkornComponent.h"

#include <QColor>

namespace xb {

class AwardChipCell : public VelkornComponent {
    Q_OBJECT

public:
    // `root` holds "ChipBackground", "AwardChip" and "AwardTitle", and the
    // layout colours in its `legendaryColor` and `eventPlayerColor`.
    explicit AwardChipCell(QQuickItem* root, QObject* parent = nullptr);

    void SetAward(const std::string& title);
    void SetBackgroundColor(const QColor& color);

    QPointer<QQuickItem> ChipBackground;
    QPointer<QQuickItem> AwardChip;
    QPointer<QQuickItem> AwardTitle;
    QColor LegendaryColor;
    QColor EventPlayerColor;
};

} // namespace xb
