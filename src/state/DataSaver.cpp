/*
 * Turns a key and a scope into a store folder, then hands the write, deletion or read to a queue
 * under a name made of both, so that work on one record keeps its order. Synchronous and
 * asynchronous writes share the same folder check and the same job builder and differ only in how
 * the job is queued. Operations on a whole folder have no single queue name, so they wait for the
 * pending saves and then call SaveManager directly. The current slot id, guarded by its own mutex,
 * decides which slot folder is meant.
 */
#include "state/DataSaver.h"

#include "model/Logger.h"
#include "state/SaveManager.h"
#include "state/StorageKey.h"

#include <stdexcept>

namespace xb {
namespace {

constexpr const char* PREFS_SEASON = "PREFS_SEASON";

// The folder is part of the name, so one key in "Save" and in "Save_7" counts as two records.
std::string QueueKey(const std::string& folder, const std::string& key) {
    return folder + "/" + key;
}

// The job holds copies of the key and folder, because it may run on a pool thread after the caller
// has returned.
std::function<void()> WriteJob(const std::string& key, const std::string& folder,
                               std::optional<std::string> recordFile) {
    if (!recordFile) return [key, folder] { SaveManager::Delete(key, folder); };
    // std::function requires a copyable callable, so the bytes are shared: copying the job does
    // not copy the record.
    auto bytes = std::make_shared<const std::string>(std::move(*recordFile));
    return [key, folder, bytes] {
        try {
            SaveManager::Save(*bytes, key, folder);
        } catch (const std::exception& e) {
            Logger::LogException(e);
            // This second attempt is outside the try, so its exception leaves the job. A deletion
            // gets no second attempt.
            SaveManager::Save(*bytes, key, folder);
        }
    };
}

} // namespace

DataSaver::DataSaver(std::filesystem::path persistentDataFolder, std::shared_ptr<WorkerPool> pool)
    : persistentDataFolder_(std::move(persistentDataFolder)), writes_(std::move(pool)) {}

void DataSaver::Init() {
    SaveManager::Init(persistentDataFolder_);
}

std::string DataSaver::GetFolderName(bool useGameId) const {
    if (!useGameId) return std::string(SaveManager::DEFAULT_FOLDER_NAME);
    // Read once, so the check and the name use the same id even if another thread switches the
    // slot in between.
    const std::string gameId = GetCurrentGameId();
    if (gameId.empty()) throw std::logic_error("No save slot is current");
    return std::string(SaveManager::DEFAULT_FOLDER_NAME) + "_" + gameId;
}

std::optional<std::string> DataSaver::SlotFolder() const {
    if (GetCurrentGameId().empty()) return std::nullopt;
    return GetFolderName(true);
}

std::optional<std::string> DataSaver::WriteFolder(const std::string& key, bool useGameId,
                                                  bool deleting) const {
    StorageKey::Validate(key);
    if (!useGameId) return GetFolderName(false);
    auto folder = SlotFolder();
    // A save with nowhere to go must not be lost silently, so it throws; a deletion returns no
    // folder and the callers treat it as done.
    if (!folder && !deleting) throw std::logic_error("Cannot save " + key + ": no save slot is current");
    return folder;
}

void DataSaver::WriteRecord(const std::string& key, std::optional<std::string> recordFile, bool useGameId) {
    const auto folder = WriteFolder(key, useGameId, !recordFile);
    if (!folder) return;
    writes_.Run(QueueKey(*folder, key), WriteJob(key, *folder, std::move(recordFile)));
}

std::shared_future<void> DataSaver::WriteRecordAsync(const std::string& key,
                                                     std::optional<std::string> recordFile, bool useGameId) {
    const auto folder = WriteFolder(key, useGameId, !recordFile);
    if (!folder) {
        // The caller still gets a valid future, already fulfilled, so waiting on it returns at
        // once.
        std::promise<void> nothingToDelete;
        nothingToDelete.set_value();
        return nothingToDelete.get_future().share();
    }
    return writes_.Post(QueueKey(*folder, key), WriteJob(key, *folder, std::move(recordFile)));
}

StoredPayload DataSaver::ReadRecord(const std::string& key, bool useGameId) {
    StorageKey::Validate(key);
    const auto folder = useGameId ? SlotFolder() : GetFolderName(false);
    if (!folder) return {};
    StoredPayload result;
    // Queued under the same name as the record's writes, so a load does not overtake a save asked
    // for earlier. The references are valid only because Run finishes the job before it returns.
    writes_.Run(QueueKey(*folder, key), [&] { result = SaveManager::Load(key, *folder); });
    return result;
}

void DataSaver::Delete(const std::string& key, bool useGameId) {
    WriteRecord(key, std::nullopt, useGameId);
}

void DataSaver::DeleteAll() {
    // A save still in the queue could otherwise land after the purge and bring its record back.
    WaitForPendingSaves();
    SaveManager::DeleteAll(GetFolderName(false));
}

void DataSaver::SetCurrentGameId(const std::string& gameId) {
    // An empty id skips the check because it means that no slot is current. A refused id throws
    // before the assignment, so the old slot stays.
    if (!gameId.empty()) StorageKey::ValidateId(gameId);
    std::lock_guard lock(idMutex_);
    currentGameId = gameId;
}

std::string DataSaver::GetCurrentGameId() const {
    std::lock_guard lock(idMutex_);
    return currentGameId;
}

void DataSaver::CopySaveFolder() {
    const auto folder = SlotFolder();
    if (!folder) {
        Logger::LogWarning("Cannot back up: no save slot is current");
        return;
    }
    WaitForPendingSaves();
    SaveManager::CopyFolder(*folder, *folder + std::string(BACKUP_SUFFIX), true);
}

void DataSaver::RestoreSaveFolder() {
    const auto folder = SlotFolder();
    if (!folder) {
        Logger::LogError("Cannot restore a backup: no save slot is current");
        return;
    }
    WaitForPendingSaves();
    // The source comes first: "Save_7_bck" goes back to "Save_7".
    SaveManager::RestoreFolder(*folder + std::string(BACKUP_SUFFIX), *folder);
}

void DataSaver::DeleteSaveFolder(const std::string& gameId) {
    StorageKey::ValidateId(gameId);
    // Must come before GetFolderName, which builds the name from the current id.
    SetCurrentGameId(gameId);
    const std::string folder = GetFolderName(true);
    WaitForPendingSaves();
    SaveManager::DeleteFolder(folder);
    SaveManager::DeleteFolder(folder + std::string(BACKUP_SUFFIX));
}

void DataSaver::DeleteAllGameDays() {
    const auto folder = SlotFolder();
    if (!folder) return;
    WaitForPendingSaves();
    SaveManager::DeleteAllStartingWith(*folder, StorageKey::GAME_DAY_PREFIX);
}

void DataSaver::DeleteAllQuilloArticles() {
    try {
        const auto folder = SlotFolder();
        if (!folder) return;
        WaitForPendingSaves();
        SaveManager::DeleteAllStartingWith(*folder, StorageKey::ARTICLE_PREFIX);
        Logger::Log("Quillo cleared in save" + SaveManager::DetermineSavePath(*folder));
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

void DataSaver::TrySoftRestoreSeason() {
    const auto folder = SlotFolder();
    if (!folder) return;
    WaitForPendingSaves();
    if (SaveManager::RestorePreviousVersion(PREFS_SEASON, *folder))
        Logger::LogWarning("Soft restore complete");
}

void DataSaver::WaitForPendingSaves() {
    writes_.WaitIdle();
}

} // namespace xb
