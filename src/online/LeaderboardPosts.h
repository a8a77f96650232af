#pragma once
// What a finished game and a finished season give the online leaderboards,
// and which seasons may give anything: a leaderboard compares plain leagues,
// so the modes that change the game's odds or length stay off it.

#include <optional>
#include <string>

namespace xb {

class BaseballGame;
class Season;

struct LeaderboardPosts {
    // The user's line of one game, as the game statistics post takes it.
    struct GameLine {
        int points = 0;
        int homeRuns = 0;
        int pitcherGameScore = 0;
    };

    static bool CanPostGameStats(const Season& season, bool hasEnabledLeaderboards, bool isCheater);
    // None when the team did not play the game.
    static std::optional<GameLine> GetGameLine(const BaseballGame& game, const std::string& teamId);
    // "_college" for a college season whatever its difficulty, else "_extreme", "_hard" or "".
    static std::string GetSeasonScoreSuffix(const Season& season);
};

} // namespace xb
