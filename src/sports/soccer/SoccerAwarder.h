#pragma once
// The soccer league's honours: players of the week and month, the players of
// the year at each outfield position, the coach of the year, the legends
// contest between the young all-stars and the veterans, the MVP, the rookie
// and the goalkeeper of the year, the world ranking letter, the best defender
// and the scoring title. Merit is the season game score; a goalkeeper's goals
// are those he let in, so the votes of outfield merit leave goalkeepers out.
// Every vote ranks stably from high to low over the league's players in club
// and roster order; a vote without candidates changes nothing. The soccer-only
// texts need the soccer engines: another engine fails the vote at that text,
// with the titles already given kept; no engine leaves the text out.

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace xb {

class BasePersonaEngine;
class IPersonaEngine;
class IPostmanEngine;
class IQuilloEngine;
class IStringProvider;
class PlayerProfile;
class SoccerSeason;
class SoccerTeam;

class SoccerAwarder {
public:
    static constexpr int COACH_SCORE_OFFSET = 100;
    static constexpr double LEGENDS_GOALS_PER_SCORE = 50.0;
    static constexpr int LEGENDS_MAX_LUCK = 3;
    static constexpr int LEGENDS_MAX_GOALS = 4;
    static constexpr std::size_t WORLD_RANKING_SIZE = 10;
    static constexpr std::size_t WORLD_RANKING_MIN_SEASONS = 2;

    // Goalkeepers included; every player's last game score goes back to 0.
    static void VoteForPlayersOfWeek(SoccerSeason& season, BasePersonaEngine* feed,
                                     const std::string& playerTeamId, IPostmanEngine* mail);
    // Outfield players with at least half the days' games.
    static void VoteForPlayerOfMonth(SoccerSeason& season, BasePersonaEngine* feed, IPostmanEngine* mail);
    // The best defender, midfielder and attacker, each labelled with the
    // string array "player_positions" at his position.
    static void VoteForPositionPlayersOfTheYear(SoccerSeason& season, const IStringProvider* strings,
                                                IPersonaEngine* feed, IPostmanEngine* mail,
                                                IQuilloEngine* magazine);
    static void VoteForCoachOfTheYear(SoccerSeason& season, const PlayerProfile& profile,
                                      IPostmanEngine* mail);
    // Season points less the projected points, plus 100.
    static double CoachOfTheYearScore(SoccerSeason& season, const SoccerTeam& team);
    static void VoteForAllStarPlayers(const IStringProvider* strings, SoccerSeason& season,
                                      BasePersonaEngine* feed, IQuilloEngine* magazine, IPostmanEngine* mail);
    // (young goals, legends goals): each the average score over 50 plus its
    // luck, truncated and capped at 4; a tie goes to the legends by one goal.
    static std::pair<int, int> LegendsContestScore(double youngAverage, int youngLuck, double legendsAverage,
                                                   int legendsLuck);
    static void VoteForMvpPlayer(SoccerSeason& season, BasePersonaEngine* feed,
                                 const std::string& playerTeamId, IPostmanEngine* mail);
    // Rookies with more than half the days' games.
    static void VoteForRookieOfYear(SoccerSeason& season, BasePersonaEngine* feed, IPostmanEngine* mail);
    // Goalkeepers with at least half the league's days in games.
    static void VoteForGoalOfYear(SoccerSeason& season, IPostmanEngine* mail);
    // The ten best by world score of the players with two seasons of value or more.
    static void SendBestPlayersWorldRanking(SoccerSeason& season, IPostmanEngine* mail);
    static void VoteForDefenderOfYear(SoccerSeason& season, IPostmanEngine* mail);
    // The outfield player with the most goals.
    static void VoteForTripleCrown(SoccerSeason& season);
};

} // namespace xb
