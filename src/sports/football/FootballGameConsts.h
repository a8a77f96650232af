/*
 * Named compile-time numbers that the football code shares, so a rule such as the season length is
 * changed in one place. Everything is static constexpr: no object is needed, nothing changes at
 * run time, and a new value takes effect only after the code that uses it is rebuilt.
 */
#pragma once
// The fixed numbers of football: calendar, league averages per season, roster
// sizes, the clock of the match and the days of the season's events.

namespace xb {

class FootballGameConsts {
public:
    // Both formats are printf patterns for a floating-point value and neither multiplies by 100:
    // 0.6034 prints as 0.603 here, while 60.34 prints as 60.3 with the next one.
    static constexpr const char* PERCENTAGE_FORMATTER = "%.3f";
    static constexpr const char* SIMPLE_PERCENTAGE_FORMATTER = "%.1f";
    static constexpr int SEASON_LENGTH = 17;
    static constexpr int MIN_PLAYERS_COUNT = 35;
    static constexpr int MIN_SQUAD_PLAYERS_COUNT = 12;
    static constexpr int MIN_SPECIAL_SQUAD_PLAYERS_COUNT = 2;
    static constexpr int QUARTER_DURATION = 200;
    static constexpr int PLAYS_PER_GAME = 160;
    // The averages are whole numbers, so a rate made from two of them needs a cast first: 350 /
    // 580 is 0 in integers but about 0.603 as a double.
    static constexpr int AVERAGE_PASSING_MADE = 350;
    static constexpr int AVERAGE_PASSING_ATTEMPTS = 580;
    static constexpr int AVERAGE_PASSING_YARDS = 5208;
    static constexpr int AVERAGE_PASSING_TD = 37;
    static constexpr int AVERAGE_PASSING_INT = 15;
    static constexpr int AVERAGE_PASSING_SACKS = 27;
    static constexpr int AVERAGE_RECEIVING_TARGETS = 163;
    static constexpr int AVERAGE_RECEIVING_RECEPTIONS = 115;
    static constexpr int AVERAGE_RECEIVING_YARDS = 1023;
    static constexpr int AVERAGE_DEFENSE_INTERCEPTIONS = 3;
    static constexpr int AVERAGE_DEFENSE_YARDS = 38;
    static constexpr int AVERAGE_DEFENSE_FUMBLES = 1;
    static constexpr int AVERAGE_DEFENSE_SACKS = 2;
    static constexpr int AVERAGE_DEFENSE_TKL = 108;
    static constexpr int AVERAGE_DEFENSE_TKL_AST = 37;
    static constexpr int AVERAGE_RUSHING_MADE = 347;
    static constexpr int AVERAGE_RUSHING_YARDS = 1801;
    static constexpr int AVERAGE_FG_ATTEMPTS = 42;
    static constexpr int AVERAGE_FG_MADE = 34;
    static constexpr int AVERAGE_FG_YARDS = 1030;
    static constexpr int AVERAGE_PUNTS_MADE = 46;
    static constexpr int AVERAGE_PUNTS_YARDS = 960;
    // Percent points for a d100 roll, unlike the fractional 0.83 of FUMBLE_PLAYS_PROBABILITY
    // further down.
    static constexpr int PROBABILITY_TO_NOT_RUSH = 70;
    static constexpr int PRESEASON_LENGTH = 4;
    static constexpr double MONEY_BONUS_FOR_PLAYOFFS = 0.5;
    static constexpr double MONEY_BONUS_FOR_CUP = 1.0;
    static constexpr int DRAFT_DAY = 10;
    static constexpr int DRAFT_ROUNDS_NUMBER = 4;
    static constexpr int XF_COVER_DAY = 2;
    static constexpr int NICKNAME_DAY = 11;
    static constexpr int GAME_ACTION_TRAINING_POINTS = 7;
    static constexpr double FUMBLE_PLAYS_PROBABILITY = 0.83;
    // Event days may coincide: this one shares day 15 with the next, and two other events share
    // day 14.
    static constexpr int MVP_ELECTION_DAY = 15;
    static constexpr int ROTY_ELECTION_DAY = 15;
    static constexpr int ALL_STAR_DAY = 12;
    static constexpr int POSITION_YEAR_DAY = 14;
    static constexpr int TRADE_PERIOD_END_DAY = 8;
    static constexpr int DAY_TRADE_FA = 6;
    static constexpr int UNIVERSITY_CHAMPIONSHIP_END = 12;
    static constexpr int UNIVERSITY_FRIENDSHIP_DAY = 13;
    static constexpr int STADIUM_AWARDS_DAY = 14;
    static constexpr int LEGENDS_CONTEST_CITY_DAY = 4;
    static constexpr int PROBABILITY_OF_INJURY = 90;
};

} // namespace xb
