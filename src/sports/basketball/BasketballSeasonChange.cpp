/*
 * Closes a finished season in one fixed sequence, run by WholeSeasonChange, which supplies the
 * profile being changed. The history record, the titles and the storyline come first, because they
 * read the champion and the standings of the season that has ended. The league's turn and the
 * other subsystems follow.
 */
#include "sports/basketball/BasketballSeasonChange.h"

#include "model/PlayerProfile.h"
#include "sports/basketball/BasketHistory.h"
#include "sports/basketball/BasketballDataContainer.h"
#include "sports/basketball/BasketballMinorTeam.h"
#include "sports/basketball/BasketballSeason.h"
#include "state/DataContainer.h"
#include "state/GatheredDay.h"
#include "state/LeagueSeasonTurn.h"
#include "state/SeasonChangeSubsystems.h"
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
        // The year is the profile's season count; empty entries in the list are skipped.
        return record && record->Year == profile.SeasonsCount;
    });
    if (isRecorded) return;
    // A club without a record in the standings is written down with 0 wins and 0 losses.
    const auto coachStats = season.GetTeamStatsById(profile.TeamId);
    const auto& playoffTeams = season.ListPlayoffsTeamIds;
    history.push_back(std::make_shared<BasketHistory>(
        profile.SeasonsCount, season.PlayoffsChampionTeamId,
        std::find(playoffTeams.begin(), playoffTeams.end(), profile.TeamId) != playoffTeams.end(),
        profile.TeamId, coachStats ? coachStats->Wins : 0, coachStats ? coachStats->Loses : 0));
    // Waits for the save to end, so a failure surfaces here, before the titles are given.
    hub.SaveSeasonHistory(history).get();
}

void ChangeSeason(const std::shared_ptr<BasketballSeason>& seasonPtr, BasketballTeam& coachTeam,
                  PlayerProfile& profile) {
    auto& season = *seasonPtr;
    auto& hub = DataContainer::Instance();
    const auto textEngines = HubTextEngines::ForSeasonChange(hub);
    // Borrowed from textEngines, which must stay alive until the last step below. It can be null.
    auto* mail = textEngines.mail.get();

    AddHistoryRecord(season, profile);
    season.AddTeamTitlesAtSeasonEnd(coachTeam, mail);
    if (textEngines.storyline && mail) {
        // Without a rival the storyline gets null. The local pointer keeps the rival team alive
        // during the call.
        const auto rival =
            coachTeam.RivalTeamId.empty() ? nullptr : season.getTeamById(coachTeam.RivalTeamId);
        textEngines.storyline->OnSeasonFinished(profile, coachTeam, rival.get(),
                                                season.PlayoffsChampionTeamId == coachTeam.Id, *mail);
    }
    // Must stay behind the steps above: they need the old season's champion and records.
    LeagueSeasonTurn::Run<BasketballMinorTeam>(seasonPtr, coachTeam, profile, mail,
                                               *BasketballDataContainer::Instance());
    SeasonChangeSubsystems::Run(season, coachTeam, profile, mail);
}

} // namespace

void BasketballSeasonChange::StartNextSeason(const std::shared_ptr<BasketballSeason>& season,
                                             BasketballTeam& coachTeam) {
    // The change is passed as a callback so that Run can surround it with its own handling. Both
    // callbacks refer to this function's arguments and are valid only while it runs.
    WholeSeasonChange::Run(
        *season, "basketball", [&](PlayerProfile& profile) { ChangeSeason(season, coachTeam, profile); },
        [&season] { BasketballDataContainer::Instance()->LoadGameSave(season); });
}

} // namespace xb
