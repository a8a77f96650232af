/*
 * Shows one learned play by name and success rate, and passes its side and rate on to the row's
 * QML item.
 */
#include "ui/sports/football/StrategyDashboardCell.h"

#include "model/NumberExtensions.h"
#include "sports/football/FootballGameStrategies.h"
#include "sports/football/FootballStrategyNode.h"

#include <algorithm>

namespace xb {

StrategyDashboardCell::StrategyDashboardCell(QQuickItem* root, QObject* parent)
    : VelkornComponent(root, parent) {
    BindWidget(StrategyName, "StrategyName", WidgetKind::Text);
    BindWidget(StrategySuccessRate, "StrategySuccessRate", WidgetKind::Text);
}

void StrategyDashboardCell::SetStrategyNode(const FootballStrategyNode& node, bool isOffense,
                                            const FootballGameStrategies& catalogue) {
    // The side picks the list to search, so an id found just in the other side's list does not
    // count as a match.
    const auto& plays = isOffense ? catalogue.listOffenseStrategies : catalogue.listDefenseStrategies;
    const auto play =
        std::find_if(plays.begin(), plays.end(), [&](const auto& p) { return p.id == node.StrategyId; });
    // With no match the id itself becomes the name, so a play outside the catalogue still gets a
    // label.
    const std::string name = play == plays.end() ? node.StrategyId : play->name;
    if (StrategyName) StrategyName->setProperty("text", QString::fromStdString(name));
    if (StrategySuccessRate)
        StrategySuccessRate->setProperty(
            "text",
            QString::fromStdString(NumberExtensions::ToSimplePercentageString(node.GetSuccessRate())));
    if (Root()) {
        Root()->setProperty("isOffense", isOffense);
        // The QML item gets the rate as a number, unlike the label, which gets formatted text.
        Root()->setProperty("successRate", node.GetSuccessRate());
    }
}

} // namespace xb
