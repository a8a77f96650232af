#pragma once
// The end of the user's live game stored as one commit of the slot: the
// result in the season, the feed's posts, the article, the challenges, the
// achievements, the favourite's goal, the profile and the cleared game in
// progress. Killed before the commit, the slot still holds the game in
// progress and nothing of its end, so taking it up again counts it once.

namespace xb {

class BaseballGame;
class BaseballGameScore;
struct GameDayContext;

class BaseballLiveGameEnd {
public:
    // The stored result; the game must be finished (std::logic_error otherwise).
    static BaseballGameScore CloseAndSave(const GameDayContext& day, const BaseballGame& game);
};

} // namespace xb
