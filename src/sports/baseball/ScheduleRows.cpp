/*
 * Builds flat row lists in which section titles and games share one Row type, told apart by
 * whether gameScore is set. ClubSeason walks the calendar once and emits rows in display order,
 * while LeagueDay collects one day and then moves the club's game forward. Day indexes count from
 * 0 in both.
 */
#include "sports/baseball/ScheduleRows.h"

#include <algorithm>

namespace xb {

std::vector<ScheduleRows::Row> ScheduleRows::ClubSeason(BaseballSeason& season, const std::string& teamId) {
    std::vector<Row> rows;
    const int daysInSeason = season.DaysInSeason();
    for (std::size_t index = 0; index < season.ListGamedaysIds.size(); ++index) {
        const int day = static_cast<int>(index);
        // Within a day the order is fixed by these steps: current-day title, milestone titles,
        // game, closing title. On day 40 as the current day, the title with argument 41 comes
        // first, then "season_legends_contest", then the game.
        if (day == season.CurrentDay) {
            Row section;
            section.sectionKey = "next_step_current_day";
            section.sectionArgument = season.CurrentDay + 1;
            section.isCurrentDay = true;
            rows.push_back(section);
        }
        for (const Milestone& milestone : MILESTONES)
            if (milestone.day == day) {
                Row section;
                section.sectionKey = milestone.key;
                rows.push_back(section);
            }
        const auto gameDay = season.GetGameDayById(season.ListGamedaysIds[index]);
        // A day without a game for this club adds no game row, yet its titles still appear.
        if (const auto gameScore = gameDay ? gameDay->getGameScoreByTeamId(teamId) : nullptr) {
            Row game;
            game.day = day;
            game.gameDay = gameDay;
            game.gameScore = gameScore;
            game.isClickable = day < season.CurrentDay;
            rows.push_back(game);
        }
        if (day + 1 == daysInSeason) {
            Row section;
            section.sectionKey = "end_of_season";
            rows.push_back(section);
        }
    }
    return rows;
}

std::vector<ScheduleRows::Row> ScheduleRows::LeagueDay(BaseballSeason& season, int day,
                                                       const std::string& teamId) {
    std::vector<Row> rows;
    const auto gameDay = season.GetGameDay(day);
    if (!gameDay) return rows;
    for (const auto& gameScore : gameDay->listGameScores) {
        // Null scores must be dropped here, because the partition below dereferences gameScore in
        // each row.
        if (!gameScore) continue;
        Row game;
        game.day = day;
        game.gameDay = gameDay;
        game.gameScore = gameScore;
        game.isClickable = day < season.CurrentDay;
        rows.push_back(game);
    }
    // The stable variant keeps the remaining games in their calendar order.
    std::stable_partition(rows.begin(), rows.end(), [&](const Row& row) {
        return row.gameScore->homeTeamId == teamId || row.gameScore->visitorTeamId == teamId;
    });
    return rows;
}

} // namespace xb
