/*
 * Moves a player between a team and its farm, then saves both sides, the farm through the shared
 * container and the season through the baseball one. Each move opens its slot changes before
 * touching anything and commits them after both saves, an order to keep.
 */
#include "sports/baseball/BaseballFarmMoves.h"

#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballMinorTeam.h"
#include "sports/baseball/BaseballPlayer.h"
#include "sports/baseball/BaseballTeam.h"
#include "state/DataContainer.h"
#include "store/SlotChanges.h"
#include "text/IPersonaEngine.h"

namespace xb {

void BaseballFarmMoves::SendDown(BaseballMinorTeam& farm, BaseballTeam& team,
                                 const std::shared_ptr<BaseballPlayer>& player, IPersonaEngine* feed) {
    auto& hub = DataContainer::Instance();
    SlotChanges changes(hub.Saver());
    farm.AddPlayerToMinorTeam(team, player);
    // A rookie goes down without a feed message.
    if (feed && player->PlayerLevel != SportsPlayer::PLAYER_LEVEL_ROOKIE)
        feed->AddSentToMinorsMessage(*player, team, farm.Name);
    hub.SaveMinorTeam();
    BaseballDataContainer::Instance()->SaveSeason(false);
    changes.Commit();
}

std::shared_future<void> BaseballFarmMoves::Recall(BaseballMinorTeam& farm, BaseballTeam& team,
                                                   const std::shared_ptr<BaseballPlayer>& player) {
    auto& hub = DataContainer::Instance();
    SlotChanges changes(hub.Saver());
    farm.RecallPlayerFromMinorTeam(team, player);
    hub.SaveMinorTeam();
    BaseballDataContainer::Instance()->SaveSeasonAsync(false);
    // The caller gets the commit's future and can wait on it to learn when the commit ends.
    return changes.CommitAsync();
}

} // namespace xb
