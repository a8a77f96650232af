/*
 * Keeps one save slot's season, current game and yearly snapshots in memory and moves them to and
 * from the save adapter. The mutex protects only the season pointer and is released before any
 * loading or writing, so slow storage does not hold up other readers of the pointer. A season save
 * groups the record, its game days and the removal of dropped days into one SlotChanges commit.
 * DataSaver must be set before the first load or save.
 */
#include "sports/baseball/BaseballDataContainer.h"

#include "model/Logger.h"
#include "sports/baseball/BaseballMinorTeam.h"
#include "state/SeasonRecordFile.h"
#include "store/IDataSaver.h"
#include "store/SettledTasks.h"
#include "store/SlotChanges.h"

#include <future>
#include <stdexcept>

namespace xb {

const std::shared_ptr<BaseballDataContainer>& BaseballDataContainer::Instance() {
    // A function-local static is built once, on first use, even when several threads arrive
    // together.
    static const auto instance = std::make_shared<BaseballDataContainer>();
    return instance;
}

IDataSaver& BaseballDataContainer::Saver() const {
    // Loads and saves in this class get the adapter here, so a forgotten set-up fails with a clear
    // error instead of a null dereference.
    if (!DataSaver) throw std::logic_error("BaseballDataContainer: no save adapter");
    return *DataSaver;
}

std::shared_ptr<BaseballSeason> BaseballDataContainer::GetSeason() {
    {
        std::lock_guard lock(mutex);
        if (season) return season;
    }
    // Loaded without the lock, so two threads may both read the slot at the same time.
    auto loaded = Saver().Load<BaseballSeason>(PREFS_SEASON);
    std::lock_guard lock(mutex);
    // The first loader to get here wins and a slower one drops its copy, so both callers share one
    // season object. A load that found nothing leaves the pointer empty.
    if (!season) season = std::move(loaded);
    return season;
}

void BaseballDataContainer::SaveSeason(const std::shared_ptr<BaseballSeason>& seasonToSave,
                                       bool saveGameDays) {
    // Storing none would delete the slot's season, even one that is only unreadable.
    if (!seasonToSave) {
        Logger::LogWarning("No season to save");
        return;
    }
    {
        // The cache changes before anything is written, so GetSeason returns this season even if
        // the save below throws.
        std::lock_guard lock(mutex);
        season = seasonToSave;
    }
    // The game days are not part of the record, so they are written beside
    // it, in the same commit.
    SlotChanges changes(Saver());
    if (saveGameDays) seasonToSave->SaveGamedays();
    Saver().SaveRecordFile(PREFS_SEASON, SeasonRecordFileForCommit(seasonToSave));
    // Dropped days are removed before the commit, so their removal belongs to the same group of
    // changes as the record that no longer uses them.
    seasonToSave->DeleteDroppedGameDays();
    changes.Commit();
}

std::shared_future<void> BaseballDataContainer::SaveSeasonAsync(bool saveGameDays) {
    const auto current = GetSeason();
    if (!current) {
        Logger::LogWarning("No season to save");
        return DoneTask();
    }
    SlotChanges changes(Saver());
    // The record file is built on the calling thread, before this method returns, so later changes
    // to the season cannot slip into it half done.
    Saver().SaveRecordFileAsync(PREFS_SEASON, SeasonRecordFileForCommit(current));
    if (saveGameDays) current->SaveGamedaysAsync();
    current->DeleteDroppedGameDays();
    return changes.CommitAsync();
}

void BaseballDataContainer::LoadGameSave(std::shared_ptr<BaseballSeason> loadedSeason) {
    std::lock_guard lock(mutex);
    season = std::move(loadedSeason);
}

std::shared_ptr<BaseballGame> BaseballDataContainer::GetCurrentGame() {
    return currentGame.Get(Saver());
}

void BaseballDataContainer::SaveCurrentGame(const std::shared_ptr<BaseballGame>& game) {
    // A game under way changes its teams' players, who are the season's.
    if (game) {
        std::lock_guard lock(mutex);
        if (season) season->Touch();
    }
    currentGame.Save(Saver(), game);
}

bool BaseballDataContainer::IsCurrentGameSaveLocked() {
    return currentGame.IsSaveLocked();
}

void BaseballDataContainer::RestartGame() {
    {
        std::lock_guard lock(mutex);
        // Only this keeper's reference goes; a caller still holding the season keeps a living
        // object.
        season.reset();
    }
    currentGame.Forget();
    snapshots.Clear();
}

std::string BaseballDataContainer::SeasonStatsHistoryKey(int year) {
    return YearlySnapshots<BaseballSeasonStatsHistory>::Key(year);
}

void BaseballDataContainer::SaveSeasonStatsHistory(const BaseballSeason& seasonToSave, int currentYear,
                                                   const std::string& coachTeamId,
                                                   const BaseballMinorTeam* minorTeam) {
    auto snapshot =
        minorTeam
            ? std::make_shared<BaseballSeasonStatsHistory>(seasonToSave, currentYear, coachTeamId,
                                                           minorTeam->ListBatters, minorTeam->ListPitchers)
            : std::make_shared<BaseballSeasonStatsHistory>(seasonToSave, currentYear, coachTeamId);
    snapshots.Save(Saver(), currentYear, snapshot);
}

std::shared_ptr<BaseballSeasonStatsHistory> BaseballDataContainer::GetSeasonStatsHistory(int year) {
    return snapshots.Get(Saver(), year);
}

} // namespace xb
