#pragma once
// One play of a team's play memory: its name (its id for a custom play) and
// its overall success rate.

#include "ui/framework/VelkornComponent.h"

namespace xb {

class FootballGameStrategies;
class FootballStrategyNode;

class StrategyDashboardCell : public VelkornComponent {
    Q_OBJECT

public:
    StrategyDashboardCell(QQuickItem* root, QObject* parent);

    void SetStrategyNode(const FootballStrategyNode& node, bool isOffense,
                         const FootballGameStrategies& catalogue);

    QPointer<QQuickItem> StrategyName;
    QPointer<QQuickItem> StrategySuccessRate;
};

} // namespace xb
