#pragma once
// What the season screen lists, read from the season as it stands: the
// standings conference by conference, the scoreboard of the last game day
// with the coach team's game first, and the playoff round under way.

#include "model/SportsTeamStats.h"
#include "sports/baseball/BaseballGameDay.h"
#include "sports/baseball/BaseballGameScore.h"
#include "sports/baseball/BaseballTeam.h"

#include <memory>
#include <string>
#include <vector>

namespace xb {

class BaseballSeason;

class SeasonBoard {
public:
    // A conference header, or one team with its record and its rank counted
    // from 0 within the conference.
    struct StandingsRow {
        bool IsSection = false;
        int Conference = 0;
        std::shared_ptr<BaseballTeam> Team;
        std::shared_ptr<SportsTeamStats> Record;
        int Rank = 0;
    };

    struct Scoreboard {
        std::shared_ptr<BaseballGameDay> GameDay;
        std::vector<std::shared_ptr<BaseballGameScore>> Games;
    };

    // The two clubs of one series, the first listed at home.
    struct PlayoffsSeries {
        std::string FirstTeamId;
        std::string SecondTeamId;
    };

    // Empty keys and no series outside the playoffs.
    struct PlayoffsRound {
        std::string TitleKey;
        std::string FormatKey;
        std::vector<PlayoffsSeries> Series;
    };

    // Teams without a record are left out rather than failing the whole table.
    static std::vector<StandingsRow> Standings(const BaseballSeason& season);

    // The day before today (two days back in a short season when yesterday had
    // no games); nothing on day 0, in the off-season or when the day is missing.
    static Scoreboard LastGameDay(BaseballSeason& season, const std::string& coachTeamId);

    // A trailing single team of an odd list is no series and is left out.
    static PlayoffsRound CurrentPlayoffsRound(const BaseballSeason& season);

    // 0 without games.
    static double WinPercentage(int wins, int losses);
};

} // namespace xb
