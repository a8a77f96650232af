#pragma once
// The user's game of the day as the live game screen plays it. It is made as
// the day's own games are made, so the same seed plays the same game whether
// it is watched, played by taps or skipped to its end; a stored game in
// progress is taken up again only when it is the game between today's two
// teams, so a game left behind by another day or slot is never resumed.

#include "baseball/BaseballGame.h"
#include "baseball/BaseballGameScore.h"
#include "baseball/BaseballSeason.h"

#include <memory>
#include <string>

namespace xb {

class PlayerProfile;
struct GameDayContext;

class BaseballLiveGame {
public:
    // Whether the game is between the game score's home and visiting teams.
    static bool IsGameOf(const BaseballGame& game, const BaseballGameScore& gameScore);

    // The stored game when it is today's, else a new game of today's two teams
    // of the season (std::invalid_argument when one is missing); either way
    // with the user's team as its coach team.
    static std::shared_ptr<BaseballGame> StartOrResume(const BaseballSeason& season, const PlayerProfile* player,
                                                       const BaseballGameScore& gameScore,
                                                       std::shared_ptr<BaseballGame> stored,
                                                       const std::string& coachTeamId);

    // Plays the remaining plate appearances; nothing for a finished game.
    static void PlayToEnd(BaseballGame& game);

    // A finished game into the day's season: both teams, the day's schedule,
    // and the mark that the day is to be finished. Returns the stored result.
    static BaseballGameScore Close(const GameDayContext& day, const BaseballGame& game);
};

} // namespace xb
