#pragma once
// The save adapter: turns a key and a scope into a folder of the store, keeps
// the current save slot, runs every write of a key in order through one queue
// (a failed write is tried once more), holds a slot's writes back for one
// all-or-nothing commit, and offers the slot-wide operations: backup, restores
// and purges.

#include "store/IDataSaver.h"
#include "store/KeyedWriteQueue.h"
#include "store/SaveManager.h"
#include "store/WorkerPool.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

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
    // Every file of the slot folder whose name begins "PREFS_GAMEDAY", the
    // records removed in one commit; errors reach the caller.
    void DeleteAllGameDays() override;

    SlotHealth CheckSlot(const std::string& gameId) override;

    void BeginSlotChanges() override;
    void CommitSlotChanges() override;
    std::shared_future<void> CommitSlotChangesAsync() override;
    void AbandonSlotChanges() override;
    void WhenStored(std::function<void()> stored) override;

    // "Save", or "Save_" + the current slot id; throws std::logic_error for the
    // slot while no slot is current.
    std::string GetFolderName(bool useGameId) const;
    // Every file of the slot folder whose name begins "quillo_"; errors are logged.
    void DeleteAllQuilloArticles();
    // Puts the season's version before its last replacing save back; without one, does nothing.
    void TrySoftRestoreSeason();
    // Returns once every write asked for so far has run, with the tidying of
    // the journal they asked for; the records stay where the writes left them.
    void WaitForWrites();
    // Returns once every save asked for so far has been written, each record
    // durable under its own name with no journal left to replay.
    void WaitForPendingSaves();

protected:
    void WriteRecord(const std::string& key, std::optional<std::string> recordFile, bool useGameId) override;
    std::shared_future<void> WriteRecordAsync(const std::string& key, std::optional<std::string> recordFile,
                                              bool useGameId) override;
    StoredPayload ReadRecord(const std::string& key, bool useGameId) override;
    StoredPayload ReadSlotRecord(const std::string& key, const std::string& gameId) override;

private:
    struct HeldChanges {
        int depth = 0;
        bool abandoned = false;
        std::string folder;
        // The last write of each key; none deletes it.
        std::map<std::string, SaveManager::RecordChange> records;
        // What runs once the commit has stored them.
        std::vector<std::function<void()>> whenStored;
    };

    // Holds the write back when it belongs to the open slot changes; true then.
    // Only the last write of a key is written, all of them side by side at the
    // commit, where waiting on the disk costs the least.
    bool Hold(const std::string& folder, const std::string& key, std::optional<std::string>& recordFile);
    // The held write of `key`, if any.
    std::optional<StoredPayload> ReadHeld(const std::string& folder, const std::string& key);
    // Deletes every record of the slot whose key begins with `prefix`, or holds
    // the deletions back while slot changes are open.
    void DeleteAllStartingWith(const std::string& folder, std::string_view prefix);
    struct SealedCommit {
        std::string queueKey;
        std::function<void()> job;
    };
    // Ends the outermost slot changes: none when an inner one remains or nothing
    // is held. What waits for them to be stored moves to `whenStored`, or is
    // dropped without it.
    std::optional<SealedCommit> SealSlotChanges(std::vector<std::function<void()>>* whenStored);
    // `write`, then, when it left the folder's journal long, its tidying posted
    // to run beside the next writes.
    std::function<void()> ThenTidy(const std::string& folder, std::function<void()> write);
    // Returns once the commits asked for so far in `folder` have run.
    void WaitForCommits(const std::string& folder);
    void RefuseWhileHeld(const std::string& folder, const std::string& what);

    // The folder a write of `key` goes to; none for a deletion while no slot is
    // current, since nothing can be stored there.
    std::optional<std::string> WriteFolder(const std::string& key, bool useGameId, bool deleting) const;
    // The current slot's folder, or none.
    std::optional<std::string> SlotFolder() const;
    // The record of `key` in `folder`, held or stored.
    StoredPayload ReadFromFolder(const std::string& folder, const std::string& key);

    std::filesystem::path persistentDataFolder_;
    KeyedWriteQueue writes_;
    mutable std::mutex idMutex_;
    std::string currentGameId;
    std::mutex heldMutex_;
    HeldChanges held_;
    std::atomic<int> commitsInFlight_{0};
};

} // namespace xb
