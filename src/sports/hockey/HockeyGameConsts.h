#pragma once
// The league averages hockey players are generated from (per 82 games) and
// the fixed numbers of a hockey game and roster.

namespace xb {

class HockeyGameConsts {
public:
    static constexpr double OFFENSE_AVERAGE_GOALS = 15.182;
    static constexpr double OFFENSE_AVERAGE_ASSISTS = 22.091;
    static constexpr double OFFENSE_AVERAGE_SHOTS = 135.182;
    static constexpr double OFFENSE_AVERAGE_SHOOTING_PERCENTAGE = 0.09;
    static constexpr double OFFENSE_AVERAGE_BLOCKS = 38.818;
    static constexpr double OFFENSE_AVERAGE_HITS = 92.818;
    static constexpr double OFFENSE_FACEOFF_CENTER_PERCENTAGE = 0.52;
    static constexpr double OFFENSE_FACEOFF_WING_PERCENTAGE = 0.46;
    static constexpr double OFFENSE_FACEOFF_NUMBER = 300.0;

    static constexpr double DEFENSE_AVERAGE_GOALS = 8.0;
    static constexpr double DEFENSE_AVERAGE_ASSISTS = 21.8;
    static constexpr double DEFENSE_AVERAGE_SHOTS = 114.2;
    static constexpr double DEFENSE_AVERAGE_BLOCKS = 92.2;
    static constexpr double DEFENSE_AVERAGE_HITS = 89.4;
    static constexpr double DEFENSE_FACEOFF_PERCENTAGES = 0.5;
    static constexpr double DEFENSE_AVERAGE_SHOOTING_PERCENTAGE = 0.13;

    static constexpr double GOALIE_AVERAGE_WINS_PERCENTAGE = 0.66;
    static constexpr double GOALIE_AVERAGE_GOALS_AGAINST = 26.5;
    static constexpr double GOALIE_AVERAGE_SHOTS_AGAINST = 369.5;
    static constexpr double GOALIE_AVERAGE_SAVES = 343.0;

    // The averages above are per this many games.
    static constexpr double SEASON_GAMES = 82.0;

    static constexpr int DRAFT_ROUNDS_COUNT = 2;
    static constexpr int LINES_COUNT = 4;
    static constexpr int QUARTER_DURATION = 1200;
    static constexpr int ACTION_DURATION = 11;
    static constexpr int ACTIONS_PER_GAME = 436;
    static constexpr double PUCK_INTERCEPT_PROBABILITY = 0.75;

    // Four full forward lines, three full defence pairs, a starter and a backup.
    static constexpr int MIN_OFFENSE_PLAYERS_COUNT = 12;
    static constexpr int MIN_DEFENSE_PLAYERS_COUNT = 6;
    static constexpr int MIN_GOALIES_PLAYERS_COUNT = 2;
};

} // namespace xb
