#pragma once
// A batter's stats card: a season row and a career row of counts and rates,
// or one past season's row. Labels a fill leaves out keep their text.

#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPlayerHistory.h"
#include "ui/framework/VelkornComponent.h"

namespace xb {

class BaseballSeason;
struct BatterStatLine;

class BatterStatsCard : public VelkornComponent {
    Q_OBJECT

public:
    BatterStatsCard(QQuickItem* root, QObject* parent);

    void SetPlayer(const BaseballSeason& season, const BaseballBatter& selectedPlayer);
    void SetPlayerHistory(const BaseballPlayerHistory& history);

    QPointer<QQuickItem> StatsAb, StatsHits, StatsHr, StatsRuns, StatsRbi, StatsWalks, StatsBattingAverage,
        StatsObp, StatsSlg, StatsOps, StatsRc, StatsWar, StatsSb;
    QPointer<QQuickItem> CareerStatsAb, CareerStatsHits, CareerStatsHr, CareerStatsRuns, CareerStatsRbi,
        CareerStatsWalks, CareerStatsBattingAverage, CareerStatsObp, CareerStatsSlg, CareerStatsOps,
        CareerStatsRc, CareerStatsSb;
    // The sections a screen may hide.
    QPointer<QQuickItem> SeasonStats, CareerStats, FirstStatsLayout, AdvancedStatsLayout;

private:
    void FillSeason(const BatterStatLine& line);
};

} // namespace xb
