#pragma once
// One past season of a player on his history screen: the year, the team he
// played for with its logo, and the season row of his stats card.

#include "model/SportsTeam.h"
#include "sports/baseball/BaseballPlayerHistory.h"
#include "ui/framework/VelkornComponent.h"

namespace xb {

class BatterStatsCard;
class PitcherStatsCard;

class PlayerHistorySeasonCell : public VelkornComponent {
    Q_OBJECT

public:
    PlayerHistorySeasonCell(QQuickItem* root, QObject* parent);

    // `team` may be missing (a club no longer in the league): the row then
    // names none.
    void SetHistory(const BaseballPlayerHistory& history, int year, const SportsTeam* team, bool isBatter,
                    bool isReliever);

    QPointer<QQuickItem> YearTitle;
    QPointer<QQuickItem> TeamName;
    QPointer<QQuickItem> TeamLogo;
    QPointer<QQuickItem> BatterStatsCardItem;
    QPointer<QQuickItem> PitcherStatsCardItem;
    BatterStatsCard* batterStatsCard = nullptr;
    PitcherStatsCard* pitcherStatsCard = nullptr;
    // The cards' rows; a batter's row hides the pitcher's and the other way round.
    QPointer<QQuickItem> BatterStats, BatterAdvancedStats, PitcherStats, PitcherAdvancedStats;
};

} // namespace xb
