#include "sports/baseball/BaseballVornEngine.h"

#include "model/GameSaveMetadata.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballMinorTeam.h"
#include "state/DataContainer.h"
#include "store/SlotChanges.h"

namespace xb {

void BaseballVornEngine::SaveSeasonAndPlayer(const std::shared_ptr<BaseballSeason>& season,
                                             bool saveGameDays) {
    auto& hub = DataContainer::Instance();
    // One commit: the next load finds the season, its days and the profile
    // of the same save.
    SlotChanges changes(hub.Saver());
    // The season handed in is the one stored: a caller holding another object
    // than the cached one must not see its changes silently dropped.
    BaseballDataContainer::Instance()->SaveSeason(season, saveGameDays);
    hub.SavePlayer();
    changes.Commit();
    // The list of saves shows the team and the day of what was just stored.
    const auto gameSaveId = season ? hub.GetLastGameSaveId() : std::nullopt;
    const auto team = season ? season->GetBaseballTeamById(hub.getPlayerTeamId()) : nullptr;
    if (gameSaveId && team) hub.UpdateGameSaveMetadata(*gameSaveId, *season, *team);
}

void BaseballVornEngine::ChangeTeamInCareerMode(BaseballTeam& coachTeam, const SportsTeam& newTeam,
                                                BaseballMinorTeam& minorTeam) {
    const auto batters = minorTeam.ListBatters;
    const auto pitchers = minorTeam.ListPitchers;
    for (const auto& batter : batters)
        minorTeam.RecallPlayerFromMinorTeam(coachTeam, batter);
    for (const auto& pitcher : pitchers)
        minorTeam.RecallPlayerFromMinorTeam(coachTeam, pitcher);
    minorTeam.ChangeTeamInCareerMode(newTeam);
}

} // namespace xb
