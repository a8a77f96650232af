/*
 * Keeps the season, the current game and some past years' statistics in memory, in front of the
 * save adapter. The getters look in memory first and load on a miss; SaveSeason and
 * SaveCurrentGame replace the copy in memory as well as writing it. One mutex guards the copies
 * but is not held while the adapter is called, so slow storage does not block threads that only
 * need memory. Game saves leave futures behind, which IsCurrentGameSaveLocked sweeps.
 */
#include "baseball/BaseballDataContainer.h"

#include "baseball/BaseballMinorTeam.h"
#include "model/Logger.h"
#include "model/StringExtensions.h"
#include "state/IDataSaver.h"
#include "state/SettledTasks.h"
#include "state/SlotChanges.h"

#include <chrono>
#include <future>
#include <stdexcept>

namespace xb {

const std::shared_ptr<BaseballDataContainer>& BaseballDataContainer::Instance() {
    static const auto instance = std::make_shared<BaseballDataContainer>();
    return instance;
}

// DataSaver must be set before the first load or save; what is already in memory can be had
// without it.
IDataSaver& BaseballDataContainer::Saver() const {
    if (!DataSaver) throw std::logic_error("BaseballDataContainer: no save adapter");
    return *DataSaver;
}

std::shared_ptr<BaseballSeason> BaseballDataContainer::GetSeason() {
    {
        std::lock_guard lock(mutex);
        if (season) return season;
    }
    auto loaded = Saver().Load<BaseballSeason>(PREFS_SEASON);
    std::lock_guard lock(mutex);
    // Another thread may have stored a season during the load. That one stays and the later copy
    // is dropped, so callers share one object. When the load finds none, the next call tries
    // again.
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
        std::lock_guard lock(mutex);
        season = seasonToSave;
    }
    // The game days are not part of the record, so they are written beside
    // it, in the same commit.
    SlotChanges changes(Saver());
    if (saveGameDays) seasonToSave->SaveGamedays();
    Saver().Save(PREFS_SEASON, seasonToSave);
    seasonToSave->DeleteDroppedGameDays();
    changes.Commit();
}

// Saves the season in memory, loading it first if need be. The returned future is that of the
// commit, not of the single writes.
std::shared_future<void> BaseballDataContainer::SaveSeasonAsync(bool saveGameDays) {
    const auto current = GetSeason();
    if (!current) {
        Logger::LogWarning("No season to save");
        return DoneTask();
    }
    SlotChanges changes(Saver());
    Saver().SaveAsync(PREFS_SEASON, current);
    if (saveGameDays) current->SaveGamedaysAsync();
    current->DeleteDroppedGameDays();
    return changes.CommitAsync();
}

// Changes memory only; given none, it makes the next GetSeason load from the saver.
void BaseballDataContainer::LoadGameSave(std::shared_ptr<BaseballSeason> loadedSeason) {
    std::lock_guard lock(mutex);
    season = std::move(loadedSeason);
}

std::shared_ptr<BaseballGame> BaseballDataContainer::GetCurrentGame() {
    {
        std::lock_guard lock(mutex);
        if (currentGame) return currentGame;
    }
    auto loaded = Saver().Load<BaseballGame>(PREFS_CURRENT_GAME);
    std::lock_guard lock(mutex);
    if (!currentGame) currentGame = std::move(loaded);
    return currentGame;
}

void BaseballDataContainer::SaveCurrentGame(const std::shared_ptr<BaseballGame>& game) {
    if (!game) {
        {
            std::lock_guard lock(mutex);
            currentGame.reset();
        }
        // The saver writes one key in the order asked, so this waits for every queued store.
        Saver().Delete(PREFS_CURRENT_GAME);
        // Called for its sweep, not its answer: finished writes are dropped and their errors
        // logged.
        IsCurrentGameSaveLocked();
        return;
    }
    auto write = Saver().SaveAsync(PREFS_CURRENT_GAME, game);
    std::lock_guard lock(mutex);
    currentGame = game;
    // Kept so that the game counts as being saved until this write ends.
    pendingGameSaves.push_back(std::move(write));
}

// True while a game write is unfinished. The zero wait only asks whether a write is done; get then
// rethrows its error, which is logged, so a failed write does not hold the lock. Of three writes,
// two done and one running, one stays and the answer is true.
bool BaseballDataContainer::IsCurrentGameSaveLocked() {
    std::lock_guard lock(mutex);
    std::erase_if(pendingGameSaves, [](const std::shared_future<void>& write) {
        if (write.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        try {
            write.get();
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
        return true;
    });
    return !pendingGameSaves.empty();
}

// Forgets the copies in memory and leaves storage alone, so the getters load afresh. Game writes
// still pending stay listed.
void BaseballDataContainer::RestartGame() {
    std::lock_guard lock(mutex);
    season.reset();
    currentGame.reset();
    mapCacheYearAndBaseballStatsHistory.clear();
}

std::string BaseballDataContainer::SeasonStatsHistoryKey(int year) {
    return StringExtensions::Format(PREFS_SEASON_STATS_HISTORY, year);
}

void BaseballDataContainer::SaveSeasonStatsHistory(const BaseballSeason& seasonToSave, int currentYear,
                                                   const std::string& coachTeamId,
                                                   const BaseballMinorTeam* minorTeam) {
    auto snapshot =
        minorTeam
            ? std::make_shared<BaseballSeasonStatsHistory>(seasonToSave, currentYear, coachTeamId,
                                                           minorTeam->ListBatters, minorTeam->ListPitchers)
            : std::make_shared<BaseballSeasonStatsHistory>(seasonToSave, currentYear, coachTeamId);
    Saver().Save(SeasonStatsHistoryKey(currentYear), snapshot);
}

std::shared_ptr<BaseballSeasonStatsHistory> BaseballDataContainer::GetSeasonStatsHistory(int year) {
    {
        std::lock_guard lock(mutex);
        for (const auto& [cachedYear, snapshot] : mapCacheYearAndBaseballStatsHistory)
            if (cachedYear == year) return snapshot;
    }
    auto loaded = Saver().Load<BaseballSeasonStatsHistory>(SeasonStatsHistoryKey(year));
    std::lock_guard lock(mutex);
    mapCacheYearAndBaseballStatsHistory.emplace_back(year, loaded);
    // Years stand in the order they were loaded and a hit moves nothing, so the front is the one
    // loaded longest ago.
    if (mapCacheYearAndBaseballStatsHistory.size() > MAX_CACHED_STATS_YEARS)
        mapCacheYearAndBaseballStatsHistory.erase(mapCacheYearAndBaseballStatsHistory.begin());
    return loaded;
}

} // namespace xb
