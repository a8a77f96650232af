#pragma once
// One statistic of a finished game for both clubs: the two values, a bar for
// each within the statistic's range, the larger value in bold.

#include "ui/framework/VelkornComponent.h"

#include <QColor>

namespace xb {

class GameSummaryCell : public VelkornComponent {
    Q_OBJECT

public:
    explicit GameSummaryCell(QQuickItem* root, QObject* parent = nullptr);

    // Equal values are both bold.
    void SetStats(const std::string& label, const std::string& homeValueString, const std::string& visitorValueString,
                  float minValue, float maxValue, float homeValue, float visitorValue);
    void SetBarColor(const QColor& homeColor, const QColor& visitorColor);

    QPointer<QQuickItem> StatsLabel;
    QPointer<QQuickItem> HomeValueLabel;
    QPointer<QQuickItem> VisitorValueLabel;
    QPointer<QQuickItem> HomeProgressBar;
    QPointer<QQuickItem> VisitorProgressBar;
    QPointer<QQuickItem> HomeProgressBarBackground;
    QPointer<QQuickItem> VisitorProgressBarBackground;
};

} // namespace xb
