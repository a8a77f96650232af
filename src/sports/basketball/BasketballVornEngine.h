#pragma once
// Basketball's own operations of the controller.

#include <future>
#include <memory>

namespace xb {

class BasketballPlayer;
class Season;
class SportsTeam;

class BasketballVornEngine {
public:
    // The favourite player's next level, paid by the team, with its basketball
    // reward (a shooting step at level 2, the one-time defence training at
    // level 3); the future is the save that follows.
    static std::shared_future<void> LevelUpFavoritePlayer(std::shared_ptr<Season> season, SportsTeam& coachTeam,
                                                          BasketballPlayer& favoritePlayer);
};

} // namespace xb
