#pragma once
// The football league's honours: players of the week and month, the
// all-stars, the most valuable player with his runners-up, the rookie and the
// coach of the year. Every ranking is a stable sort on one season figure,
// highest first, over the league's players in team and roster order, so ties
// go to the player met first.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class BasePersonaEngine;
class FootballPlayer;
class FootballSeason;
class IPostmanEngine;
class SportsTeam;

class FootballAwarder {
public:
    using Players = std::vector<std::shared_ptr<FootballPlayer>>;

    static constexpr int ALL_STAR_LEAST_GAMES = 5;
    static constexpr int ALL_STAR_DEFENDERS = 10;
    static constexpr int TEAM_OF_YEAR_LEAST_GAMES = 9;
    static constexpr int MVP_CANDIDATES = 3;
    static constexpr int COACH_YEAR_WINS = 13;
    static constexpr int COACH_YEAR_LEAST_WINS = 9;
    static constexpr double PYTHAGOREAN_EXPONENT = 1.83;

    // The best positive weekly score wins; every positive weekly score is
    // folded into the season's, a negative one carries over.
    static void voteForPlayersOfWeek(FootballSeason& season, BasePersonaEngine* feed, const std::string& playerTeamId,
                                     IPostmanEngine* mail);
    static void voteForPlayerOfMonth(FootballSeason& season, BasePersonaEngine* feed, const std::string& playerTeamId,
                                     IPostmanEngine* mail);
    // Each conference's selection among its players with more than 4 games.
    // Returns West and East, in that order.
    static std::vector<Players> VoteForAllStarPlayers(FootballSeason& season);
    // From players ordered best first: 2 quarterbacks, 2 halfbacks, a
    // fullback, 2 receivers, a tight end, a center, a guard and a tackle, then
    // the first 10 defenders.
    static Players SelectAllStarsFromList(const Players& orderedPlayers);
    // Among the players with 9 games or more: the offence's eleven by position,
    // or the first ten defenders. Returns the players named.
    static Players VoteForOffenseTeamOfYear(FootballSeason& season);
    static Players VoteForDefenseTeamOfYear(FootballSeason& season);
    // The best positive scorer of each position, best first, until as many
    // positions as `positionsCount` have theirs.
    static Players VoteForPositionsOfTheYear(FootballSeason& season, std::size_t positionsCount);
    static void VoteForMvpPlayers(FootballSeason& season, BasePersonaEngine* feed, const std::string& playerTeamId,
                                  IPostmanEngine* mail);
    static void voteForRookieOfYear(FootballSeason& season, BasePersonaEngine* feed, IPostmanEngine* mail);
    // 13 wins or more score the wins; more than 8 the win percentage above the
    // points' expectation; fewer score 0. Only the user's team takes the title.
    static void VoteForCoachOfTheYear(FootballSeason& season, const SportsTeam& coachTeam, IPostmanEngine* mail);
    static double CoachOfTheYearScore(const FootballSeason& season, const SportsTeam& team);
};

} // namespace xb
