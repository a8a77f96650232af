#pragma once
// A facility the own university may build this year, or one it has built:
// its price and the bonus it may bring.

#include "ui/framework/VelkornComponent.h"

namespace xb {

class MyUniversityBuilding;

class MyUniversityBuildingCell : public VelkornComponent {
    Q_OBJECT

public:
    explicit MyUniversityBuildingCell(QQuickItem* root, QObject* parent = nullptr);

    void SetBuilding(const MyUniversityBuilding& building);
    void SetIsSelected(bool isSelected);

    QPointer<QQuickItem> CellButton;
    QPointer<QQuickItem> BuildingTitle;
    QPointer<QQuickItem> BuildingText;
    QPointer<QQuickItem> BuildingExplanation;
    QPointer<QQuickItem> BuildingPrice;
    QPointer<QQuickItem> BuildingStatusIcon;
};

} // namespace xb
