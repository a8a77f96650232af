/*
 * Gathers the compile-time numbers of the baseball rules as static constexpr members, read through
 * the class name without an object. Units are not in the types: some rates are fractions, such as
 * 0.18, others whole numbers, such as 70, and maluses differ in sign, so check a figure's form
 * before using it in a formula. BaseballGame takes the size of its lineup arrays from here.
 */
#pragma once
// The fixed numbers of the baseball rules: calendar, league averages, roster
// sizes, innings of the match simulation and contract caps.

#include <array>

namespace xb {

class BaseballGameConsts {
public:
    // The fixed days further down reach 78 at the latest, and the COLLEGE_ ones 28, so they fit
    // inside 82 and 32. A shorter length could leave some of them past the end.
    static constexpr int SEASON_LENGTH = 82;
    static constexpr int SEASON_LENGTH_COLLEGE = 32;
    static constexpr int PRESEASON_LENGTH = 8;
    static constexpr int MAX_BONUS_HITS = 5;
    static constexpr double AVG_AT_BAT = 225.0;
    static constexpr double AVG_AVG = 0.248;
    static constexpr double MAX_AVG = 0.3;
    static constexpr float AVG_PLAYED_INNINGS_PITCHERS = 220.0f;
    // A single-precision figure widened to double; the rules read the widened value.
    static constexpr double LEAGUE_SINGLE = static_cast<double>(0.509f);
    // Together with singles, triples and home runs this adds up to about 0.837, not 1, so the four
    // figures are not a complete split of hits.
    static constexpr double LEAGUE_DOUBLE = 0.18;
    static constexpr double LEAGUE_TRIPLE = 0.018;
    static constexpr double LEAGUE_HR = 0.13;
    static constexpr float LEAGUE_BB = 0.0737f;
    static constexpr double AVERAGE_BB_PER_GAME = 0.25;
    static constexpr float LEAGUE_STEALS_ATTEMPTS = 0.3f;
    // Single precision: widened to double this is about 0.69999999, so an equality test against
    // the double 0.7 fails.
    static constexpr float LEAGUE_STEALS_SUCCESS = 0.7f;
    // Already negative, so it is added, not subtracted: nine innings come to -36.
    static constexpr int PITCHER_INNING_ENERGY_MALUS = -4;
    static constexpr int BATTER_GAME_ENERGY_MALUS = -3;
    static constexpr double MIN_AT_BAT_FOR_EVOLUTION = 160.0;
    // At-bats, not a batting average.
    static constexpr double LEVEL_BATTER_REGULAR = 250.0;
    static constexpr double LEVEL_BATTER_ELITE = 0.29;
    static constexpr double LEVEL_BATTER_REGULAR_OPS = 0.766;
    static constexpr double LEVEL_BATTER_ELITE_OPS = 0.833;
    // Also the size of BaseballGame's lineup, lineup slot and fielder arrays, so it must cover the
    // longest lineup kept there.
    static constexpr int BATTING_LINEUP_COUNT = 9;
    static constexpr int INNINGS_PER_MATCH = 9;
    static constexpr int INNINGS_BEFORE_LATE_GAME = 12;
    static constexpr int INNINGS_BEFORE_STUPID_GAME = 16;
    static constexpr int INNINGS_MIN_BEFORE_RELIEF = 7;
    static constexpr int INNING_PITCHER_ROTATION = 8;
    static constexpr double LEAGUE_STRIKEOUTS = 0.2;
    static constexpr double HITS_PER_RUN = 1.87;
    static constexpr double WHIP_LEAGUE_AVERAGE = 1.297;
    static constexpr int COACHING_MORALE_BONUS = 5;
    static constexpr int GAMES_BEFORE_CELEBRITY = 5;
    static constexpr int PLAYER_FANS_BONUS = 1;
    static constexpr int TRAINING_ENERGY_BOOST = 50;
    static constexpr int TRAINING_HITS = 1;
    // Twelve batters leave three beyond a lineup of nine. The minimum pitchers come to 4 + 2 = 6
    // and the ideal to 5 + 3 = 8, both under the cap of 10.
    static constexpr int MIN_BATTERS_COUNT = 12;
    static constexpr int MIN_STARTERS_COUNT = 4;
    static constexpr int IDEAL_STARTERS_COUNT = 5;
    static constexpr int MIN_RELIEVERS_COUNT = 2;
    static constexpr int IDEAL_RELIEVERS_COUNT = 3;
    // Pitcher levels fall as the pitcher gets better, from 4.0 to 2.3, while the batter OPS levels
    // rise, so the comparisons run the opposite way.
    static constexpr double LEVEL_PITCHER_ROOKIE = 4.0;
    static constexpr double LEVEL_PITCHER_REGULAR = 2.8;
    static constexpr double LEVEL_PITCHER_ELITE = 2.3;
    static constexpr double COACHING_BATTER_BONUS = 5.0;
    static constexpr double COACHING_PITCHER_BONUS = 5.0;
    // Stored positive, unlike CONTRACT_MORALE_MALUS at -16: adding it would raise morale.
    static constexpr int TRADE_MORALE_MALUS = 30;
    static constexpr int SCOUT_REPORT_PRICE = 5;
    static constexpr int SCOUT_SUCCESS_RATE = 70;
    static constexpr int SCOUT_ERROR_RATE = 20;
    static constexpr int MIN_STEALS_ATTEMPTS = 5;
    static constexpr int DRAFT_ROUNDS_COUNT = 3;
    static constexpr int MAX_BATTERS_COUNT = 16;
    static constexpr int MAX_PITCHERS_COUNT = 10;
    static constexpr double DOUBLE_PLAY_PROBABILITY = 0.18;
    static constexpr int MAX_CONTRACT_DURATION = 5;
    static constexpr double MAX_CONTRACT_MONEY = 40.0;
    static constexpr double MAX_CONTRACT_MONEY_PITCHER = 30.0;
    static constexpr int AGE_OLD_PLAYER = 30;
    static constexpr int CHALLENGE_ENERGY_BONUS = 20;
    static constexpr int CONTRACT_MORALE_BONUS = 25;
    static constexpr int CONTRACT_MORALE_MALUS = -16;
    static constexpr int STADIUM_AWARDS_DAY = 72;
    static constexpr int DRAFT_DAY = 60;
    static constexpr int DRAFT_DAY_PROJECTIONS = 55;
    static constexpr int DRAFT_DAY_PROSPECT_INTERVIEW = 56;
    static constexpr int DRAFT_OPENING_DAY = 20;
    static constexpr int DRAFT_DAY_HELP = 20;
    // The count is part of the type: a fifth day without a new count fails to compile, while a
    // count larger than the list fills the rest with day 0.
    static constexpr std::array<int, 4> LIST_MVP_RACE_DAYS{46, 58, 66, 73};
    static constexpr std::array<int, 3> LIST_EXPIRING_CONTRACTS_DAY{52, 64, 71};
    static constexpr int BALLPARK_DAY_HELP = 4;
    static constexpr int UNIVERSITY_FRIENDSHIP_DAY = 72;
    static constexpr int UNIVERSITY_CHAMPIONSHIP_END = 68;
    static constexpr int PLAYER_SOON_RETIRING_DAY = 27;
    static constexpr int ALL_STAR_GAME_WM_FORMAT_AGE = 24;
    static constexpr int TRADE_MAX_RATING_FOR_AUTO_TRADE = 88;
    static constexpr int LEGENDS_CONTEST_CITY_DAY = 22;
    static constexpr int LEGENDS_CONTEST_BALLPARK_BONUS = 100;
    static constexpr int STADIUM_AWARD_MONEY_BONUS = 50;
    static constexpr int STADIUM_RENEW_MENU_DAY = 2;
    static constexpr double MONEY_BONUS_FOR_PLAYOFFS = 0.5;
    static constexpr double MONEY_BONUS_FOR_CUP = 1.0;
    static constexpr int NICKNAME_DAY = 62;
    static constexpr int XB_COVER_DAY = 4;
    static constexpr double MIN_PAYROLL = 150.0;
    static constexpr int INTERNATIONAL_SCOUTING_START_DAY = 45;
    static constexpr int INTERNATIONAL_SCOUTING_END_DAY = 78;
    static constexpr int INTERNATIONAL_PLAYER_PRICE = 8;
    static constexpr double INTERNATIONAL_RELIEVER_PRICE = 2.0;
    static constexpr double PITCHER_NO_AUTO_BALANCE_THRESHOLD = 2.5;
    static constexpr double BATTER_NO_AUTO_BALANCE_THRESHOLD = 1.0;
    static constexpr int UNIVERSITIES_PER_LEAGUE = 10;
    // A whole number, unlike DOUBLE_PLAY_PROBABILITY at 0.18; against a draw between 0 and 1 it
    // would always pass.
    static constexpr int PROBABILITY_OF_INJURY = 30;
    static constexpr int RANDOM_EVENT_PROBABILITY = 4;
    static constexpr int MINOR_TEAM_TRAINING_PROBABILITY = 1;
    static constexpr int INTERNATIONAL_SCOUTING_PICK_DAY = 0;
    static constexpr int INTERVIEW_PROBABILITY = 3;
    static constexpr int DAY_TRADE_FA = 30;
    static constexpr int COLLEGE_LEGENDS_CONTEST_DAY = 15;
    static constexpr int COLLEGE_AWARDS_DAY = 28;
    static constexpr int COLLEGE_PRE_DRAFT_DAY = 24;
};

} // namespace xb
