/*
 * Fills a two-sided comparison in one SetPlayers call, which writes the caption, runs SetPlayerUi
 * once per side and then settles which side is bold. The widgets are held as QPointers, so each
 * turns null if its item is destroyed.
 */
#pragma once
// Two players' values of one statistic on mirrored bars in their team
// colours, the larger value in bold.

#include "ui/framework/VelkornComponent.h"

#include <functional>
#include <string>

namespace xb {

class BaseballPlayer;
class SportsTeam;

class ChartBarCompare : public VelkornComponent {
    Q_OBJECT

public:
    using StatValueConverter = std::function<std::string(float)>;

    explicit ChartBarCompare(QQuickItem* root, QObject* parent = nullptr);

    void SetPlayers(const std::string& label, const SportsTeam& firstTeam, const BaseballPlayer& firstPlayer,
                    float firstValue, const SportsTeam& secondTeam, const BaseballPlayer& secondPlayer,
                    float secondValue, float min, float max, const StatValueConverter& statValueConverter);
    // Draws one side and leaves the bold styles alone, since those depend on both values.
    void SetPlayerUi(const SportsTeam& team, const BaseballPlayer& player, float value, float min, float max,
                     const StatValueConverter& statValueConverter, bool isFirstPlayer);

    QPointer<QQuickItem> ChartLabel;
    QPointer<QQuickItem> FirstPlayerName;
    QPointer<QQuickItem> SecondPlayerName;
    QPointer<QQuickItem> FirstStatsValue;
    QPointer<QQuickItem> SecondStatsValue;
    QPointer<QQuickItem> FirstProgressBar;
    QPointer<QQuickItem> SecondProgressBar;
    QPointer<QQuickItem> FirstProgressBarBackground;
    QPointer<QQuickItem> SecondProgressBarBackground;
};

} // namespace xb
