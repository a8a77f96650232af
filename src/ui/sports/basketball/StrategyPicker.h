#pragma once
// The list of the catalogue's offensive or defensive strategies, the one in
// use marked, for one rank (main or secondary); a tap reports the choice to
// the listener. The rows are added once by the host; showing the picker only
// shows, hides and marks them.

#include "sports/basketball/BasketballGameStrategy.h"
#include "ui/framework/VelkornComponent.h"

#include <vector>

class QQmlComponent;

namespace xb {

class IStrategyPickerListener;
class StrategyCell;

class StrategyPicker : public VelkornComponent {
    Q_OBJECT

public:
    StrategyPicker(QQuickItem* root, QObject* parent);

    void Show(IStrategyPickerListener* listener, bool isOffense, bool isMainStrategy, int currentStrategy);
    void Hide();
    void AddStrategyCell(const BasketballGameStrategy& strategy, bool isSelected);
    void SelectStrategy(const BasketballGameStrategy& strategy);
    bool IsShown() const;

    QPointer<QQuickItem> FadeGroup;
    QPointer<QQuickItem> StrategyTitle;
    QPointer<QObject> TitleAnimation;
    QPointer<QQuickItem> Content;
    QPointer<QObject> ContentAnimation;
    std::vector<StrategyCell*> listStrategyCells;

private:
    QPointer<QQmlComponent> StrategyCellTemplate;
    IStrategyPickerListener* listener = nullptr;
    bool isMainStrategy = true;
};

} // namespace xb
