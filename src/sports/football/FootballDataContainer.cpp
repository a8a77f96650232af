/*
 * Serves football's records and packaged data from caches filled on demand. The season and the
 * packaged data sit behind one mutex, while the unfinished game and the yearly snapshots have
 * stores of their own that are handed the save adapter at each call. DataSaver must therefore be
 * set before a record is loaded or saved. Season saves open a SlotChanges first, so that game days
 * and season record are committed together.
 */
#include "sports/football/FootballDataContainer.h"

#include "model/JsonConverter.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "sports/football/FootballPlayerJson.h"
#include "sports/football/FootballFieldPersonaEngine.h"
#include "state/SeasonRecordFile.h"
#include "store/IDataSaver.h"
#include "store/SettledTasks.h"
#include "store/SlotChanges.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace xb {

const std::shared_ptr<FootballDataContainer>& FootballDataContainer::Instance() {
    static const auto instance = std::make_shared<FootballDataContainer>();
    return instance;
}

IDataSaver& FootballDataContainer::Saver() const {
    if (!DataSaver) throw std::logic_error("FootballDataContainer: no save adapter");
    return *DataSaver;
}

// The mutex is released while the slot is read, so two first callers may both load. The second
// check keeps whichever season was cached first, and both callers get that same object.
std::shared_ptr<FootballSeason> FootballDataContainer::GetSeason() {
    {
        std::lock_guard lock(mutex_);
        if (season_) return season_;
    }
    auto loaded = Saver().Load<FootballSeason>(PREFS_SEASON);
    std::lock_guard lock(mutex_);
    if (!season_) season_ = std::move(loaded);
    return season_;
}

void FootballDataContainer::SaveSeason(const std::shared_ptr<FootballSeason>& seasonToSave,
                                       bool saveGameDays) {
    if (!seasonToSave) {
        Logger::LogWarning("No season to save");
        return;
    }
    {
        std::lock_guard lock(mutex_);
        // The cache takes the season before anything is written, so a store that throws still
        // leaves GetSeason returning this season.
        season_ = seasonToSave;
    }
    // The game days are written beside the record, in the same commit.
    SlotChanges changes(Saver());
    if (saveGameDays) seasonToSave->SaveGamedays();
    Saver().SaveRecordFile(PREFS_SEASON, SeasonRecordFileForCommit(seasonToSave));
    changes.Commit();
}

// GetSeason may read the slot first, and a missing adapter throws from this call itself, not
// through the future.
std::shared_future<void> FootballDataContainer::SaveSeasonAsync(bool saveGameDays) {
    const auto current = GetSeason();
    if (!current) {
        Logger::LogWarning("No season to save");
        return DoneTask();
    }
    SlotChanges changes(Saver());
    if (saveGameDays) current->SaveGamedays();
    Saver().SaveRecordFileAsync(PREFS_SEASON, SeasonRecordFileForCommit(current));
    return changes.CommitAsync();
}

void FootballDataContainer::LoadGameSave(std::shared_ptr<FootballSeason> loadedSeason) {
    std::lock_guard lock(mutex_);
    season_ = std::move(loadedSeason);
}

std::shared_ptr<FootballGame> FootballDataContainer::GetCurrentGame() {
    return currentGame_.Get(Saver());
}

void FootballDataContainer::SaveCurrentGame(const std::shared_ptr<FootballGame>& game) {
    currentGame_.Save(Saver(), game);
}

void FootballDataContainer::SaveSeasonStatsHistory(const FootballSeason& season, int year,
                                                   const std::string& playerId) {
    // A retried season change takes the year again: what was read of it is stale.
    statsHistory_.Clear();
    statsHistory_.Save(Saver(), year, std::make_shared<FootballSeasonStatsHistory>(season, year, playerId));
}

std::shared_ptr<FootballSeasonStatsHistory> FootballDataContainer::GetSeasonStatsHistory(int year) {
    return statsHistory_.Get(Saver(), year);
}

// Only what belongs to the save slot is dropped. The play catalogue, rushing curve and rosters do
// not depend on the slot and stay loaded.
void FootballDataContainer::RestartGame() {
    std::lock_guard lock(mutex_);
    season_.reset();
    currentGame_.Forget();
    statsHistory_.Clear();
}

// Load runs with the mutex held, and the mutex is not recursive, so loading must not call back
// into a method here that locks it. The returned reference points into the cache, which nothing in
// this class resets.
const FootballGameStrategies& FootballDataContainer::getGameStrategies() {
    std::lock_guard lock(mutex_);
    if (!gameStrategies_) gameStrategies_ = FootballGameStrategies::Load();
    return *gameStrategies_;
}

const FootballRushingCurve& FootballDataContainer::getRushingCurve() {
    std::lock_guard lock(mutex_);
    if (!rushingCurve_) rushingCurve_ = FootballRushingCurve::Load();
    return *rushingCurve_;
}

const FootballTeam::RosterMap& FootballDataContainer::getExistingPlayers() {
    std::lock_guard lock(mutex_);
    if (!existingPlayers_) {
        // Players draw ids and traits as they are built; reading the catalogue
        // on first use must not shift the game's sequence.
        const RandomExtension::ScratchStream scratch;
        const auto document =
            nlohmann::json::parse(JsonConverter::LoadResourceTextfile(PLAYERS_RESOURCE_PATH));
        // The rosters are built in a local map and stored only when complete, so a record that
        // throws halfway leaves the cache empty rather than partly filled.
        FootballTeam::RosterMap rosters;
        for (const auto& [city, records] : document.items())
            for (const auto& record : records) {
                auto player = std::make_shared<FootballPlayer>();
                from_json(record, *player);
                rosters[city].push_back(std::move(player));
            }
        existingPlayers_ = std::move(rosters);
    }
    return *existingPlayers_;
}

// References obtained from getExistingPlayers dangle after this call. Players that were copied out
// as shared pointers live on, and the next request builds new ones.
void FootballDataContainer::ResetExistingPlayers() {
    std::lock_guard lock(mutex_);
    existingPlayers_.reset();
}

IFootballOnFieldPersonaEngine& FootballDataContainer::GetOnFieldPersonaEngine() {
    std::lock_guard lock(mutex_);
    if (!fieldPersonaEngine_) {
        fieldPersonaEngine_ = std::make_unique<FootballFieldPersonaEngine>();
        fieldPersonaEngine_->Init();
    }
    return *fieldPersonaEngine_;
}

} // namespace xb
