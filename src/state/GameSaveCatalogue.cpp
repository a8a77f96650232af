/*
 * Keeps the list of save slots by reading it whole, changing it in memory and writing it back,
 * with savesMutex held from the read to the write call. A new career goes through AddNewSave,
 * which picks an id and makes it current, and later through ListSave, which lists it and marks it
 * as the last slot. UpdateGameSaveMetadata then refreshes its summary, and DeleteGameSave removes
 * the slot and chooses the next one to open. Lists that are shown, or used to choose a slot, first
 * take the summaries kept in the slots, because their own entries may be older.
 */
#include "state/GameSaveCatalogue.h"

#include "model/Logger.h"
#include "model/PlayerProfile.h"
#include "model/Season.h"
#include "model/SportsTeam.h"
#include "model/StorageIdSource.h"
#include "model/TimeUtils.h"
#include "state/DataContainer.h"
#include "store/IDataSaver.h"
#include "store/SettledTasks.h"
#include "store/StorageKey.h"

#include <algorithm>
#include <stdexcept>

namespace xb {
namespace {

using GameSaves = std::vector<GameSaveMetadata>;

// The slot a player would most likely want to go on with: the one played last,
// the earlier of equals.
std::optional<std::string> MostRecentlyPlayed(const GameSaves& saves) {
    // Null only for an empty list: the first entry is taken whatever its date, and a later one
    // must be strictly newer to replace it.
    const GameSaveMetadata* best = nullptr;
    for (const auto& save : saves)
        if (!best || save.LastModificationDate > best->LastModificationDate) best = &save;
    if (!best) return std::nullopt;
    return best->GameId;
}

bool IsListedSave(const GameSaves& saves, const std::string& gameId) {
    return std::any_of(saves.begin(), saves.end(),
                       [&](const GameSaveMetadata& entry) { return entry.GameId == gameId; });
}

} // namespace

std::optional<std::vector<GameSaveMetadata>> GameSaveCatalogue::GetListGameSaves() {
    std::lock_guard lock(savesMutex);
    // The false argument goes with the records shared by all slots, the list and the last slot; a
    // slot's summary is saved without it.
    auto saves = saver.Load<GameSaves>(DataContainer::PREFS_GAME_SAVES, false);
    if (!saves) return std::nullopt;
    TakeSlotSummaries(*saves);
    return std::move(*saves);
}

void GameSaveCatalogue::TakeSlotSummaries(GameSaves& saves) {
    for (auto& entry : saves)
        // A damaged entry's id names no folder to read.
        if (StorageKey::IsId(entry.GameId)) TakeSlotSummary(entry);
}

void GameSaveCatalogue::TakeSlotSummary(GameSaveMetadata& entry) {
    const auto summary = saver.TryLoadOfSlot<GameSaveMetadata>(PREFS_SLOT_SUMMARY, entry.GameId);
    // The summary replaces the entry only if it carries the same id. Otherwise a folder holding
    // another slot's summary would make the list name that slot twice and lose this one.
    if (summary.record && summary.record->GameId == entry.GameId) entry = *summary.record;
}

std::string GameSaveCatalogue::AddNewSave() {
    std::string gameId;
    {
        std::lock_guard lock(savesMutex);
        const auto saves = ReadSaves();
        const auto taken = [&](const std::string& id) {
            // The current id is checked as well, because a slot that has been opened but not yet
            // listed appears nowhere in the list.
            return id == saver.GetCurrentGameId() || IsListedSave(*saves, id);
        };
        do {
            gameId = StorageIdSource::NextGuid();
        } while (taken(gameId));
    }
    saver.SetCurrentGameId(gameId);
    return gameId;
}

// Calling it again for a listed slot adds no second entry and only makes that slot current and
// last again. When the list cannot be read, the exception leaves before either of those changes.
void GameSaveCatalogue::ListSave(const std::string& gameId) {
    {
        std::lock_guard lock(savesMutex);
        const auto saves = ReadSaves();
        if (!IsListedSave(*saves, gameId)) {
            saves->emplace_back(gameId);
            saver.Save(DataContainer::PREFS_GAME_SAVES, saves, false);
        }
    }
    SetGameSaveId(gameId);
}

// A missing list and an unreadable one are kept apart. The first gives a new empty list, so
// callers need no null check; the second throws, because ListSave would otherwise write a list of
// one slot over the stored one.
std::shared_ptr<GameSaves> GameSaveCatalogue::ReadSaves() {
    LoadResult<GameSaves> stored = saver.TryLoad<GameSaves>(DataContainer::PREFS_GAME_SAVES, false);
    if (stored.status == LoadStatus::Unreadable)
        throw std::runtime_error("The list of save slots cannot be read: " + stored.error);
    if (!stored.record) return std::make_shared<GameSaves>();
    TakeSlotSummaries(*stored.record);
    return stored.record;
}

void GameSaveCatalogue::SetGameSaveId(const std::string& gameId) {
    saver.SetCurrentGameId(gameId);
    saver.Save(DataContainer::PREFS_LAST_GAME_SAVE, std::make_shared<std::string>(gameId), false);
}

// Takes no lock, which lets DeleteGameSave call it while holding savesMutex; a std::mutex must not
// be locked twice by the same thread.
std::optional<std::string> GameSaveCatalogue::GetLastGameSaveId() {
    const auto gameId = saver.Load<std::string>(DataContainer::PREFS_LAST_GAME_SAVE, false);
    if (!gameId) return std::nullopt;
    // A damaged or foreign record must not keep the game from starting.
    if (!StorageKey::IsId(*gameId)) {
        Logger::LogError("Ignored a last save slot that is no slot id");
        return std::nullopt;
    }
    return *gameId;
}

void GameSaveCatalogue::UpdateGameSaveMetadata(const std::string& gameSaveId, const Season& season,
                                               const SportsTeam& team, const PlayerProfile* player) {
    std::lock_guard lock(savesMutex);
    const auto saves = saver.Load<GameSaves>(DataContainer::PREFS_GAME_SAVES, false);
    if (!saves) return;
    const auto save = std::find_if(saves->begin(), saves->end(),
                                   [&](const GameSaveMetadata& entry) { return entry.GameId == gameSaveId; });
    if (save == saves->end()) return;
    const bool isCurrentSlot = gameSaveId == saver.GetCurrentGameId();
    // The slot's own summary is the newer base for fields that may not be set below: without a
    // profile, SeasonsCount keeps the value found here.
    if (isCurrentSlot) TakeSlotSummary(*save);

    // The configuration may be null. The flags read from it then become false, the scenario empty
    // and the game mode None, instead of keeping their earlier values.
    const auto& config = season.SeasonConfig;
    save->TeamLogo = team.Logo;
    save->TeamName = team.teamCompleteName();
    save->TeamColor = team.Color;
    save->SeasonDay = season.CurrentDay;
    save->IsHardMode = season.IsHardMode();
    save->IsExtremeMode = season.IsExtremeMode();
    save->IsDynamicDifficultyOn = config && config->IsDynamicDifficultyOn;
    save->IsCareerMode = config && config->IsCoachCareerMode;
    save->IsGodMode = config && config->IsGodMode;
    save->IsMyPlayerMode = config && config->IsMyFranchisePlayerMode;
    save->ScenarioId = config ? config->ScenarioId : std::string();
    // DeleteGameSave compares this time across slots to choose which career opens next.
    save->LastModificationDate = TimeUtils::GetCurrentTimestamp();
    save->GameMode = config ? config->SpecialSelectedGameMode : SeasonConfig::SpecialGameMode::None;
    if (player) save->SeasonsCount = player->SeasonsCount;
    // Every save of a day refreshes the summary: in the slot it joins the day's
    // commit, and the list, whose entry may go stale, takes it when read.
    // Later loads see it either way.
    if (isCurrentSlot)
        saver.SaveAsync(PREFS_SLOT_SUMMARY, std::make_shared<GameSaveMetadata>(*save));
    else
        saver.SaveAsync(DataContainer::PREFS_GAME_SAVES, saves, false);
}

std::shared_future<void> GameSaveCatalogue::DeleteGameSave(const GameSaveMetadata& gameSave) {
    std::lock_guard lock(savesMutex);
    // An unreadable list ends the deletion here, before any file or record is touched, and the
    // error reaches the caller through the future rather than as a throw.
    LoadResult<GameSaves> stored = saver.TryLoad<GameSaves>(DataContainer::PREFS_GAME_SAVES, false);
    if (stored.status == LoadStatus::Unreadable)
        return FailedTask(std::make_exception_ptr(
            std::runtime_error("The list of save slots cannot be read: " + stored.error)));
    const auto saves = stored.record ? stored.record : std::make_shared<GameSaves>();
    // Needed before the choice of the next slot below. If A is listed with time 100 but its
    // summary says 300, and B has 200, the stale list would pick B although A was played last.
    TakeSlotSummaries(*saves);
    std::erase_if(*saves, [&](const GameSaveMetadata& entry) { return entry.GameId == gameSave.GameId; });

    // Otherwise the next launch would reopen the career just deleted.
    if (GetLastGameSaveId() == gameSave.GameId) {
        const auto next = MostRecentlyPlayed(*saves);
        saver.Save(DataContainer::PREFS_LAST_GAME_SAVE, next ? std::make_shared<std::string>(*next) : nullptr,
                   false);
    }
    // A deleted career leaves nothing behind, not even its backup. Deleting a
    // folder makes that slot current, so the current slot is put back after.
    const std::string current = saver.GetCurrentGameId();
    saver.DeleteSaveFolder(gameSave.GameId);
    saver.SetCurrentGameId(current == gameSave.GameId ? std::string() : current);
    // With no stored list there is nothing to rewrite, so the task is already finished; the folder
    // and the last slot have been dealt with above.
    if (!stored.record) return DoneTask();
    return saver.SaveAsync(DataContainer::PREFS_GAME_SAVES, saves, false);
}

} // namespace xb
