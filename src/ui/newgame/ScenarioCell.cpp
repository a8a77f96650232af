/*
 * Fills one cell of the scenario picker from a Scenario. The constructor looks the widgets up by
 * name, and SetScenario then writes to those that were found, so a layout may leave some of them
 * out.
 */
#include "ui/newgame/ScenarioCell.h"

#include "franchise/Scenario.h"
#include "ui/framework/ColorUtils.h"

namespace xb {

ScenarioCell::ScenarioCell(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(CellButton, "CellButton");
    BindWidget(Background, "Background");
    BindWidget(CityBackground, "CityBackground", WidgetKind::Image);
    BindWidget(Foreground, "Foreground", WidgetKind::Image);
    BindWidget(ScenarioName, "ScenarioName", WidgetKind::Text);
}

// A scenario's background is its colour; a city background draws the forced
// team's city behind it.
void ScenarioCell::SetScenario(const Scenario& scenario) {
    if (ScenarioName) ScenarioName->setProperty("text", QString::fromStdString(scenario.Name));
    if (Foreground) {
        Foreground->setVisible(!scenario.Foreground.empty());
        Foreground->setProperty("logo", QString::fromStdString(scenario.Foreground));
        Foreground->setProperty("teamColor", QString::fromStdString(scenario.Background));
    }
    if (CityBackground) {
        CityBackground->setVisible(scenario.UseCityBackground);
        // An empty city is passed when the season forces no team. SeasonConfig is read even if the
        // city stays hidden, so a scenario must carry one whenever this widget is bound.
        CityBackground->setProperty("city", QString::fromStdString(scenario.SeasonConfig->IsForcingTeam
                                                                       ? scenario.SeasonConfig->ForcedTeam
                                                                       : std::string()));
    }
    if (Background) {
        QColor color = ColorUtils::ParseColor(QString::fromStdString(scenario.Background));
        // With a city shown the colour is set to 80% opacity; otherwise it keeps the alpha it was
        // parsed with.
        if (scenario.UseCityBackground) color.setAlphaF(0.8f);
        Background->setProperty("color", color);
    }
}

} // namespace xb
