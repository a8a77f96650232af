/*
 * Closes one football year and opens the next. StartNextSeason hands the work to
 * WholeSeasonChange::Run as two callbacks: ChangeSeason, which makes the change, and a reload of
 * the season from its save. ChangeSeason runs in a fixed order because its steps feed on each
 * other: titles and history read the win records and the year count, so they come before the
 * upgrade that resets the records and the increment that moves the count on. Both saves come after
 * the off-season has started, so they hold its result.
 */
#include "sports/football/FootballSeasonChange.h"

#include "careers/ICareerEngines.h"
#include "franchise/IFranchiseEngines.h"
#include "model/PlayerProfile.h"
#include "sports/football/FootballDataContainer.h"
#include "sports/football/FootballDay.h"
#include "sports/football/FootballHistory.h"
#include "sports/football/FootballMinorTeam.h"
#include "sports/football/FootballOffseason.h"
#include "sports/football/FootballSeason.h"
#include "state/ControllerEngines.h"
#include "state/DataContainer.h"
#include "state/GatheredDay.h"
#include "state/VornEngine.h"
#include "state/WholeSeasonChange.h"
#include "text/INeverendingEngine.h"
#include "text/IPersonaEngine.h"

#include <algorithm>
#include <string>

namespace xb {
namespace {

// Once a year: a retried change finds the record of its year already there.
void AddHistoryRecord(FootballSeason& season, const PlayerProfile& profile) {
    auto& hub = DataContainer::Instance();
    auto history = hub.GetSeasonHistory<FootballHistory>();
    const bool isRecorded = std::any_of(history.begin(), history.end(), [&profile](const auto& record) {
        return record && record->Year == profile.SeasonsCount;
    });
    if (!isRecorded) {
        // Read while the records still stand; a club without a record enters the history as 0 wins
        // and 0 losses.
        const auto coachStats = season.getTeamStatsById(profile.TeamId);
        const auto& playoffTeams = season.ListPlayoffsTeamIds;
        auto record = std::make_shared<FootballHistory>(
            profile.SeasonsCount, season.PlayoffsChampionTeamId,
            std::find(playoffTeams.begin(), playoffTeams.end(), profile.TeamId) != playoffTeams.end(),
            profile.TeamId, coachStats ? coachStats->Wins : 0, coachStats ? coachStats->Loses : 0);
        record->SetSeasonStats(season);
        history.push_back(std::move(record));
        hub.SaveSeasonHistory(history).get();
    }
    // Runs even if the year was already recorded, unlike the block above, which a second pass
    // skips.
    FootballDataContainer::Instance()->SaveSeasonStatsHistory(season, profile.SeasonsCount, profile.TeamId);
}

void ChangeSeason(const std::shared_ptr<FootballSeason>& seasonPtr, FootballTeam& coachTeam,
                  PlayerProfile& profile) {
    auto& season = *seasonPtr;
    auto& hub = DataContainer::Instance();
    const auto textEngines = HubTextEngines::ForSeasonChange(hub);
    // Stays valid because textEngines owns the engine until this function returns; null when there
    // is no mail engine, so each use must allow for that.
    auto* mail = textEngines.mail.get();
    const auto engines = ControllerEngines::Get();

    season.addTeamTitlesAtSeasonEnd(coachTeam, mail);
    if (textEngines.storyline && mail) {
        // A club without a rival, or with one the season doesn't hold, reaches the storyline as a
        // null pointer.
        const auto rival = coachTeam.RivalTeamId.empty() ? nullptr : season.getTeamById(coachTeam.RivalTeamId);
        textEngines.storyline->OnSeasonFinished(profile, coachTeam, rival.get(),
                                                season.PlayoffsChampionTeamId == coachTeam.Id, *mail);
    }
    AddHistoryRecord(season, profile);
    season.UpgradeTeamsAfterSeason(coachTeam.Id, false);
    if (const auto minorTeam = hub.GetMinorTeam<FootballMinorTeam>()) {
        minorTeam->UpgradeTeamAfterSeason(false, hub.GetMinorTeamServices());
        hub.SaveMinorTeam();
    }
    // The history above is filed under the old count: a season played at count 3 is recorded as
    // year 3, and only then does the count become 4.
    profile.IncreaseSeasonsCount();
    season.DeleteAllGameDays();
    if (season.IsEpicMode()) {
        if (engines.franchise)
            engines.franchise->OnEpicSeasonEnd(season, coachTeam, season.DdaLevel);
        else
            ControllerEngines::LogSkipped("The epic tiers' season end", "franchise engine");
    }
    season.RestartSeason();
    // Built after the reset, so the off-season starts from cleared records and the new year count.
    // It refers to the season itself, not to a copy.
    const FootballDay day{.season = season, .profile = &profile, .userTeamId = coachTeam.Id, .mail = mail,
                          .feed = textEngines.feed.get(), .storyline = textEngines.storyline.get()};
    FootballOffseason::startOffseason(day);
    FootballDataContainer::Instance()->SaveSeason(seasonPtr, true);
    hub.SavePlayer();

    VornEngine::StartStadiumNewSeason(profile, engines.stadium.get(), mail);
    if (textEngines.feed) textEngines.feed->CreateOffseasonMessage();
    if (season.IsFranchisePlayerMode()) {
        if (engines.careers)
            engines.careers->OnMyPlayerSeasonEnd(season, coachTeam);
        else
            ControllerEngines::LogSkipped("The franchise player's season end", "career engine");
    }
}

} // namespace

void FootballSeasonChange::StartNextSeason(const std::shared_ptr<FootballSeason>& season, FootballTeam& coachTeam) {
    // The reload callback fills the same season object, so the caller's pointer stays good.
    WholeSeasonChange::Run(
        *season, "football", [&](PlayerProfile& profile) { ChangeSeason(season, coachTeam, profile); },
        [&season] { FootballDataContainer::Instance()->LoadGameSave(season); });
}

} // namespace xb
