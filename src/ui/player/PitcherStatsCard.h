#pragma once
// A pitcher's stats card: a season row and a career row, or one past
// season's row. A starter's first column is wins and losses, anyone else's
// saves. Labels a fill leaves out keep their text.

#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballPlayerHistory.h"
#include "ui/framework/VelkornComponent.h"

namespace xb {

class BaseballSeason;
struct PitcherStatLine;

class PitcherStatsCard : public VelkornComponent {
    Q_OBJECT

public:
    PitcherStatsCard(QQuickItem* root, QObject* parent);

    void SetPlayer(const BaseballSeason& season, const BaseballPitcher& selectedPlayer);
    // The first cell joins the two counts with a dash under the caption of
    // the reliever's or the starter's role.
    void SetPlayerHistory(const BaseballPlayerHistory& history, bool isReliever);

    QPointer<QQuickItem> StatsWins, StatsHits, StatsIp, StatsK, StatsWalks, StatsWhip, StatsEra, StatsK9,
        StatsWalks9, StatsWar;
    QPointer<QQuickItem> CareerStatsWins, CareerStatsHits, CareerStatsIp, CareerStatsK, CareerStatsWalks,
        CareerStatsWhip, CareerStatsEra, CareerStatsK9, CareerStatsWalks9;
    QPointer<QQuickItem> SeasonWinsHeader, CareerWinsHeader;
    // The sections a screen may hide.
    QPointer<QQuickItem> SeasonStats, CareerStats, FirstStatsLayout, AdvancedStatsLayout;

private:
    void FillSeason(const PitcherStatLine& line, const std::string& firstCell);
    std::string FirstCell(const PitcherStatLine& line) const;
};

} // namespace xb
