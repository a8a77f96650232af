#include "sports/hockey/HockeySeasonChange.h"

#include "careers/ICareerEngines.h"
#include "franchise/IFranchiseEngines.h"
#include "model/Logger.h"
#include "model/PlayerProfile.h"
#include "sports/hockey/HockeyDataContainer.h"
#include "sports/hockey/HockeyMinorTeam.h"
#include "sports/hockey/HockeySeason.h"
#include "sports/hockey/HockeySeasonHistory.h"
#include "state/ControllerEngines.h"
#include "state/DataContainer.h"
#include "state/GatheredDay.h"
#include "state/InPlaceSnapshot.h"
#include "state/SlotChanges.h"
#include "state/StaffCandidatePools.h"
#include "state/VornEngine.h"

#include <algorithm>
#include <string>

namespace xb {
namespace {

void AddHistoryRow(HockeySeason& season, const PlayerProfile& profile) {
    auto& hub = DataContainer::Instance();
    const auto coachStats = season.GetTeamStatsById(profile.TeamId);
    const auto& playoffTeams = season.ListPlayoffsTeamIds;
    auto row = std::make_shared<HockeySeasonHistory>(
        profile.SeasonsCount, season.PlayoffsChampionTeamId,
        std::find(playoffTeams.begin(), playoffTeams.end(), profile.TeamId) != playoffTeams.end(),
        profile.TeamId, coachStats ? coachStats->Wins : 0, coachStats ? coachStats->Loses : 0);
    row->SetSeasonStats(season);
    auto history = hub.GetSeasonHistory<HockeySeasonHistory>();
    history.push_back(std::move(row));
    hub.SaveSeasonHistory(history).get();
    HockeyDataContainer::Instance()->SaveSeasonStatsHistory(season, profile.SeasonsCount, profile.TeamId);
}

void ChangeSeason(const std::shared_ptr<HockeySeason>& seasonPtr, HockeyTeam& coachTeam,
                  PlayerProfile& profile) {
    auto& season = *seasonPtr;
    auto& hub = DataContainer::Instance();
    const auto textEngines = HubTextEngines::ForSeasonChange(hub);
    auto* mail = textEngines.mail.get();
    const auto engines = ControllerEngines::Get();

    season.AddTeamTitlesAtSeasonEnd(coachTeam, mail);
    AddHistoryRow(season, profile);
    season.UpgradeTeamsAfterSeason(coachTeam.Id, false);
    if (const auto minorTeam = hub.GetMinorTeam<HockeyMinorTeam>()) {
        minorTeam->UpgradeTeamAfterSeason(false, hub.GetMinorTeamServices());
        hub.SaveMinorTeam();
    }
    profile.IncreaseSeasonsCount();
    season.DeleteAllGameDays();
    season.RestartSeason();
    season.StartOffseason(coachTeam.Id, mail);
    HockeyDataContainer::Instance()->SaveSeason(seasonPtr, true);
    hub.SavePlayer();

    VornEngine::StartStadiumNewSeason(profile, engines.stadium.get(), mail);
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

void HockeySeasonChange::StartNextSeason(const std::shared_ptr<HockeySeason>& season, HockeyTeam& coachTeam) {
    auto& hub = DataContainer::Instance();
    const auto profile = VornEngine::RequireProfile();
    const auto seasonBefore = InPlaceSnapshot::Of(*season);
    const auto profileBefore = InPlaceSnapshot::Of(*profile);
    try {
        SlotChanges changes(hub.Saver());
        ChangeSeason(season, coachTeam, *profile);
        changes.Commit();
    } catch (...) {
        try {
            seasonBefore.Restore();
            profileBefore.Restore();
            hub.RestartGame();
            HockeyDataContainer::Instance()->LoadGameSave(season);
        } catch (const std::exception& e) {
            Logger::LogError(std::string("The hockey season could not be put back: ") + e.what());
        }
        throw;
    }
}

} // namespace xb
