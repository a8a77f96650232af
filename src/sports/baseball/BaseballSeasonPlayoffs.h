#pragma once
// The season's playoffs: opening, stepping and closing the bracket that
// BaseballPlayoffsEngine fills, and the champion's consequences for the user.

namespace xb {

class BaseballSeason;
struct GameDayContext;

class BaseballSeasonPlayoffs {
public:
    explicit BaseballSeasonPlayoffs(BaseballSeason& season) : season(season) {}

    // Closes the regular season: draft order, then the bracket and its first day.
    void StartPlayoffs();
    void StartNextPlayoffsStep();
    // Names the champion and settles the season for the day's user; without
    // his profile and team only the champion is named and announced.
    void FinishPlayoffs(const GameDayContext& day);

private:
    BaseballSeason& season;
};

} // namespace xb
