/*
 * Holds compile-time constants only, with no state and no logic, so changing a value takes effect
 * in whatever reads it once that code is rebuilt.
 */
#pragma once
// The fixed numbers of the league rules that every sport shares.

namespace xb {

class GameConsts {
public:
    static constexpr int ENERGY_REST_BONUS = 20;
    static constexpr int MORAL_WIN_BONUS = 10;
    // The maluses carry their own minus sign, so adding one lowers a value and subtracting it
    // would raise it.
    static constexpr int MORAL_LOSS_MALUS = -7;
    static constexpr int MORALE_NOT_PLAYING_MALUS = -1;
    // These are printf patterns: the first two take a double and "%d" takes an int, and a
    // mismatched argument is undefined behaviour.
    static constexpr const char* PERCENTAGE_FORMATTER = "%.3f";
    static constexpr const char* SIMPLE_PERCENTAGE_FORMATTER = "%.1f";
    static constexpr const char* NUMBER_FORMATTER = "%d";
    // In seconds, 24 * 60 * 60, whereas GlobalPlayerProfile counts its daily delay in
    // milliseconds.
    static constexpr int ONE_DAY_S = 86400;
    static constexpr int ALL_STAR_DAY = 40;
    static constexpr int ALL_STAR_PREVIEW_DAY = 30;
    // The five election days from here on are all different, 76 to 81 with 77 unused, and are not
    // listed in calendar order.
    static constexpr int MVP_ELECTION_DAY = 79;
    static constexpr int POSITION_PLAYERS_YEAR_ELECTION_DAY = 78;
    static constexpr int DEFENSIVE_PLAYERS_YEAR_ELECTION_DAY = 76;
    static constexpr int ROTY_ELECTION_DAY = 80;
    static constexpr int CROWNS_ELECTION_DAY = 81;
    static constexpr int REBUILDING_START_DAY = 35;
    static constexpr int TRADE_PERIOD_END_DAY = 45;
    static constexpr int OFFSEASON_MIN_DAYS = 32;
    static constexpr int OFFSEASON_FREE_AGENCY_DAY = 3;
    static constexpr int GAME_START_PAYROLL_BONUS = 5;
    static constexpr int PLAYER_RETIREMENT_MIN_AGE = 33;
    static constexpr int AGE_TO_RETIRE_FOR_GOOD = 42;
    static constexpr int AGE_TO_RETIRE_FOR_GOOD_AI = 38;
    static constexpr int AGE_TO_RETIRE_FOR_GOOD_LEGENDARY = 45;
    static constexpr int HOF_RATING_THRESHOLD = 93;
    static constexpr int HOF_VORP_THRESHOLD = 500;
    static constexpr int MAX_PRICE_FREE_AGENT = 32;
    static constexpr int OFFSEASON_DAY_BEFORE_MAX_BUDGET = 20;
    static constexpr int LEGENDS_CONTEST_CITY_DAY = 22;
    // A sport may read its own, higher value from its own constants.
    static constexpr int TRADE_MAX_RATING_FOR_AUTO_TRADE = 85;
    static constexpr int TRAINING_MAX_LEVEL = 5;
    static constexpr int MORVATH_DAY = 13;
    static constexpr int MAX_FANS_POPULARITY = 10000;
};

} // namespace xb
