/*
 * Runs the move from one season to the next as a single guarded sequence. StartNextSeason checks
 * its input, bundles references into a Transition, takes snapshots in memory and a backup on disk,
 * then runs CloseFinishedSeason and OpenNewSeason inside one SlotChanges. The first half reads the
 * final state of the old season and must end before the second half restarts that same object. An
 * engine absent from the day costs only its own step, in most cases with a log line, while an
 * exception leads to RollBack and is then thrown again.
 */
#include "sports/baseball/SeasonTransition.h"

#include "careers/ICareerEngines.h"
#include "franchise/CollectableRings.h"
#include "franchise/IFranchiseEngines.h"
#include "model/Logger.h"
#include "model/MinorTeamServices.h"
#include "model/PlayerProfile.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballDayContext.h"
#include "sports/baseball/BaseballMinorTeam.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballSeasonHistory.h"
#include "state/ControllerEngines.h"
#include "state/DataContainer.h"
#include "state/GameDayContext.h"
#include "state/ISeasonEndEngine.h"
#include "state/InPlaceSnapshot.h"
#include "state/StaffCandidatePools.h"
#include "state/VornEngine.h"
#include "store/SlotChanges.h"
#include "text/ChroniclerEngine.h"
#include "text/INeverendingEngine.h"
#include "text/IPersonaEngine.h"
#include "text/IPostmanEngine.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace xb {
namespace {

// What the steps share: the day holds the season, the profile, the coach's
// team and the engines.
struct Transition {
    // References only, so a Transition must not outlive the StartNextSeason call that builds it.
    // The shared pointer is carried next to the plain reference because SaveSeason takes the
    // pointer.
    const std::shared_ptr<BaseballSeason>& seasonPtr;
    const GameDayContext& day;
    BaseballSeason& season;
    BaseballTeam& coachTeam;
    PlayerProfile& profile;
    const CollectableRings& collectableRings;
};

// Has to run before the season count goes up and before the season restarts: the row and the
// statistics history are both filed under the current SeasonsCount and read the finished
// standings, champion and playoff list.
void AddHistoryRow(const Transition& change, const std::shared_ptr<BaseballMinorTeam>& minorTeam) {
    auto& hub = DataContainer::Instance();
    auto& season = change.season;
    const auto& profile = change.profile;
    const auto coachStats = season.GetTeamStatsById(profile.TeamId);
    const auto& playoffTeams = season.ListPlayoffsTeamIds;
    // The third argument is true when the coach's team is in the playoff list. A team without a
    // stats entry is recorded as 0 wins and 0 losses instead of stopping the change.
    auto row = std::make_shared<BaseballSeasonHistory>(
        profile.SeasonsCount, season.PlayoffsChampionTeamId,
        std::find(playoffTeams.begin(), playoffTeams.end(), profile.TeamId) != playoffTeams.end(),
        profile.TeamId, coachStats ? coachStats->Wins : 0, coachStats ? coachStats->Loses : 0);
    // Without leaders the row is still stored, only without its season statistics, so the list of
    // seasons gets no gap.
    if (auto* leaders = BaseballLeadersOf(change.day))
        row->SetSeasonStats(season, *leaders);
    else
        ControllerEngines::LogSkipped("The season's leaders in its history row", "statistics engine");
    // This is a local copy of the list: the new row reaches the hub only through the save of the
    // whole list. Calling get() at once means that an error it raises surfaces here, inside the
    // caller's try block.
    auto history = hub.GetSeasonHistory<BaseballSeasonHistory>();
    history.push_back(row);
    hub.SaveSeasonHistory(history).get();

    BaseballDataContainer::Instance()->SaveSeasonStatsHistory(season, profile.SeasonsCount, profile.TeamId,
                                                              minorTeam.get());
}

// The user's farm team as the hub holds it, or none; a file that cannot be read is left alone.
std::shared_ptr<BaseballMinorTeam> LoadMinorTeam() {
    auto& hub = DataContainer::Instance();
    const auto minorTeam = hub.FindMinorTeam();
    if (hub.HasUnreadableRecord(DataContainer::PREFS_MINOR_TEAM))
        Logger::LogWarning("The farm team's file cannot be read; its season change is left out");
    // The cast gives null both when there is no farm team and when it is of another type, so
    // callers need a single null test.
    return std::dynamic_pointer_cast<BaseballMinorTeam>(minorTeam);
}

// Needs a non-null team. SaveMinorTeam is given no team, so the upgrade has to be made on the
// object the hub holds, which is what LoadMinorTeam hands out.
void UpgradeMinorTeam(const std::shared_ptr<BaseballMinorTeam>& minorTeam) {
    auto& hub = DataContainer::Instance();
    minorTeam->UpgradeTeamAfterSeason(false, hub.GetMinorTeamServices());
    hub.SaveMinorTeam();
}

// The order matters: titles and storyline come first, then the history row, then the upgrades, and
// last the steps that wipe what the earlier ones read, namely the season number and the calendar.
void CloseFinishedSeason(const Transition& change) {
    auto& season = change.season;
    auto& coachTeam = change.coachTeam;
    auto& profile = change.profile;
    const auto& day = change.day;

    if (day.seasonEnd)
        day.seasonEnd->AddTeamTitlesAtSeasonEnd(day, change.collectableRings);
    else
        ControllerEngines::LogSkipped("The season's titles", "season-end engine");

    // Both are required because the mail engine is passed by reference and cannot be left out of
    // the call.
    if (day.storyline && day.mail) {
        // A club without a rival id gives a null rival. The local pointer keeps the rival alive
        // while the storyline uses the raw one.
        const auto rival =
            coachTeam.RivalTeamId.empty() ? nullptr : season.GetBaseballTeamById(coachTeam.RivalTeamId);
        day.storyline->OnSeasonFinished(profile, coachTeam, rival.get(),
                                        season.PlayoffsChampionTeamId == coachTeam.Id, *day.mail);
    } else {
        ControllerEngines::LogSkipped("The storyline's season end", "storyline or mail engine");
    }

    // Loaded once and used twice: the history gets the farm team as it ended the year, and only
    // then is the same object upgraded.
    const auto minorTeam = LoadMinorTeam();
    AddHistoryRow(change, minorTeam);

    if (day.seasonEnd)
        day.seasonEnd->UpgradeTeamsAfterSeason(day, false);
    else
        ControllerEngines::LogSkipped("The clubs' upgrades", "season-end engine");
    if (minorTeam) UpgradeMinorTeam(minorTeam);

    // Raised only after AddHistoryRow has used it. If the finished season was number 3, its row
    // and statistics are stored under 3 and the steps from here on see the next number.
    profile.IncreaseSeasonsCount();
    // The game days are deleted twice, from the season object and from the save slot, so that
    // memory and disk agree.
    season.DeleteAllGameDays();
    DataContainer::Instance().Saver().DeleteAllGameDays();
}

// Expects CloseFinishedSeason to have run. What needs the old season's data stands above
// RestartSeason, the rest below it.
void OpenNewSeason(const Transition& change) {
    auto& season = change.season;
    auto& coachTeam = change.coachTeam;
    const auto& day = change.day;
    // Can be null: it is passed on below as a pointer without a test.
    auto* mailEngine = day.mail;
    auto& hub = DataContainer::Instance();
    const auto& seasonStore = BaseballDataContainer::Instance();

    // Bound by reference, so the second test of the config, near the end, sees it as it stands
    // after the restart.
    const auto& config = season.SeasonConfig;
    // Comes before RestartSeason so that the franchise engine is given the season and its DdaLevel
    // as they were when play ended.
    if (config && config->SpecialSelectedGameMode == SeasonConfig::SpecialGameMode::EpicTiers) {
        if (day.franchise)
            day.franchise->OnEpicSeasonEnd(season, coachTeam, season.DdaLevel);
        else
            ControllerEngines::LogSkipped("The epic tiers' season end", "franchise engine");
    }

    season.RestartSeason(day);
    if (day.seasonEnd)
        day.seasonEnd->StartOffseason(day);
    else
        ControllerEngines::LogSkipped("The start of the off-season", "season-end engine");
    // The season is saved here in its restarted state and again further down, so that changes made
    // to it by the steps in between are stored too. Both saves belong to the one commit.
    seasonStore->SaveSeason(change.seasonPtr, true);
    hub.SavePlayer();

    VornEngine::StartStadiumNewSeason(change.profile, day.stadiums, mailEngine);

    // Clearing has to come first, or the new off-season message would be wiped with the old ones.
    if (day.feed) {
        day.feed->ClearMessages();
        day.feed->CreateOffseasonMessage();
    }

    // The candidate pools are built from the hub once and serve both calls.
    if (day.franchise) {
        const auto pools = StaffCandidatePools::From(hub);
        day.franchise->OnScoutingSeasonEnds(pools.names, pools.cities, pools.maxUniversityId, mailEngine);
        day.franchise->OnFrontOfficeSeasonEnds(pools.names, mailEngine);
    } else {
        ControllerEngines::LogSkipped("The scouting and front-office season ends", "franchise engine");
    }
    ChroniclerEngine::GetInstance().ClearChronicles();
    seasonStore->SaveSeason(change.seasonPtr, true);

    if (config && config->IsMyFranchisePlayerMode) {
        if (day.careers)
            day.careers->OnMyPlayerSeasonEnd(season, coachTeam);
        else
            ControllerEngines::LogSkipped("The franchise player's season end", "career engine");
    }
    hub.ResetTradeHistory();
    if (day.careers)
        day.careers->RestartHighSchoolSeason(coachTeam, mailEngine);
    else
        ControllerEngines::LogSkipped("The high-school restart", "career engine");
}

// Puts the slot back as the backup holds it and makes every cache read it again.
void RollBack(const std::shared_ptr<BaseballSeason>& season, const InPlaceSnapshot& seasonBefore,
              const InPlaceSnapshot& profileBefore) {
    // An error in here is logged and not passed on, so that StartNextSeason can still rethrow the
    // failure that started the rollback.
    try {
        // The folder goes back first, because the restart and the load below read the slot and
        // would otherwise pick up the half-changed files.
        DataContainer::Instance().Saver().RestoreSaveFolder();
        seasonBefore.Restore();
        profileBefore.Restore();
        auto& hub = DataContainer::Instance();
        // The hub's restart also makes the chronicle, the stadiums and the farm team read the slot again.
        hub.RestartGame();
        BaseballDataContainer::Instance()->LoadGameSave(season);
    } catch (const std::exception& e) {
        Logger::LogError(std::string("The slot could not be put back after a failed season change: ") +
                         e.what());
    }
}

} // namespace

void SeasonTransition::StartNextSeason(const std::shared_ptr<BaseballSeason>& season,
                                       const GameDayContext& day, const CollectableRings& collectableRings) {
    // The checks stand before the snapshots and outside the try block, so a std::logic_error from
    // here leaves everything as it was and starts no rollback.
    if (!season || &day.season != season.get()) throw std::logic_error("There is no season to carry on");
    if (!BaseballUserTeamOf(day)) throw std::logic_error("The coach's team is not a club of the season");
    if (!day.profile) throw std::logic_error("The current save slot has no player profile");

    const Transition change{season, day, *season, *BaseballUserTeamOf(day), *day.profile, collectableRings};
    // Taken before Touch, so that the snapshot holds the season as the caller passed it.
    const auto seasonBefore = InPlaceSnapshot::Of(*season);
    // The change of season changes all of it.
    season->Touch();
    const auto profileBefore = InPlaceSnapshot::Of(*day.profile);
    // An error up to this point goes straight to the caller without RollBack, which needs this
    // backup to exist.
    DataContainer::Instance().Saver().CopySaveFolder();
    try {
        // One commit for the whole change: a crash leaves the slot at the end of
        // the finished season or at the start of the new one, never between.
        SlotChanges changes(DataContainer::Instance().Saver());
        CloseFinishedSeason(change);
        OpenNewSeason(change);
        changes.Commit();
    } catch (const std::exception& e) {
        Logger::LogException(e);
        // The SlotChanges object was local to the try block, so it is already destroyed when the
        // backup is put back. The bare throw then passes on the original exception with its own
        // type.
        RollBack(season, seasonBefore, profileBefore);
        throw;
    }
}

} // namespace xb
