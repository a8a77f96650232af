#pragma once
// The league rankings of one statistic of the current season: who may be
// ranked on a given day, the order of each batting and pitching tab and the
// text shown for a player's value.

#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"

#include <memory>
#include <string>
#include <vector>

namespace xb {

class BaseballSeason;

class PlayerRankings {
public:
    using Batters = std::vector<std::shared_ptr<BaseballBatter>>;
    using Pitchers = std::vector<std::shared_ptr<BaseballPitcher>>;

    static constexpr int MAX_PLAYERS_TO_DISPLAY = 32;
    // The first days rank everybody: too few games for a minimum.
    static constexpr int LAST_DAY_WITHOUT_MINIMUM = 10;
    static constexpr int BATTER_TAB_AVERAGE = 0;
    static constexpr int BATTER_TAB_OBP = 4;
    static constexpr int BATTER_TAB_HOME_RUNS = 3;
    static constexpr int BATTER_TAB_STEALS = 8;
    static constexpr int BATTER_TAB_OPS = 6;
    static constexpr int PITCHER_TAB_STARTERS_ERA = 0;
    static constexpr int PITCHER_TAB_RELIEVERS_ERA = 1;
    static constexpr int PITCHER_TAB_STRIKEOUTS = 2;
    static constexpr int PITCHER_TAB_WHIP = 3;
    static constexpr int PITCHER_TAB_WINS = 4;
    static constexpr int PITCHER_TAB_SAVES = 5;

    // At-bats a batter must pass this day (none: every batter counts).
    static int MinimumAtBats(int currentDay, bool isShortSeason);
    // Innings (in thirds, as stored) a pitcher must pass this day.
    static int MinimumInnings(int currentDay, bool isShortSeason);

    // The ranked players of a tab in rank order, at most `maxPlayers`; equal
    // values keep the order of the list given.
    static Batters SortListBatters(const BaseballSeason& season, const Batters& list, int tab,
                                   int maxPlayers = MAX_PLAYERS_TO_DISPLAY);
    static Pitchers SortListPitchers(const BaseballSeason& season, const Pitchers& list, int tab,
                                     int maxPlayers = MAX_PLAYERS_TO_DISPLAY);

    static std::string GetStatsToDisplay(const BaseballBatter& batter, int tab, double leagueAveragePerOuts);
    static std::string GetStatsToDisplay(const BaseballPitcher& pitcher, int tab, double leagueAverageRuns9);
};

} // namespace xb
