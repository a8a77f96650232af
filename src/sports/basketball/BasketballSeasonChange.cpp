#include "sports/basketball/BasketballSeasonChange.h"

#include "careers/ICareerEngines.h"
#include "franchise/IFranchiseEngines.h"
#include "model/PlayerProfile.h"
#include "sports/basketball/BasketHistory.h"
#include "sports/basketball/BasketballDataContainer.h"
#include "sports/basketball/BasketballMinorTeam.h"
#include "sports/basketball/BasketballSeason.h"
#include "state/ControllerEngines.h"
#include "state/DataContainer.h"
#include "state/GatheredDay.h"
#include "state/StaffCandidatePools.h"
#include "state/VornEngine.h"
#include "state/WholeSeasonChange.h"
#include "text/INeverendingEngine.h"

#include <algorithm>
#include <string>

namespace xb {
namespace {

// Once a year: a retried change finds the record of its year already there.
void AddHistoryRecord(BasketballSeason& season, const PlayerProfile& profile) {
    auto& hub = DataContainer::Instance();
    auto history = hub.GetSeasonHistory<BasketHistory>();
    const bool isRecorded = std::any_of(history.begin(), history.end(), [&profile](const auto& record) {
        return record && record->Year == profile.SeasonsCount;
    });
    if (isRecorded) return;
    const auto coachStats = season.GetTeamStatsById(profile.TeamId);
    const auto& playoffTeams = season.ListPlayoffsTeamIds;
    history.push_back(std::make_shared<BasketHistory>(
        profile.SeasonsCount, season.PlayoffsChampionTeamId,
        std::find(playoffTeams.begin(), playoffTeams.end(), profile.TeamId) != playoffTeams.end(),
        profile.TeamId, coachStats ? coachStats->Wins : 0, coachStats ? coachStats->Loses : 0));
    hub.SaveSeasonHistory(history).get();
}

void ChangeSeason(const std::shared_ptr<BasketballSeason>& seasonPtr, BasketballTeam& coachTeam,
                  PlayerProfile& profile) {
    auto& season = *seasonPtr;
    auto& hub = DataContainer::Instance();
    const auto textEngines = HubTextEngines::ForSeasonChange(hub);
    auto* mail = textEngines.mail.get();
    const auto engines = ControllerEngines::Get();

    AddHistoryRecord(season, profile);
    season.AddTeamTitlesAtSeasonEnd(coachTeam, mail);
    if (textEngines.storyline && mail) {
        const auto rival =
            coachTeam.RivalTeamId.empty() ? nullptr : season.getTeamById(coachTeam.RivalTeamId);
        textEngines.storyline->OnSeasonFinished(profile, coachTeam, rival.get(),
                                                season.PlayoffsChampionTeamId == coachTeam.Id, *mail);
    }
    season.UpgradeTeamsAfterSeason(coachTeam.Id, false);
    if (const auto minorTeam = hub.GetMinorTeam<BasketballMinorTeam>()) {
        minorTeam->UpgradeTeamAfterSeason(false, hub.GetMinorTeamServices());
        hub.SaveMinorTeam();
    }
    profile.IncreaseSeasonsCount();
    season.DeleteAllGameDays();
    season.RestartSeason();
    season.StartOffseason(coachTeam.Id, mail);
    BasketballDataContainer::Instance()->SaveSeason(seasonPtr, true);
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

void BasketballSeasonChange::StartNextSeason(const std::shared_ptr<BasketballSeason>& season,
                                             BasketballTeam& coachTeam) {
    WholeSeasonChange::Run(
        *season, "basketball", [&](PlayerProfile& profile) { ChangeSeason(season, coachTeam, profile); },
        [&season] { BasketballDataContainer::Instance()->LoadGameSave(season); });
}

} // namespace xb
