/*
 * Turns a finished hockey season into the next one. StartNextSeason hands WholeSeasonChange::Run
 * two callbacks: one does the hockey work through ChangeSeason, the other calls LoadGameSave with
 * the same season pointer. Inside ChangeSeason the season object is read first, for titles and
 * history, and turned over afterwards, so the order of its four calls matters.
 */
#include "sports/hockey/HockeySeasonChange.h"

#include "model/PlayerProfile.h"
#include "sports/hockey/HockeyDataContainer.h"
#include "sports/hockey/HockeyMinorTeam.h"
#include "sports/hockey/HockeySeason.h"
#include "sports/hockey/HockeySeasonHistory.h"
#include "state/DataContainer.h"
#include "state/GatheredDay.h"
#include "state/LeagueSeasonTurn.h"
#include "state/SeasonChangeSubsystems.h"
#include "state/WholeSeasonChange.h"

#include <algorithm>
#include <string>

namespace xb {
namespace {

void AddHistoryRow(HockeySeason& season, const PlayerProfile& profile) {
    auto& hub = DataContainer::Instance();
    // A club without a stats record still gets its row, with 0 wins and 0 losses.
    const auto coachStats = season.GetTeamStatsById(profile.TeamId);
    const auto& playoffTeams = season.ListPlayoffsTeamIds;
    auto row = std::make_shared<HockeySeasonHistory>(
        profile.SeasonsCount, season.PlayoffsChampionTeamId,
        std::find(playoffTeams.begin(), playoffTeams.end(), profile.TeamId) != playoffTeams.end(),
        profile.TeamId, coachStats ? coachStats->Wins : 0, coachStats ? coachStats->Loses : 0);
    row->SetSeasonStats(season);
    // The stored history is read as a list, extended by one row and saved back as a whole.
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

    season.AddTeamTitlesAtSeasonEnd(coachTeam, mail);
    // The row takes the champion, the playoff clubs and the season's leaders from the live season,
    // so it must be written before the turn below resets them.
    AddHistoryRow(season, profile);
    LeagueSeasonTurn::Run<HockeyMinorTeam>(seasonPtr, coachTeam, profile, mail,
                                           *HockeyDataContainer::Instance());
    SeasonChangeSubsystems::Run(season, coachTeam, profile, mail);
}

} // namespace

void HockeySeasonChange::StartNextSeason(const std::shared_ptr<HockeySeason>& season, HockeyTeam& coachTeam) {
    WholeSeasonChange::Run(
        *season, "hockey", [&](PlayerProfile& profile) { ChangeSeason(season, coachTeam, profile); },
        [&season] { HockeyDataContainer::Instance()->LoadGameSave(season); });
}

} // namespace xb
