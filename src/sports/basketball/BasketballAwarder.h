#pragma once
// The basketball league's honours: players of the week and month, the
// all-stars of both conferences, the position players of the year, the most
// valuable player with his runners-up, the rookie and the defensive player of
// the year, the scoring, rebounding and assists titles, and the coach of the
// year. Every ranking is a stable sort on one figure, highest first, over the
// league's players in team and roster order, so ties go to the player met
// first. No vote pays money or changes morale.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class BasketballPersonaEngine;
class BasketballPlayer;
class BasketballQuilloEngine;
class BasketballSeason;
class BasketballTeam;
class IPersonaEngine;
class IPostmanEngine;
class SportsTeam;

class BasketballAwarder {
public:
    using Players = std::vector<std::shared_ptr<BasketballPlayer>>;

    static constexpr int ALL_STAR_MORE_THAN_GAMES = 32;
    static constexpr std::size_t ALL_STARS_PER_CONFERENCE = 10;
    static constexpr int SEASON_TITLES_MORE_THAN_GAMES = 50;
    static constexpr std::size_t MVP_CANDIDATES = 3;
    static constexpr std::size_t POSITIONS = 5;
    static constexpr int ALL_STAR_POST_PRIORITY = 10;
    static constexpr int HALF_SEASON_WINS = 41;
    // 60 of 82 wins is a record few teams reach in a decade: such a season is
    // the coach's work whatever the points said, so it scores its wins, which
    // always beat the over-performance of the teams below it.
    static constexpr int DOMINANT_SEASON_WINS = 60;

    // The best positive single game since the last weekly vote wins; every
    // such score is then reset.
    static void voteForPlayersOfWeek(BasketballSeason& season, BasketballPersonaEngine* personaEngine,
                                     const std::string& playerTeamId, IPostmanEngine* postmanEngine);
    static void voteForPlayerOfMonth(BasketballSeason& season, BasketballPersonaEngine* personaEngine,
                                     const std::string& playerTeamId, IPostmanEngine* postmanEngine);
    // Ten of each conference among the players with more than 32 games. The
    // article, its post and its letter need an all-star on both sides.
    // Returns West and East, in that order.
    static std::vector<Players> voteForAllStarPlayers(BasketballSeason& season, BasketballPersonaEngine* personaEngine,
                                                      BasketballQuilloEngine* quilloEngine,
                                                      IPostmanEngine* postmanEngine, const std::string& playerTeamId);
    // The best season efficiency of each position, best first, five at most.
    static Players VoteForPositionPlayersOfTheYear(BasketballSeason& season,
                                                   const std::vector<std::string>& positionsAcronyms,
                                                   const std::vector<std::string>& positions,
                                                   IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine,
                                                   BasketballQuilloEngine* quilloEngine);
    static void voteForMvpPlayers(BasketballSeason& season, BasketballPersonaEngine* personaEngine,
                                  const std::string& playerTeamId, IPostmanEngine* postmanEngine);
    static void voteForRookieOfYear(BasketballSeason& season, BasketballPersonaEngine* personaEngine,
                                    const std::string& playerTeamId, IPostmanEngine* postmanEngine);
    static void VoteForDpoy(BasketballSeason& season, BasketballPersonaEngine* personaEngine,
                            IPostmanEngine* postmanEngine);
    static void VoteForTripleCrowns(BasketballSeason& season);
    // Only the user's team takes the title; the letter goes whoever wins.
    static void voteForCoachOfTheYear(BasketballSeason& season, const SportsTeam& coachTeam,
                                      IPostmanEngine* postmanEngine);
    // More than 60 wins scores the wins; more than 41 the win percentage
    // above the points' expectation; fewer score 0.
    static double CoachOfTheYearScore(BasketballSeason& season, const BasketballTeam& team);
    // Steals, blocks and a third of the rebounds per game over a thirtieth of the defence rating.
    static double DefensiveScore(const BasketballPlayer& player);
};

} // namespace xb
