#pragma once
// Fills a scoreboard row of the schedule screens: both crests and cities,
// their runs once played, and whether a tap opens the score.

#include "sports/baseball/ScheduleRows.h"

#include <QQuickItem>

namespace xb {

class ScoreboardRow {
public:
    // `dayLabel` heads the row; `showScore` leaves the runs out when false.
    static void Bind(QQuickItem* row, BaseballSeason& season, const ScheduleRows::Row& game,
                     const std::string& dayLabel, bool showScore);
};

} // namespace xb
