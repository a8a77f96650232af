#pragma once
// The close of a baseball season: the titles and money of the season's end,
// every team's yearly upgrade, the college division moves, the fan balance and
// the restart for the next year.

#include <string>

namespace xb {

class BaseballSeason;
class BaseballTeam;
class CollectableRings;
struct GameDayContext;

class BaseballSeasonEnd {
public:
    static constexpr int COACH_CHANGE_MAX_WINS = 34;
    static constexpr double PLAYOFFS_MONEY_BONUS = 0.5;
    static constexpr double CHAMPION_MONEY_BONUS = 1.0;
    static constexpr int ALL_TIME_VOTE_SEASONS = 25;
    static constexpr int FANS_POPULARITY_PER_TEAM = 100;
    static constexpr int RELAX_ENERGY = 20;

    explicit BaseballSeasonEnd(BaseballSeason& season) : season(season) {}

    // Conference titles, playoff money, the champion's titles and rewards;
    // `coachTeam` is the day's user team.
    void AddTeamTitlesAtSeasonEnd(const GameDayContext& day, BaseballTeam& coachTeam,
                                  const CollectableRings& collectableRings);
    // Every team's yearly upgrade; the spring-training call only folds the
    // players and resets the standings.
    void UpgradeTeamsAfterSeason(bool isPreseason);
    // The league's restart for the next year, the all-time vote and the fan balance.
    void RestartSeason(const GameDayContext& day);
    void BalanceFansAfterSeason();
    // College divisions: 0 on top, 2 at the bottom; two teams go each way
    // between neighbours, all chosen before anyone moves.
    void CollegeChangeDivisions();
    void RelaxTeam(const std::string& teamId);
    // Whether the team may take a payroll bonus this season; with the
    // difficulty director on, each call is a fresh draw.
    bool IsPayrollBonusAllowed(const std::string& teamId);
    // The most wins that still cost a computer coach his job, for this season's length.
    int CoachChangeMaxWins() const;

private:
    BaseballSeason& season;
};

} // namespace xb
