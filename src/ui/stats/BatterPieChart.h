#pragma once
// A batter's season against the league leaders: average, on-base
// percentage, home runs, steals and OPS.

#include "ui/stats/PieChart.h"

#include <memory>

namespace xb {

class BaseballBatter;
class BaseballSeason;
class SportsTeam;

class BatterPieChart : public PieChart {
    Q_OBJECT

public:
    using PieChart::PieChart;

    void SetBatter(const BaseballSeason& season, const SportsTeam& team, const BaseballBatter& batter);
    void SetSecondBatter(const BaseballSeason& season, const SportsTeam& team, const BaseballBatter& batter);

protected:
    bool IsForBatters() const override { return true; }
};

} // namespace xb
