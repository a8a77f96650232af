#pragma once
// The award votes of the regular season's calendar: which votes a day holds,
// and the text engines each of them needs.

namespace xb {

class BaseballSeason;
struct GameDayContext;

class BaseballAwardCalendar {
public:
    explicit BaseballAwardCalendar(BaseballSeason& season) : season(season) {}

    // The votes of the regular-season day `CurrentDay` has moved on to. A
    // vote whose engine is missing, or not the baseball one it needs, is
    // skipped with a log line.
    void ManageAwardsForPlayers(const GameDayContext& day);

private:
    BaseballSeason& season;
};

} // namespace xb
