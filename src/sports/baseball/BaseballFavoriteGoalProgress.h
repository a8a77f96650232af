#pragma once
// What a game the user played from the dugout does for his favourite
// player's goal: the favourite's home runs, hits or steals as a batter; the
// win, strikeouts or whole innings as the first pitcher of the game. A goal
// the game reaches is announced by a letter from the favourite.

namespace xb {

class BaseballGame;
class BaseballTeam;
class IPostmanEngine;
class PlayerGoalsEngine;

class BaseballFavoriteGoalProgress {
public:
    // True when the game made the favourite's level-up available. Nothing for
    // a game the team did not play, a favourite not on it, at the maximum
    // level or with his goal already reached.
    // A failure is logged and ends only this step. No letter without `mail`.
    static bool OnGamePlayed(PlayerGoalsEngine& goals, const BaseballGame& game, const BaseballTeam& userTeam,
                             IPostmanEngine* mail);

private:
    static bool Advance(PlayerGoalsEngine& goals, const BaseballGame& game, const BaseballTeam& userTeam,
                        IPostmanEngine* mail);
};

} // namespace xb
