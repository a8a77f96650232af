#include "baseball/BaseballVornEngine.h"

#include "baseball/BaseballDataContainer.h"
#include "state/DataContainer.h"

namespace xb {

void BaseballVornEngine::SaveSeasonAndPlayer(const std::shared_ptr<BaseballSeason>& season, bool saveGameDays) {
    // The season handed in is the one stored: a caller holding another object
    // than the cached one must not see its changes silently dropped.
    BaseballDataContainer::Instance()->SaveSeason(season, saveGameDays);
    auto& hub = DataContainer::Instance();
    hub.SavePlayer();
    if (!season) return;
    const auto gameSaveId = hub.GetLastGameSaveId();
    const auto team = season->GetBaseballTeamById(hub.getPlayerTeamId());
    if (gameSaveId && team) hub.UpdateGameSaveMetadata(*gameSaveId, *season, *team);
}

} // namespace xb
