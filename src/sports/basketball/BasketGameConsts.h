/*
 * Gathers compile-time constants that hold no state and need no instance, so the files that
 * include them must be rebuilt when a value changes. Units and signs are not uniform: some chances
 * are whole numbers and others fractions, and some penalties carry their own minus sign.
 */
#pragma once
// The fixed figures of the basketball league and its games.

namespace xb {

class BasketGameConsts {
public:
    static constexpr int MAX_PLAYERS_COUNT = 15;
    // Distinct from ENERGY_BONUS_REST, which is 25; the two names are easy to swap.
    static constexpr int ENERGY_REST_BONUS = 20;
    static constexpr int STARTERS_COUNT = 5;
    static constexpr int MORAL_WIN_BONUS = 10;
    // Already negative, like CONTRACT_MORALE_MALUS, while TRADE_MORALE_MALUS is positive; check
    // the sign before adding or subtracting.
    static constexpr int MORAL_LOSS_MALUS = -7;
    static constexpr int COACHING_MORAL_BONUS = 5;
    static constexpr int END_SEASON_MONEY_BONUS = 120;
    static constexpr int GAMES_BEFORE_CELEBRITY = 5;
    static constexpr double PLAYER_FANS_BONUS = 0.05;
    static constexpr double BASKET_COACHING_BONUS = 0.02;
    static constexpr int TIMEOUTS_START_NUMBER = 7;
    static constexpr int QUARTER_DURATION = 540;
    static constexpr int MIN_PLAYERS_IN_TEAM = 10;
    static constexpr int COACHING_STAFF_GIFT_BONUS = 5;
    // A fraction despite its name, unlike PROBABILITY_OF_INJURY, which is a whole number.
    static constexpr double ASSISTED_SHOT_PERCENTAGE = 0.45;
    static constexpr int SEASON_LENGTH = 82;
    // Same value as MIN_PLAYERS_IN_TEAM but a separate constant: changing one does not change the
    // other.
    static constexpr int MIN_PLAYERS_COUNT = 10;
    static constexpr int TRADE_MORALE_MALUS = 30;
    static constexpr int SCOUT_REPORT_PRICE = 5;
    static constexpr int SCOUT_SUCCESS_RATE = 70;
    static constexpr int SCOUT_ERROR_RATE = 20;
    static constexpr int DRAFT_ROUNDS_COUNT = 2;
    static constexpr int MAX_CONTRACT_DURATION = 5;
    static constexpr int AGE_OLD_PLAYER = 30;
    static constexpr int CHALLENGE_ENERGY_BONUS = 20;
    static constexpr int CONTRACT_MORALE_BONUS = 25;
    static constexpr int CONTRACT_MORALE_MALUS = -20;
    static constexpr int STADIUM_AWARDS_DAY = 72;
    static constexpr int DRAFT_DAY = 60;
    static constexpr int DRAFT_OPENING_DAY = 20;
    static constexpr int DRAFT_DAY_HELP = 20;
    static constexpr int BALLPARK_DAY_HELP = 4;
    static constexpr int UNIVERSITY_CHAMPIONSHIP_END = 68;
    static constexpr int PLAYER_SOON_RETIRING_DAY = 27;
    static constexpr int TIMEOUT_DURATION = 24;
    static constexpr int ENERGY_MALUS_AFTER_GAME = 1;
    static constexpr int ENERGY_BONUS_REST = 25;
    static constexpr int PRESEASON_LENGTH = 8;
    static constexpr int XBK_COVER_DAY = 4;
    static constexpr int PROBABILITY_OF_INJURY = 20;
    static constexpr int MAX_PICKS = 6;
};

} // namespace xb
