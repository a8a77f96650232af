#pragma once
// A finished game's line score: both clubs in their colours, the runs of
// each of the nine regular innings and, after extra innings, their sum.

#include "ui/framework/VelkornComponent.h"

#include <memory>
#include <vector>

namespace xb {

class BaseballGameScore;
class BaseballTeam;
class SportsTeam;

class GameSummaryInningsTableView : public VelkornComponent {
    Q_OBJECT

public:
    static constexpr int REGULAR_INNINGS = 9;

    // `root` holds "HomeScoreLabel<i>" and "VisitorScoreLabel<i>" for i = 0..8.
    explicit GameSummaryInningsTableView(QQuickItem* root, QObject* parent = nullptr);

    void SetGameScore(const BaseballGameScore& gameScore, const BaseballTeam& homeTeam, const BaseballTeam& visitorTeam,
                      const std::vector<std::shared_ptr<SportsTeam>>& league);

    QPointer<QQuickItem> HomeTeamLabel;
    QPointer<QQuickItem> VisitorTeamLabel;
    // One entry per regular inning, never resized: the widget bindings hold the entries.
    std::vector<QPointer<QQuickItem>> HomeScoreLabels;
    std::vector<QPointer<QQuickItem>> VisitorScoreLabels;
    QPointer<QQuickItem> OtHeader;
    QPointer<QQuickItem> OtHomeValue;
    QPointer<QQuickItem> OtVisitorValue;
};

} // namespace xb
