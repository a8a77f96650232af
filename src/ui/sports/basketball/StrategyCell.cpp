/*
 * Shows one strategy and keeps a copy of it, which the picker later reads to filter, mark and
 * report the row.
 */
#include "ui/sports/basketball/StrategyCell.h"

namespace xb {

StrategyCell::StrategyCell(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(StrategyTitle, "StrategyTitle", WidgetKind::Text);
    BindWidget(StrategyDescription, "StrategyDescription", WidgetKind::Text);
    BindWidget(SelectedMark, "SelectedMark");
    SelectedMarkAnimation = FindObject("SelectedMarkAnimation");
}

void StrategyCell::SetStrategy(const BasketballGameStrategy& strategy) {
    Strategy = strategy;
    if (StrategyTitle) StrategyTitle->setProperty("text", QString::fromStdString(strategy.Name));
    if (StrategyDescription)
        StrategyDescription->setProperty("text", QString::fromStdString(strategy.Description));
}

void StrategyCell::SetSelected(bool selected) {
    if (!SelectedMark) return;
    SelectedMark->setVisible(selected);
    // Restarting plays the mark's animation from its beginning, even if it is still running.
    if (selected && SelectedMarkAnimation) QMetaObject::invokeMethod(SelectedMarkAnimation, "restart");
}

bool StrategyCell::IsSelected() const {
    // Qt reports effective visibility here, so a marked cell inside a hidden row counts as not
    // selected.
    return SelectedMark && SelectedMark->isVisible();
}

} // namespace xb
