#pragma once
// What a game the user played from the dugout does for his challenges: the
// game, its runs, home runs, stolen bases, strikeouts and complete game, the
// player challenge's home runs, and the starter steps a game accomplishes.

#include <string>

namespace xb {

class BaseballGame;
class ChallengesEngine;

class BaseballGameChallengeProgress {
public:
    static constexpr int STARTER_FIRST_WIN = 1;
    static constexpr int STARTER_EARLY_GAME = 4;
    static constexpr int STARTER_SUMMER_GAME = 9;
    static constexpr int EARLY_GAME_AFTER_DAY = 5;
    static constexpr int SUMMER_GAME_AFTER_DAY = 38;
    static constexpr int COMPLETE_GAME_INNINGS = 9;

    // Nothing for a game the user's team did not play. Saves once at the end;
    // a failure is logged and ends only this step.
    static void OnGamePlayed(ChallengesEngine& challenges, const BaseballGame& game,
                             const std::string& userTeamId, int seasonDay);

private:
    static void Advance(ChallengesEngine& challenges, const BaseballGame& game, const std::string& userTeamId,
                        int seasonDay);
};

} // namespace xb
