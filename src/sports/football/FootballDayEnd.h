#pragma once
// The end of a football game day: every game still unplayed is simulated and
// applied, then the day's business runs in a fixed order (rivalry, contract
// offers, injuries, the day's news, the trade proposals, the calendar's
// letters and hooks, the difficulty director), the calendar advances with the
// phase change it triggers, and the new day's awards are voted.

namespace xb {

class FootballTeam;
struct FootballDay;

class FootballDayEnd {
public:
    static constexpr int FIRST_RIVALRY_DAY = 4;
    static constexpr int RIVALRY_MARGIN = 10;
    static constexpr int FIRST_INJURY_DAY = 3;
    static constexpr int INJURY_FREE_DAYS_BEFORE_THE_END = 3;
    static constexpr int UNIVERSITY_RANKING_DAY = 12;

    // A missing game day or two teams of one id throw before anything
    // changed; a failing game ends the day there, unadvanced, and the next
    // call plays only the games still unplayed. A failure of the guarded
    // business is logged and the day still advances.
    static void FinishCurrentGameDay(const FootballDay& day);
    // An injury on most days 3 to 14 of the regular season, to a random
    // player of a random team; legends are spared.
    static void ManageInjuries(const FootballDay& day);
    // The franchise player's line of the day just played, when his team played.
    static void FinishFranchisePlayerDay(const FootballDay& day, FootballTeam& coachTeam);
};

} // namespace xb
