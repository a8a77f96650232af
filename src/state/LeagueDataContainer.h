#pragma once
// The keeper of a league sport's records in the current save slot, over the
// sport's season, game and yearly snapshot types: the season, the game the
// user left unfinished and the snapshots, each loaded on first use and kept
// until the game restarts. Every key lives in the current slot.

#include "model/Logger.h"
#include "model/PlayerProfile.h"
#include "state/CurrentGameStore.h"
#include "state/DataContainer.h"
#include "state/ISportDataContainer.h"
#include "state/YearlySnapshots.h"
#include "state/SeasonRecordFile.h"
#include "store/IDataSaver.h"
#include "store/SettledTasks.h"
#include "store/SlotChanges.h"

#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>

namespace xb {

template <class SeasonType, class GameType, class StatsHistoryType>
class LeagueDataContainer : public ISportDataContainer {
public:
    static inline const std::string PREFS_SEASON = "PREFS_SEASON";
    static inline const std::string PREFS_CURRENT_GAME = CurrentGameStore<GameType>::PREFS_CURRENT_GAME;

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
        Saver().SaveRecordFile(PREFS_SEASON, SeasonRecordFileForCommit(seasonToSave));
        if (saveGameDays) seasonToSave->SaveGamedays();
        changes.Commit();
    }
    void SaveSeason(bool saveGameDays) { SaveSeason(GetSeason(), saveGameDays); }
    // The season as SaveSeason stores it and the profile in one commit, then
    // the slot's summary under the user's club.
    void SaveSeasonAndPlayer(const std::shared_ptr<SeasonType>& seasonToSave, bool saveGameDays) {
        if (!seasonToSave) {
            Logger::LogWarning("No season to save");
            return;
        }
        auto& hub = DataContainer::Instance();
        {
            SlotChanges changes(Saver());
            SaveSeason(seasonToSave, saveGameDays);
            hub.SavePlayer();
            changes.Commit();
        }
        const auto profile = hub.GetPlayer();
        const auto saveId = hub.GetLastGameSaveId();
        const auto team = profile ? seasonToSave->GetTeamById(profile->TeamId) : nullptr;
        if (saveId && team) hub.UpdateGameSaveMetadata(*saveId, *seasonToSave, *team);
    }

    // The same save encoded now and written in the background; the task ends
    // with the last write and carries the first failure.
    std::shared_future<void> SaveSeasonAsync(bool saveGameDays) {
        const auto current = GetSeason();
        if (!current) {
            Logger::LogWarning("No season to save");
            return DoneTask();
        }
        SlotChanges changes(Saver());
        Saver().SaveRecordFileAsync(PREFS_SEASON, SeasonRecordFileForCommit(current));
        if (saveGameDays) current->SaveGamedaysAsync(Saver());
        return changes.CommitAsync();
    }

    // Replaces the cached season without storing anything.
    void LoadGameSave(std::shared_ptr<SeasonType> loadedSeason) {
        std::lock_guard lock(mutex);
        season = std::move(loadedSeason);
    }

    std::shared_ptr<GameType> GetCurrentGame() { return currentGame.Get(Saver()); }
    // Keeps the game and stores it in the background, or with none forgets
    // and deletes the stored one behind every queued store.
    void SaveCurrentGame(const std::shared_ptr<GameType>& game) { currentGame.Save(Saver(), game); }
    // Whether a store of the current game is still on its way; a failed one is logged.
    bool IsCurrentGameSaveLocked() { return currentGame.IsSaveLocked(); }

    void RestartGame() override {
        {
            std::lock_guard lock(mutex);
            season.reset();
        }
        currentGame.Forget();
        snapshots.Clear();
    }

    // A new career's slot and league; the sport makes the team and the options.
    bool SlotHoldsSeason() override {
        return Saver().template TryLoad<SeasonType>(PREFS_SEASON).status != LoadStatus::Missing;
    }
    void SaveNewLeague(const std::shared_ptr<Season>& newSeason) override {
        auto own = std::dynamic_pointer_cast<SeasonType>(newSeason);
        if (!own) throw std::invalid_argument("The new league's season is of another sport");
        SaveSeason(own, true);
    }

    static std::string SeasonStatsHistoryKey(int year) { return YearlySnapshots<StatsHistoryType>::Key(year); }
    void SaveSeasonStatsHistory(const SeasonType& seasonToSave, int currentYear, const std::string& coachTeamId) {
        snapshots.Save(Saver(), currentYear,
                       std::make_shared<StatsHistoryType>(seasonToSave, currentYear, coachTeamId));
    }
    // Cached (a year without a snapshot is remembered as none), else loaded.
    std::shared_ptr<StatsHistoryType> GetSeasonStatsHistory(int year) { return snapshots.Get(Saver(), year); }

protected:
    // A new career's options of the sport's class: a copy of the scenario's,
    // the defaults without one.
    template <class TConfig, class TScenario>
    static std::shared_ptr<SeasonConfig> NewConfigOf(const TScenario* scenario) {
        auto config = std::make_shared<TConfig>();
        if (scenario && scenario->SeasonConfig) static_cast<SeasonConfig&>(*config) = *scenario->SeasonConfig;
        return config;
    }

    IDataSaver& Saver() const {
        const auto& saver = DataSaver ? DataSaver : DataContainer::Instance().DataSaver;
        if (!saver) throw std::logic_error("The league keeper has no save adapter");
        return *saver;
    }

private:
    // Guards the season pointer, never the record itself.
    mutable std::mutex mutex;
    std::shared_ptr<SeasonType> season;
    CurrentGameStore<GameType> currentGame;
    YearlySnapshots<StatsHistoryType> snapshots;
};

} // namespace xb
