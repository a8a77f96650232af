/*
 * Saves the football container's season and the hub's profile as one set of slot changes, then
 * refreshes the slot's summary from what was saved. On a coach's move it empties the farm team
 * into the old club first and only then hands it to the new one. A missing season or farm team
 * ends the step early.
 */
#include "sports/football/FootballVornEngine.h"

#include "model/Logger.h"
#include "model/PlayerProfile.h"
#include "sports/football/FootballDataContainer.h"
#include "sports/football/FootballMinorTeam.h"
#include "state/DataContainer.h"
#include "store/SlotChanges.h"

namespace xb {

void FootballVornEngine::SaveSeasonAndPlayer(bool saveGameDays) {
    auto& hub = DataContainer::Instance();
    const auto& container = FootballDataContainer::Instance();
    const auto season = container->GetSeason();
    if (!season) {
        Logger::LogWarning("No football season to save");
        return;
    }
    {
        // The block closes the slot's changes before the summary below is updated; a save that
        // throws leaves before Commit is reached.
        SlotChanges changes(hub.Saver());
        container->SaveSeason(season, saveGameDays);
        hub.SavePlayer();
        changes.Commit();
    }
    const auto profile = hub.GetPlayer();
    const auto saveId = hub.GetLastGameSaveId();
    const auto team = profile ? season->getTeamById(profile->TeamId) : nullptr;
    if (saveId && team) hub.UpdateGameSaveMetadata(*saveId, *season, *team);
}

void FootballVornEngine::ChangeTeamInCareerMode(const Season&, SportsTeam& coachTeam,
                                                const SportsTeam& newTeam) {
    const auto minorTeam = DataContainer::Instance().GetMinorTeam<FootballMinorTeam>();
    if (!minorTeam) return;
    // The copied list lets a recall take players out of ListPlayers without upsetting the loop.
    if (auto* oldClub = dynamic_cast<FootballTeam*>(&coachTeam))
        for (const auto& player : std::vector(minorTeam->ListPlayers))
            minorTeam->RecallPlayerFromMinorTeam(*oldClub, player);
    minorTeam->ChangeTeamInCareerMode(newTeam);
}

} // namespace xb
