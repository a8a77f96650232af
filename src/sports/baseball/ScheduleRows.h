#pragma once
// The rows of the schedule screens, worked out from the season's calendar:
// the club's whole season with its section titles, and one league day with
// the club's game first.

#include "sports/baseball/BaseballSeason.h"

#include <memory>
#include <string>
#include <vector>

namespace xb {

class ScheduleRows {
public:
    struct Row {
        // A section title's key and argument, or a game.
        std::string sectionKey;
        int sectionArgument = 0;
        bool isCurrentDay = false;
        int day = 0;
        std::shared_ptr<BaseballGameDay> gameDay;
        std::shared_ptr<BaseballGameScore> gameScore;
        // Played before the season's current day: opens the score.
        bool isClickable = false;

        bool IsSection() const { return !gameScore; }
    };

    // The milestone days of the calendar, by index, with their title keys.
    struct Milestone {
        int day;
        const char* key;
    };
    static constexpr Milestone MILESTONES[] = {{20, "draft_reveal_day"},
                                               {40, "season_legends_contest"},
                                               {45, "trade_deadline"},
                                               {60, "draft_title"},
                                               {79, "season_mvp_election"}};

    static std::vector<Row> ClubSeason(BaseballSeason& season, const std::string& teamId);
    static std::vector<Row> LeagueDay(BaseballSeason& season, int day, const std::string& teamId);
};

} // namespace xb
