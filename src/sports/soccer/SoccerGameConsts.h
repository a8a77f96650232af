#pragma once
// The soccer calendar: a 5-day preseason, 40 league days, two trade windows
// and the days of the season's votes.

namespace xb {

class SoccerGameConsts {
public:
    static constexpr int SEASON_LENGTH = 40;
    static constexpr int PRESEASON_LENGTH = 5;
    // Trades: days 0 to 6, then 20 to 24.
    static constexpr int TRADES_FIRST_END = 7;
    static constexpr int TRADES_SECOND_START = 19;
    static constexpr int TRADES_SECOND_END = 25;
    // Trades reopen on this day of the offseason.
    static constexpr int OFFSEASON_TRADES_FIRST_DAY = 4;
    static constexpr int INTERNATIONAL_SCOUTING_FIRST_DAY = 20;
    static constexpr int ALL_STAR_DAY = 19;
    static constexpr int MVP_ELECTION_DAY = 38;
    static constexpr int ROTY_ELECTION_DAY = 37;
    static constexpr int POSITION_PLAYERS_YEAR_ELECTION_DAY = 36;
    static constexpr int NICKNAME_DAY = 30;
    // A day's injury happens when the d100 is below it.
    static constexpr int PROBABILITY_OF_INJURY = 85;
    static constexpr double MIN_PAYROLL = 40.0;
    static constexpr int MAX_CONTRACT_DURATION = 3;
    static constexpr int MIN_PLAYERS_COUNT = 13;
};

} // namespace xb
