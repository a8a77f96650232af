#pragma once
// A pitcher's season against the league leaders: ERA, WHIP, strikeouts,
// walks and, by his role, wins or saves.

#include "ui/stats/PieChart.h"

#include <memory>

namespace xb {

class BaseballPitcher;
class BaseballSeason;
class SportsTeam;

class PitcherPieChart : public PieChart {
    Q_OBJECT

public:
    using PieChart::PieChart;

    void SetPitcher(const BaseballSeason& season, const SportsTeam& team, const BaseballPitcher& pitcher);
    void SetSecondPitcher(const BaseballSeason& season, const SportsTeam& team, const BaseballPitcher& pitcher);

    // The role of the last pitcher drawn.
    bool isStarter = true;

protected:
    bool IsForBatters() const override { return false; }
};

} // namespace xb
