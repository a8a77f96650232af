// The favourite player's level-up and the reward each level brings.
#include "franchise/PlayerGoalsEngine.h"
#include "sports/baseball/BaseballPlayer.h"
#include "sports/baseball/BaseballPlayerProgression.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballVornEngine.h"
#include "state/VornEngine.h"

namespace xb {

// Raises the level first and reads it afterwards, so the reward belongs to the level just reached:
// 2 adds one hits bonus, 3 trains the defence, and other levels bring nothing extra here. The save
// starts after the reward so that it is part of it; the caller gets its future.
std::shared_future<void> BaseballVornEngine::LevelUpFavoritePlayer(std::shared_ptr<BaseballSeason> season,
                                                           SportsTeam& coachTeam, SportsPlayer& favoritePlayer) {
    auto& goals = PlayerGoalsEngine::GetInstance();
    goals.LevelUpPlayer(coachTeam, favoritePlayer);
    if (auto* player = dynamic_cast<BaseballPlayer*>(&favoritePlayer)) {
        const int level = goals.GetPlayerCurrentLevel(favoritePlayer);
        if (level == 3)
            BaseballPlayerProgression::TrainDefense(*player, true);
        else if (level == 2)
            player->AddOrRemoveHitsBonus(1);
    }
    return VornEngine::SaveSeasonAndPlayerAsync(std::move(season), true);
}

} // namespace xb
