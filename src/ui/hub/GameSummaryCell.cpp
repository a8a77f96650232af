/*
 * Shows one statistic for two clubs as text, bars and weight of type. SetStats writes the values
 * and SetBarColor the colours; neither depends on the other, so they may be called in any order.
 */
#include "ui/hub/GameSummaryCell.h"

#include "ui/framework/ItemProperties.h"

#include <QFont>

namespace xb {
namespace {

// The property yields a copy of the font, so the changed copy has to be written back. Starting
// from the current font keeps its family and size.
void SetBold(QQuickItem* label, bool bold) {
    if (!label) return;
    QFont font = label->property("font").value<QFont>();
    font.setBold(bold);
    label->setProperty("font", font);
}

void UpdateBar(QQuickItem* bar, float value, float minValue, float maxValue) {
    // The bar's updateBar is found by name at run time, with three QVariant arguments; renaming it
    // in the layout would not fail the build.
    if (bar)
        QMetaObject::invokeMethod(bar, "updateBar", Q_ARG(QVariant, value), Q_ARG(QVariant, minValue),
                                  Q_ARG(QVariant, maxValue));
}

} // namespace

GameSummaryCell::GameSummaryCell(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(StatsLabel, "StatsLabel", WidgetKind::Text);
    BindWidget(HomeValueLabel, "HomeValueLabel", WidgetKind::Text);
    BindWidget(VisitorValueLabel, "VisitorValueLabel", WidgetKind::Text);
    BindWidget(HomeProgressBar, "HomeProgressBar");
    BindWidget(VisitorProgressBar, "VisitorProgressBar");
    BindWidget(HomeProgressBarBackground, "HomeProgressBarBackground");
    BindWidget(VisitorProgressBarBackground, "VisitorProgressBarBackground");
}

void GameSummaryCell::SetStats(const std::string& label, const std::string& homeValueString,
                               const std::string& visitorValueString, float minValue, float maxValue,
                               float homeValue, float visitorValue) {
    SetText(StatsLabel, label);
    SetText(HomeValueLabel, homeValueString);
    SetText(VisitorValueLabel, visitorValueString);
    // Both bars share one range, which keeps their lengths comparable.
    UpdateBar(HomeProgressBar, homeValue, minValue, maxValue);
    UpdateBar(VisitorProgressBar, visitorValue, minValue, maxValue);
    // The numbers decide, not the strings: 8 against 5 makes only the home value bold, 6 against 6
    // both. The larger number wins even for a statistic where less is better.
    SetBold(HomeValueLabel, homeValue >= visitorValue);
    SetBold(VisitorValueLabel, visitorValue >= homeValue);
}

void GameSummaryCell::SetBarColor(const QColor& homeColor, const QColor& visitorColor) {
    if (HomeProgressBarBackground) HomeProgressBarBackground->setProperty("color", homeColor);
    if (VisitorProgressBarBackground) VisitorProgressBarBackground->setProperty("color", visitorColor);
}

} // namespace xb
