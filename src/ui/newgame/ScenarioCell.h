#pragma once
// One scenario of the picker: its name over its picture.

#include "ui/framework/VelkornComponent.h"

namespace xb {

struct Scenario;

class ScenarioCell : public VelkornComponent {
    Q_OBJECT

public:
    explicit ScenarioCell(QQuickItem* root, QObject* parent = nullptr);

    void SetScenario(const Scenario& scenario);

    QPointer<QQuickItem> CellButton;
    QPointer<QQuickItem> Background;
    QPointer<QQuickItem> CityBackground;
    QPointer<QQuickItem> Foreground;
    QPointer<QQuickItem> ScenarioName;
};

} // namespace xb
