#pragma once
// A bar with a marker placed between a minimum and a maximum, coloured
// between two colours, with a 0..100 score.

#include "ui/framework/VelkornComponent.h"

#include <QColor>
#include <string>

namespace xb {

class BalanceChart : public VelkornComponent {
    Q_OBJECT

public:
    // The layout sets `scoreObjectWidth`, `shouldUseSideMargins`, `sideMargins`,
    // `minColor` and `maxColor` on `root`.
    explicit BalanceChart(QQuickItem* root, QObject* parent = nullptr);

    // A min above max is a scale on which lower is better. The marker moves
    // after a short wait unless side margins are used.
    void SetStat(const std::string& label, float min, float max, float value);
    void UpdateScoreObject();

    QPointer<QQuickItem> StatLabel;
    QPointer<QQuickItem> ScoreLabel;
    QPointer<QQuickItem> ScoreObjectContainer;
    QPointer<QQuickItem> ScoreObjectBackground;
    float ScoreObjectWidth = 64;
    bool ShouldUseSideMargins = false;
    int SideMargins = 0;
    QColor MinColor;
    QColor MaxColor;
    float Ratio = 0;

private:
    void ReadLayoutValues();
};

} // namespace xb
