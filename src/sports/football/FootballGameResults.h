#pragma once
// What a finished football game changes in the league: the box score, both
// teams' Elo, records, popularity, play memories and training, the user's
// farm team and rivalry record, and in the playoffs' final the cup MVP.

#include <map>
#include <memory>
#include <string>

namespace xb {

class FootballGame;
class FootballGameScore;
class FootballGameStrategies;
class FootballSeason;
class FootballTeam;
class IFootballOnFieldPersonaEngine;
class SportsTeamStats;
struct FootballDay;

class FootballGameResults {
public:
    using TeamMap = std::map<std::string, std::shared_ptr<FootballTeam>>;

    static constexpr int POPULARITY_WIN_DIVISOR = 20;
    static constexpr int POPULARITY_LOSS_DIVISOR = 21;
    static constexpr double RIVAL_POPULARITY_FACTOR = 1.2;
    static constexpr int AI_TRAINING_MIN_POINTS = 15;
    static constexpr int AI_TRAINING_MAX_POINTS = 30;
    static constexpr float FRANCHISE_PLAYER_SKILLS_MULTIPLIER = 0.9f;
    static constexpr float COLLEGE_SKILLS_MULTIPLIER = 0.75f;
    static inline const std::string MINOR_TRAINING_SOURCE = "minor";

    // Plays the fixture to its end and applies it; nothing when either team
    // is not in the map.
    static void GenerateScoreForGameScore(const FootballDay& day, FootballGameScore& gameScore,
                                          const TeamMap& teams, IFootballOnFieldPersonaEngine& personaEngine,
                                          const FootballGameStrategies& catalogue);
    // The game's play results are read from its box score, which holds them
    // once filled.
    static void UpdateTeamsFromGame(const FootballDay& day, const FootballGame& game,
                                    const FootballGameScore& gameScore);
    static void UpdateTeamFromGame(const FootballDay& day, const FootballGame& game,
                                   const FootballGameScore& gameScore, const FootballTeam& gameTeam);
    static void UpdateTeamStatsAfterGame(const FootballSeason& season, const FootballGame& game,
                                         FootballTeam& team, SportsTeamStats& teamStats, bool hasWon);
    // A winning computer team earns points and trains its best trainable player.
    static void DoAiTraining(FootballSeason& season, FootballTeam& team, bool hasWon);
};

} // namespace xb
