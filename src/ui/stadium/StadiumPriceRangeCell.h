#pragma once
// One price selector of the prices sheet: low, medium or high for tickets,
// food or shopping. The selected level lights up, the others dim.

#include "ui/framework/VelkornComponent.h"

#include <QColor>
#include <array>

namespace xb {

class StadiumPriceRangeCell : public VelkornComponent {
    Q_OBJECT

public:
    static constexpr int LEVELS = 3;

    explicit StadiumPriceRangeCell(QQuickItem* root);

    void SetSelection(int selection);

    QPointer<QQuickItem> Title;
    std::array<QPointer<QQuickItem>, LEVELS> PriceLevels;
    QString PriceImage;
    QString TitleRes;
    QColor DisabledColor;
    int Selection = 1;
};

} // namespace xb
