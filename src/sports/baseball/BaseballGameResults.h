#pragma once
// What a finished game changes in both of its teams: Elo and popularity, the
// lineup and rotation of a computer-run team, the user's farm team, rivalry,
// coaches and skill points, a computer team's training after a win, the
// standings record and streak, and the cup's most valuable player in the
// finale. The day's games run it for every game they simulate; the live game
// screen runs it for the user's game played pitch by pitch.
//
// The game may have been played with copies of the league's teams (a game
// resumed after the app closed): everything lands on the season's own teams,
// which also take over the players as they played.

#include "model/PlayerProfile.h"
#include "sports/baseball/BaseballGame.h"
#include "sports/baseball/BaseballSeason.h"

#include <string>

namespace xb {

struct GameDayContext;

class BaseballGameResults {
public:
    // A loss of the user's team by this many runs or more humiliates its players.
    static constexpr int HUMILIATION_MARGIN = 8;
    static constexpr int POPULARITY_BONUS_DIVISOR = 20;
    static constexpr int FANS_TREND_MAX_ROLL = 49;
    static constexpr int FANS_TREND_OFFENSE_SCORE = 10;
    static constexpr int LINEUP_OPTIMIZATION_DAY = 13;
    static constexpr double LINEUP_OPTIMIZATION_LOW_PERCENTAGE = 0.48;
    static constexpr double LINEUP_OPTIMIZATION_HIGH_PERCENTAGE = 0.6;
    static constexpr int WINS_MILESTONE = 100;
    static constexpr int AI_TRAINING_MIN_POINTS = 15;
    static constexpr int AI_TRAINING_MAX_POINTS = 22;
    static constexpr std::size_t AI_TRAINED_BATTERS = 6;
    static constexpr int MAX_POWER_TRAINING_LEVEL = 5;
    static constexpr int FULL_ENERGY = 100;
    static constexpr int CUP_FINALE_WINS = 4;
    static constexpr int CUP_MVP_PITCHER_MAX_LOSER_SCORE = 1;
    static constexpr float FRANCHISE_PLAYER_SKILLS_MULTIPLIER = 0.9f;
    static constexpr float COLLEGE_SKILLS_MULTIPLIER = 0.75f;
    static inline const std::string MINOR_TRAINING_SOURCE = "minor";

    // Both teams of the day's season, then the finale's most valuable player.
    // The day needs its inbox (std::logic_error otherwise); without the user's
    // profile there is no storyline step.
    static void UpdateTeamsFromGame(const GameDayContext& day, const BaseballGame& game);
    static void UpdateEloFromGame(SportsTeam& homeTeam, SportsTeam& visitorTeam,
                                  const std::string& winnerTeamId);
    // K by the home team's rating, which decides for both teams.
    static int GetEloK(int homeElo);
    // `foundTeam` is one of the game's two teams as it played.
    static void UpdateTeamFromGame(const GameDayContext& day, const BaseballGame& game,
                                   BaseballTeam& foundTeam);
    static void UpdatePopularityAfterGame(const Season& season, SportsTeam& homeTeam, SportsTeam& visitorTeam,
                                          const BaseballGame& game);
    static void UpdateTeamStatsAfterGame(const Season& season, SportsTeam& foundTeam,
                                         SportsTeamStats& teamStats, bool hasWon);
    // After a win only: points, then the best of the first six batters trains.
    static void DoAiTraining(BaseballSeason& season, BaseballTeam& foundTeam, bool hasWon);
    static void RelaxCompleteTeam(BaseballTeam& team);
};

} // namespace xb
