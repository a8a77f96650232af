#pragma once
// The keeper of a league sport's records in the current save slot, over the
// sport's season, game and yearly snapshot types: the season, the game the
// user left unfinished and the snapshots, each loaded on first use and kept
// until the game restarts. Every key lives in the current slot.
//
// The game in progress is stored in the background: each store is encoded
// when asked and queued behind the ones still running, so none is dropped; a
// deletion waits behind them all, so a finished game never comes back.

#include "model/Logger.h"
#include "model/StringExtensions.h"
#include "state/DataContainer.h"
#include "state/IDataSaver.h"
#include "state/ISportDataContainer.h"
#include "state/SettledTasks.h"
#include "state/SlotChanges.h"

#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace xb {

template <class SeasonType, class GameType, class StatsHistoryType>
class LeagueDataContainer : public ISportDataContainer {
public:
    static inline const std::string PREFS_SEASON = "PREFS_SEASON";
    static inline const std::string PREFS_CURRENT_GAME = "PREFS_CURRENT_GAME";
    static inline const std::string PREFS_SEASON_STATS_HISTORY = "PREFS_SEASON_STATS_HISTORY_{0}";
    static constexpr std::size_t MAX_CACHED_STATS_YEARS = 10;

    LeagueDataContainer() = default;
    LeagueDataContainer(const LeagueDataContainer&) = delete;
    LeagueDataContainer& operator=(const LeagueDataContainer&) = delete;

    // Set at start-up; without one the keeper writes through the state hub's adapter.
    std::shared_ptr<IDataSaver> DataSaver;

    // Cached, else loaded; none when the slot holds none (the next call tries again).
    std::shared_ptr<SeasonType> GetSeason() {
        {
            std::lock_guard lock(mutex);
            if (season) return season;
        }
        auto loaded = Saver().template Load<SeasonType>(PREFS_SEASON);
        std::lock_guard lock(mutex);
        if (!season) season = std::move(loaded);
        return season;
    }

    // Caches and stores the season, with its changed game days when asked, in
    // one commit of the slot. None stores nothing: it would delete the slot's season.
    void SaveSeason(const std::shared_ptr<SeasonType>& seasonToSave, bool saveGameDays) {
        if (!seasonToSave) {
            Logger::LogWarning("No season to save");
            return;
        }
        {
            std::lock_guard lock(mutex);
            season = seasonToSave;
        }
        SlotChanges changes(Saver());
        Saver().Save(PREFS_SEASON, seasonToSave);
        if (saveGameDays) seasonToSave->SaveGamedays();
        changes.Commit();
    }
    void SaveSeason(bool saveGameDays) { SaveSeason(GetSeason(), saveGameDays); }

    // The same save encoded now and written in the background; the task ends
    // with the last write and carries the first failure.
    std::shared_future<void> SaveSeasonAsync(bool saveGameDays) {
        const auto current = GetSeason();
        if (!current) {
            Logger::LogWarning("No season to save");
            return DoneTask();
        }
        SlotChanges changes(Saver());
        Saver().SaveAsync(PREFS_SEASON, current);
        if (saveGameDays) current->SaveGamedaysAsync(Saver());
        return changes.CommitAsync();
    }

    // Replaces the cached season without storing anything.
    void LoadGameSave(std::shared_ptr<SeasonType> loadedSeason) {
        std::lock_guard lock(mutex);
        season = std::move(loadedSeason);
    }

    std::shared_ptr<GameType> GetCurrentGame() {
        {
            std::lock_guard lock(mutex);
            if (currentGame) return currentGame;
        }
        auto loaded = Saver().template Load<GameType>(PREFS_CURRENT_GAME);
        std::lock_guard lock(mutex);
        if (!currentGame) currentGame = std::move(loaded);
        return currentGame;
    }

    // Keeps the game and stores it in the background, or with none forgets
    // and deletes the stored one behind every queued store.
    void SaveCurrentGame(const std::shared_ptr<GameType>& game) {
        if (!game) {
            {
                std::lock_guard lock(mutex);
                currentGame.reset();
            }
            // The adapter writes one key in the order asked, so the deletion follows every queued store.
            Saver().Delete(PREFS_CURRENT_GAME);
            IsCurrentGameSaveLocked();
            return;
        }
        auto write = Saver().SaveAsync(PREFS_CURRENT_GAME, game);
        std::lock_guard lock(mutex);
        currentGame = game;
        pendingGameSaves.push_back(std::move(write));
    }

    // Whether a store of the current game is still on its way; a failed one is logged.
    bool IsCurrentGameSaveLocked() {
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

    void RestartGame() override {
        std::lock_guard lock(mutex);
        season.reset();
        currentGame.reset();
        statsHistoryCache.clear();
    }

    static std::string SeasonStatsHistoryKey(int year) {
        return StringExtensions::Format(PREFS_SEASON_STATS_HISTORY, year);
    }
    void SaveSeasonStatsHistory(const SeasonType& seasonToSave, int currentYear, const std::string& coachTeamId) {
        auto snapshot = std::make_shared<StatsHistoryType>(seasonToSave, currentYear, coachTeamId);
        Saver().Save(SeasonStatsHistoryKey(currentYear), snapshot);
        std::lock_guard lock(mutex);
        std::erase_if(statsHistoryCache, [currentYear](const auto& entry) { return entry.first == currentYear; });
    }
    // Cached (a year without a snapshot is remembered as none), else loaded.
    std::shared_ptr<StatsHistoryType> GetSeasonStatsHistory(int year) {
        {
            std::lock_guard lock(mutex);
            for (const auto& [cachedYear, snapshot] : statsHistoryCache)
                if (cachedYear == year) return snapshot;
        }
        auto loaded = Saver().template Load<StatsHistoryType>(SeasonStatsHistoryKey(year));
        std::lock_guard lock(mutex);
        statsHistoryCache.emplace_back(year, loaded);
        if (statsHistoryCache.size() > MAX_CACHED_STATS_YEARS) statsHistoryCache.erase(statsHistoryCache.begin());
        return loaded;
    }

protected:
    IDataSaver& Saver() const {
        const auto& saver = DataSaver ? DataSaver : DataContainer::Instance().DataSaver;
        if (!saver) throw std::logic_error("The league keeper has no save adapter");
        return *saver;
    }

private:
    // Guards the cache pointers, never the records themselves.
    mutable std::mutex mutex;
    std::shared_ptr<SeasonType> season;
    std::shared_ptr<GameType> currentGame;
    std::vector<std::shared_future<void>> pendingGameSaves;
    // Years in the order they were first read.
    std::vector<std::pair<int, std::shared_ptr<StatsHistoryType>>> statsHistoryCache;
};

} // namespace xb
