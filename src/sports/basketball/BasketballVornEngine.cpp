/*
 * Raises the favourite player one step through the shared goals engine, adds the basketball reward
 * for the level he then holds, and starts the save.
 */
#include "sports/basketball/BasketballVornEngine.h"

#include "franchise/PlayerGoalsEngine.h"
#include "model/Season.h"
#include "sports/basketball/BasketballPlayer.h"
#include "state/VornEngine.h"

namespace xb {

std::shared_future<void> BasketballVornEngine::LevelUpFavoritePlayer(std::shared_ptr<Season> season,
                                                                     SportsTeam& coachTeam,
                                                                     BasketballPlayer& favoritePlayer) {
    auto& goals = PlayerGoalsEngine::GetInstance();
    goals.LevelUpPlayer(coachTeam, favoritePlayer);
    // The level is read after the step, so rewards match the new level. Levels other than 2 and 3
    // add nothing here.
    const int level = goals.GetPlayerCurrentLevel(favoritePlayer);
    if (level == 3)
        favoritePlayer.TrainDefense(false);
    else if (level == 2)
        favoritePlayer.TrainPlayer();
    // The save comes last so that it follows the reward.
    return VornEngine::SaveSeasonAndPlayerAsync(std::move(season), true);
}

} // namespace xb
