/*
 * Turns a finished soccer season into the next one as a single unit. StartNextSeason takes
 * snapshots of the season and the profile, runs ChangeSeason within a SlotChanges scope and
 * commits once every step has returned. On an exception it restores both snapshots, reloads the
 * save and passes the exception on to the caller.
 */
#include "sports/soccer/SoccerSeasonChange.h"

#include "careers/ICareerEngines.h"
#include "franchise/IFranchiseEngines.h"
#include "model/Logger.h"
#include "model/PlayerProfile.h"
#include "sports/soccer/SoccerDataContainer.h"
#include "sports/soccer/SoccerMinorTeam.h"
#include "sports/soccer/SoccerSeason.h"
#include "sports/soccer/SoccerSeasonHistory.h"
#include "state/ControllerEngines.h"
#include "state/DataContainer.h"
#include "state/InPlaceSnapshot.h"
#include "state/LeagueSeasonTurn.h"
#include "state/StaffCandidatePools.h"
#include "state/VornEngine.h"
#include "store/SlotChanges.h"

#include <algorithm>
#include <string>

namespace xb {
namespace {

// Records the season from the user's side. A club without stats gets a row of zero wins, losses
// and ties instead of failing.
void AddHistoryRow(SoccerSeason& season, const PlayerProfile& profile) {
    auto& hub = DataContainer::Instance();
    const auto coachStats = season.GetTeamStatsById<SoccerTeamStats>(profile.TeamId);
    const auto& playoffTeams = season.ListPlayoffsTeamIds;
    auto row = std::make_shared<SoccerSeasonHistory>(
        profile.SeasonsCount, season.PlayoffsChampionTeamId,
        std::find(playoffTeams.begin(), playoffTeams.end(), profile.TeamId) != playoffTeams.end(), profile.TeamId,
        coachStats ? coachStats->Wins : 0, coachStats ? coachStats->Loses : 0, coachStats ? coachStats->Ties : 0);
    row->SetSeasonStats(season);
    auto history = hub.GetSeasonHistory<SoccerSeasonHistory>();
    history.push_back(std::move(row));
    // Waiting for the result lets a failed save throw here, so the whole change is undone rather
    // than continued.
    hub.SaveSeasonHistory(history).get();
    SoccerDataContainer::Instance()->SaveSeasonStatsHistory(season, profile.SeasonsCount, profile.TeamId);
}

void ChangeSeason(const std::shared_ptr<SoccerSeason>& seasonPtr, SoccerTeam& coachTeam, PlayerProfile& profile,
                  IPostmanEngine* mail) {
    auto& season = *seasonPtr;
    auto& hub = DataContainer::Instance();
    const auto& keeper = SoccerDataContainer::Instance();
    const auto engines = ControllerEngines::Get();

    // Titles and the history row describe the season just played, so both come before
    // LeagueSeasonTurn moves it on.
    season.AddTeamTitlesAtSeasonEnd(coachTeam, mail);
    AddHistoryRow(season, profile);
    LeagueSeasonTurn::Run<SoccerMinorTeam>(seasonPtr, coachTeam, profile, mail, *keeper);

    VornEngine::StartStadiumNewSeason(profile, engines.stadium.get(), mail);
    // Saved after the turn and the stadium step, so the stored season is the new one.
    keeper->SaveSeason(seasonPtr, true);
    // A missing franchise or career engine is logged and skipped; it does not stop the change of
    // season.
    if (engines.franchise) {
        const auto pools = StaffCandidatePools::From(hub);
        engines.franchise->OnScoutingSeasonEnds(pools.names, pools.cities, pools.maxUniversityId, mail);
    } else {
        ControllerEngines::LogSkipped("The scouting season end", "franchise engine");
    }
    if (season.IsFranchisePlayerMode()) {
        if (engines.careers)
            engines.careers->OnMyPlayerSeasonEnd(season, coachTeam);
        else
            ControllerEngines::LogSkipped("The franchise player's season end", "career engine");
    }
}

} // namespace

void SoccerSeasonChange::StartNextSeason(const std::shared_ptr<SoccerSeason>& season, SoccerTeam& coachTeam,
                                         IPostmanEngine* postmanEngine) {
    auto& hub = DataContainer::Instance();
    const auto profile = VornEngine::RequireProfile();
    // Taken before Touch and before any step, so Restore brings back the state the caller passed
    // in.
    const auto seasonBefore = InPlaceSnapshot::Of(*season);
    // The change of season changes all of it.
    season->Touch();
    const auto profileBefore = InPlaceSnapshot::Of(*profile);
    try {
        // Declared inside the try block, so it is already destroyed when the handler below starts
        // reloading.
        SlotChanges changes(hub.Saver());
        ChangeSeason(season, coachTeam, *profile, postmanEngine);
        changes.Commit();
    } catch (...) {
        // A standard exception during the recovery is only logged, so it cannot replace the one
        // that caused it.
        try {
            seasonBefore.Restore();
            profileBefore.Restore();
            hub.RestartGame();
            SoccerDataContainer::Instance()->LoadGameSave(season);
        } catch (const std::exception& e) {
            Logger::LogError(std::string("The soccer season could not be put back: ") + e.what());
        }
        // Rethrows the original failure even after a successful recovery, so the caller knows the
        // season did not change.
        throw;
    }
}

} // namespace xb
