#include "baseball/BaseballVornEngine.h"

#include "baseball/BaseballDataContainer.h"
#include "baseball/BaseballMinorTeam.h"
#include "model/GameSaveMetadata.h"
#include "state/DataContainer.h"
#include "state/SlotChanges.h"

#include <future>

namespace xb {

void BaseballVornEngine::SaveSeasonAndPlayer(const std::shared_ptr<BaseballSeason>& season,
                                             bool saveGameDays) {
    auto& hub = DataContainer::Instance();
    // Looked up before the writes start: while they run, the listing's writer
    // only reads the season and the profile, as the season's writers do.
    const auto gameSaveId = season ? hub.GetLastGameSaveId() : std::nullopt;
    const auto team = season ? season->GetBaseballTeamById(hub.getPlayerTeamId()) : nullptr;
    // The slot's listing only shows the team and the day on the list of saves,
    // so its write need not wait for the season's: the two reach the disk side
    // by side.
    std::future<void> listing;
    if (gameSaveId && team)
        listing =
            std::async(std::launch::async, [&] { hub.UpdateGameSaveMetadata(*gameSaveId, *season, *team); });
    try {
        // One commit: the next load finds the season, its days and the profile
        // of the same save.
        SlotChanges changes(hub.Saver());
        // The season handed in is the one stored: a caller holding another object
        // than the cached one must not see its changes silently dropped.
        BaseballDataContainer::Instance()->SaveSeason(season, saveGameDays);
        hub.SavePlayer();
        changes.Commit();
    } catch (...) {
        if (listing.valid()) listing.wait();
        throw;
    }
    if (listing.valid()) listing.get();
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
