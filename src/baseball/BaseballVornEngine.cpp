#include "baseball/BaseballVornEngine.h"

#include "baseball/BaseballDataContainer.h"
#include "baseball/BaseballMinorTeam.h"
#include "state/DataContainer.h"

namespace xb {

void BaseballVornEngine::SaveSeasonAndPlayer(const std::shared_ptr<BaseballSeason>& season,
                                             bool saveGameDays) {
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
