#pragma once
// The card of one finished season: its champion, the user's record, the best
// record of the league, the award winners and the statistical leaders.

#include "model/Season.h"
#include "sports/baseball/BaseballSeasonHistory.h"
#include "ui/framework/VelkornComponent.h"

namespace xb {

class HistoryCell : public VelkornComponent {
    Q_OBJECT

public:
    HistoryCell(QQuickItem* root, QObject* parent);

    // Teams are looked up by id in the current season; `isMyPlayerMode` adds
    // the city of the club the user's player was with.
    void SetHistory(const BaseballSeasonHistory& history, Season& season, bool isMyPlayerMode);

    QPointer<QQuickItem> YearTitle;
    QPointer<QQuickItem> ChampionTeamLogo;
    QPointer<QQuickItem> ChampionTeamName;
    QPointer<QQuickItem> TeamRecord;
    QPointer<QQuickItem> BestRecord;
    QPointer<QQuickItem> CoachYear;
    QPointer<QQuickItem> MvpBatterPlayer;
    QPointer<QQuickItem> MvpPitcherPlayer;
    QPointer<QQuickItem> CupMvpPlayer;
    QPointer<QQuickItem> AvgStatsLeader;
    QPointer<QQuickItem> OpsStatsLeader;
    QPointer<QQuickItem> HrStatsLeader;
    QPointer<QQuickItem> BatterWarLeader;
    QPointer<QQuickItem> EraStatsLeader;
    QPointer<QQuickItem> KStatsPlayer;
    QPointer<QQuickItem> PitcherWarLeader;
};

} // namespace xb
