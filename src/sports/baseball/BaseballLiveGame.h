#pragma once
// The user's game of the day as the live game screen plays it. It is made as
// the day's own games are made, so the same seed plays the same game whether
// it is watched, played by taps or skipped to its end; a stored game in
// progress is taken up again only when it is the game between today's two
// teams, so a game left behind by another day or slot is never resumed.

#include "sports/baseball/BaseballGame.h"
#include "sports/baseball/BaseballGameScore.h"
#include "sports/baseball/BaseballSeason.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class GlobalPlayerProfile;
class MinorCoach;
struct GameDayContext;

class BaseballLiveGame {
public:
    // Whether the game is between the game score's home and visiting teams.
    static bool IsGameOf(const BaseballGame& game, const BaseballGameScore& gameScore);

    // The stored game when it is today's, else a new game of today's two teams
    // of the day's season (std::invalid_argument when one is missing); either
    // way with the user's team as its coach team and the day's chronicle and
    // personalities attached, as the day's other games have them.
    static std::shared_ptr<BaseballGame> StartOrResume(const GameDayContext& day,
                                                       const BaseballGameScore& gameScore,
                                                       std::shared_ptr<BaseballGame> stored);

    // Plays the remaining plate appearances; nothing for a finished game.
    static void PlayToEnd(BaseballGame& game);

    // A finished game into the day's season: both teams, the day's schedule,
    // and the mark that the day is to be finished. Returns the stored result.
    static BaseballGameScore Close(const GameDayContext& day, const BaseballGame& game);

    // The end of the level for analytics, won when the coach's team won (a
    // failure is logged), then one more game of the session in the profile.
    static void SendGameAnalytics(const GameDayContext& day, const BaseballGame& game);
    // The feed's posts on the finished game: two fans, the summary and the
    // team's own; a failure is logged, and a feed of another sport writes none.
    static void AddPersonaMessages(const GameDayContext& day, const BaseballGameScore& gameScore);
    // The magazine's recap of the finished game, told by a reporter of the
    // feed; a failure is logged, and nothing without a feed or a magazine.
    static void AddGameArticle(const GameDayContext& day, const BaseballGameScore& gameScore);
    // Each club's games of the current day not yet played, `justPlayed` aside.
    static std::map<std::string, int> GamesLeftToday(BaseballSeason& season, const BaseballGameScore& justPlayed);
    // Through the day's franchise engines, from the season as the game left
    // it: the game of mid-season, and for a win the first win, ten wins and a
    // streak of nineteen; the unlocked list is stored once. Nothing without them.
    static void UnlockAchievements(const GameDayContext& day, const BaseballGame& game);
    // The index among `candidates` a batting coach of 50 or more would send up
    // against `pitcher`: the best career OPS, with a little extra for batting
    // from the other side; the first wins a tie. -1 without such a coach or
    // candidates.
    static int SuggestedPinchHitter(const std::vector<std::shared_ptr<BaseballBatter>>& candidates,
                                    const BaseballPitcher* pitcher, const MinorCoach* battingCoach);
    // A tutorial still running ends with a game played after the first day.
    // True when it ended.
    static bool FinishTutorial(GlobalPlayerProfile& profile, int currentDay);
};

} // namespace xb
