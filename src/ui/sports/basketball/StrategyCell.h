#pragma once
// One strategy of the strategy picker: its name and what it does, with a mark
// on the one in use.

#include "sports/basketball/BasketballGameStrategy.h"
#include "ui/framework/VelkornComponent.h"

namespace xb {

class StrategyCell : public VelkornComponent {
    Q_OBJECT

public:
    StrategyCell(QQuickItem* root, QObject* parent);

    void SetStrategy(const BasketballGameStrategy& strategy);
    void SetSelected(bool selected);
    bool IsSelected() const;

    QPointer<QQuickItem> StrategyTitle;
    QPointer<QQuickItem> StrategyDescription;
    QPointer<QQuickItem> SelectedMark;
    QPointer<QObject> SelectedMarkAnimation;
    BasketballGameStrategy Strategy;
};

} // namespace xb
