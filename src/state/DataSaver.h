#pragma once
// The save adapter: turns a key and a scope into a folder of the store, keeps
// the current save slot, runs every write of a key in order through one queue
// (a failed write is tried once more), and offers the slot-wide operations:
// backup, restores and purges.

#include "state/IDataSaver.h"
#include "state/KeyedWriteQueue.h"
#include "state/WorkerPool.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace xb {

class DataSaver : public IDataSaver {
public:
    static constexpr std::string_view BACKUP_SUFFIX = "_bck";

    // `persistentDataFolder` is the host's data folder; asynchronous saves run on `pool`.
    DataSaver(std::filesystem::path persistentDataFolder, std::shared_ptr<WorkerPool> pool);

    void Init() override;
    void Delete(const std::string& key, bool useGameId = true) override;
    void DeleteAll() override;
    void SetCurrentGameId(const std::string& gameId) override;
    std::string GetCurrentGameId() const override;
    // Waits for the pending saves first. Without a current slot, logs and changes nothing.
    void CopySaveFolder() override;
    // The backup folder is used up. Without one, logs and changes nothing.
    void RestoreSaveFolder() override;
    // Also makes `gameId` the current slot.
    void DeleteSaveFolder(const std::string& gameId) override;
    // Every file of the slot folder whose name begins "PREFS_GAMEDAY"; errors reach the caller.
    void DeleteAllGameDays() override;

    // "Save", or "Save_" + the current slot id; throws std::logic_error for the
    // slot while no slot is current.
    std::string GetFolderName(bool useGameId) const;
    // Every file of the slot folder whose name begins "quillo_"; errors are logged.
    void DeleteAllQuilloArticles();
    // Puts the season's version before its last replacing save back; without one, does nothing.
    void TrySoftRestoreSeason();
    // Returns once every save asked for so far has been written.
    void WaitForPendingSaves();

protected:
    void WriteRecord(const std::string& key, std::optional<std::string> recordFile, bool useGameId) override;
    std::shared_future<void> WriteRecordAsync(const std::string& key, std::optional<std::string> recordFile,
                                              bool useGameId) override;
    StoredPayload ReadRecord(const std::string& key, bool useGameId) override;

private:
    // The folder a write of `key` goes to; none for a deletion while no slot is
    // current, since nothing can be stored there.
    std::optional<std::string> WriteFolder(const std::string& key, bool useGameId, bool deleting) const;
    // The current slot's folder, or none.
    std::optional<std::string> SlotFolder() const;

    std::filesystem::path persistentDataFolder_;
    KeyedWriteQueue writes_;
    mutable std::mutex idMutex_;
    std::string currentGameId;
};

} // namespace xb
