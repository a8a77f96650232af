/*
 * Maps a key and a scope to a store folder and runs each write or stored read as a job on a queue
 * named after the folder and the key. While slot changes are open, writes to that slot are parked
 * in `held_`, and reads look there before they go to the disk. Sealing the outermost changes turns
 * the parked records into one job on the folder's commit queue, and `commitsInFlight_` tells later
 * reads and writes to wait behind it. Backup, restores and slot deletion drain the queues first
 * and refuse to run while changes of their slot are held.
 */
#include "store/DataSaver.h"

#include "model/Logger.h"
#include "store/RecordFile.h"
#include "store/SaveManager.h"
#include "store/SettledTasks.h"
#include "store/StorageKey.h"

#include <stdexcept>
#include <utility>

namespace xb {
namespace {

constexpr const char* PREFS_SEASON = "PREFS_SEASON";

std::string SlotFolderOf(const std::string& gameId) {
    return std::string(SaveManager::DEFAULT_FOLDER_NAME) + "_" + gameId;
}

// The folder is part of the name, so one key in two slots has two queues: "PREFS_SEASON" in
// "Save_7" runs on "Save_7/PREFS_SEASON".
std::string QueueKey(const std::string& folder, const std::string& key) {
    return folder + "/" + key;
}

// Commits of a folder run one after another on a queue of their own; no key
// can be named like it.
std::string CommitQueueKey(const std::string& folder) {
    return folder + "/#commit";
}

// The journal's tidying runs beside the folder's commits, not in their queue.
std::string TidyQueueKey(const std::string& folder) {
    return folder + "/#tidy";
}

// The second run stands outside the try, so its exception goes to whoever runs the job. The job
// must bear being run twice, since the first run may have stopped at any point.
template <class Job> void TryTwice(const Job& job) {
    try {
        job();
    } catch (const std::exception& e) {
        Logger::LogException(e);
        job();
    }
}

// A commit that failed before it was made is tried once more; one that was
// made is left to recovery to finish, and never made again.
void CommitTryingTwice(const std::string& folder, const std::vector<SaveManager::RecordChange>& changes) {
    try {
        SaveManager::Commit(folder, changes);
    } catch (const SlotCommit::NotCarriedOut&) {
        // Handlers are tried in order, so standing first keeps this exception away from the second
        // attempt below.
        throw;
    } catch (const std::exception& e) {
        Logger::LogException(e);
        SaveManager::Commit(folder, changes);
    }
}

// A missing `recordFile` stands for a deletion; otherwise the write becomes a commit of one
// record. The bytes move into a shared string because a std::function must be copyable, and a copy
// of the job then shares the bytes instead of duplicating them.
std::function<void()> WriteJob(const std::string& key, const std::string& folder,
                               std::optional<std::string> recordFile) {
    if (!recordFile) return [key, folder] { SaveManager::Delete(key, folder); };
    const std::vector<SaveManager::RecordChange> write{
        {key, std::make_shared<const std::string>(std::move(*recordFile))}};
    return [folder, write] { TryTwice([&] { SaveManager::Commit(folder, write); }); };
}

} // namespace

// Only stores its arguments; the store learns of the data folder in Init.
DataSaver::DataSaver(std::filesystem::path persistentDataFolder, std::shared_ptr<WorkerPool> pool)
    : persistentDataFolder_(std::move(persistentDataFolder)), writes_(std::move(pool)) {}

void DataSaver::Init() {
    SaveManager::Init(persistentDataFolder_);
}

std::string DataSaver::GetFolderName(bool useGameId) const {
    if (!useGameId) return std::string(SaveManager::DEFAULT_FOLDER_NAME);
    const std::string gameId = GetCurrentGameId();
    if (gameId.empty()) throw std::logic_error("No save slot is current");
    return SlotFolderOf(gameId);
}

// The form for callers that can carry on without a slot, where GetFolderName(true) would throw.
std::optional<std::string> DataSaver::SlotFolder() const {
    if (GetCurrentGameId().empty()) return std::nullopt;
    return GetFolderName(true);
}

// The key is checked before the slot, so a malformed one is refused even for a deletion that would
// have nothing to do. Callers take an empty result as finished, while a save without a slot
// throws, because its data would otherwise vanish unnoticed.
std::optional<std::string> DataSaver::WriteFolder(const std::string& key, bool useGameId,
                                                  bool deleting) const {
    StorageKey::Validate(key);
    if (!useGameId) return GetFolderName(false);
    auto folder = SlotFolder();
    if (!folder && !deleting) throw std::logic_error("Cannot save " + key + ": no save slot is current");
    return folder;
}

// Hold empties `recordFile` only when it returns true, so on false the bytes are still there for
// WriteJob to take.
void DataSaver::WriteRecord(const std::string& key, std::optional<std::string> recordFile, bool useGameId) {
    const auto folder = WriteFolder(key, useGameId, !recordFile);
    if (!folder || Hold(*folder, key, recordFile)) return;
    // A commit in flight may carry an older value of this key. Without the wait the new value
    // could be written first and then be replaced by the older one.
    WaitForCommits(*folder);
    writes_.Run(QueueKey(*folder, key), ThenTidy(*folder, WriteJob(key, *folder, std::move(recordFile))));
}

// Only the write itself is asynchronous: the call still blocks while a commit of the folder is in
// flight. For a held write the returned future is ready at once although nothing is on disk yet;
// WhenStored is the way to learn of that.
std::shared_future<void> DataSaver::WriteRecordAsync(const std::string& key,
                                                     std::optional<std::string> recordFile, bool useGameId) {
    const auto folder = WriteFolder(key, useGameId, !recordFile);
    if (!folder || Hold(*folder, key, recordFile)) return DoneTask();
    WaitForCommits(*folder);
    return writes_.Post(QueueKey(*folder, key), ThenTidy(*folder, WriteJob(key, *folder, std::move(recordFile))));
}

std::function<void()> DataSaver::ThenTidy(const std::string& folder, std::function<void()> write) {
    return [this, folder, write = std::move(write)] {
        // If the write throws, the journal is not looked at and no tidying is posted.
        write();
        // Asked again by the writes made while it waits or runs; once the
        // journal is short, those find nothing to do.
        if (!SaveManager::IsJournalLong(folder)) return;
        writes_.Post(TidyQueueKey(folder), [folder] {
            try {
                SaveManager::TidyJournal(folder);
            } catch (const std::exception& e) {
                // The journal is left whole as it was; a later commit rewrites it.
                Logger::LogException(e);
            }
        });
    };
}

StoredPayload DataSaver::ReadRecord(const std::string& key, bool useGameId) {
    StorageKey::Validate(key);
    const auto folder = useGameId ? SlotFolder() : GetFolderName(false);
    // With no current slot the caller gets the same empty payload as for a key whose deletion is
    // held.
    if (!folder) return {};
    return ReadFromFolder(*folder, key);
}

// Reads any slot without making it current. The id becomes part of a folder name, hence its check.
StoredPayload DataSaver::ReadSlotRecord(const std::string& key, const std::string& gameId) {
    StorageKey::Validate(key);
    StorageKey::ValidateId(gameId);
    return ReadFromFolder(SlotFolderOf(gameId), key);
}

// The order matters: a held write is the newest value, then come commits in flight, then the
// writes queued for the key. Reading through the key's own queue puts the load behind those
// writes, and Run returns after the job, so the job may fill the local `result` by reference.
StoredPayload DataSaver::ReadFromFolder(const std::string& folder, const std::string& key) {
    if (auto held = ReadHeld(folder, key)) return std::move(*held);
    WaitForCommits(folder);
    StoredPayload result;
    writes_.Run(QueueKey(folder, key), [&] { result = SaveManager::Load(key, folder); });
    return result;
}

void DataSaver::Delete(const std::string& key, bool useGameId) {
    WriteRecord(key, std::nullopt, useGameId);
}

void DataSaver::DeleteAll() {
    // The store settles the folder it clears; the others' journals stay as they are.
    WaitForWrites();
    SaveManager::DeleteAll(GetFolderName(false));
}

// An empty id means that no slot is current and skips the check. The change is refused while
// changes are held, even to the same id, because they belong to the folder that was current when
// they were opened.
void DataSaver::SetCurrentGameId(const std::string& gameId) {
    if (!gameId.empty()) StorageKey::ValidateId(gameId);
    {
        std::lock_guard held(heldMutex_);
        if (held_.depth > 0) throw std::logic_error("The save slot cannot change while its changes are held");
    }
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
    // Held changes exist only in memory, so a backup taken now would lack them.
    RefuseWhileHeld(*folder, "back up");
    // The copy takes the journal along, so only the queued writes need to land.
    WaitForWrites();
    SaveManager::CopyFolder(*folder, *folder + std::string(BACKUP_SUFFIX), true);
}

void DataSaver::RestoreSaveFolder() {
    const auto folder = SlotFolder();
    if (!folder) {
        Logger::LogError("Cannot restore a backup: no save slot is current");
        return;
    }
    RefuseWhileHeld(*folder, "restore");
    // A queued write that ran after the restore would put a newer record on top of the restored
    // ones.
    WaitForWrites();
    SaveManager::RestoreFolder(*folder + std::string(BACKUP_SUFFIX), *folder);
}

void DataSaver::DeleteSaveFolder(const std::string& gameId) {
    StorageKey::ValidateId(gameId);
    // From here on the deleted slot is the current one, and it stays so after the call. Open slot
    // changes make this line throw before anything is deleted.
    SetCurrentGameId(gameId);
    const std::string folder = GetFolderName(true);
    RefuseWhileHeld(folder, "delete");
    WaitForWrites();
    SaveManager::DeleteFolder(folder);
    SaveManager::DeleteFolder(folder + std::string(BACKUP_SUFFIX));
}

SlotHealth DataSaver::CheckSlot(const std::string& gameId) {
    StorageKey::ValidateId(gameId);
    const std::string folder = SlotFolderOf(gameId);
    // The refusal first: it reads the journal, which finds any damage.
    auto refusal = SaveManager::RefusalOf(folder);
    return {std::move(refusal), SaveManager::TakeDamageNotice(folder)};
}

void DataSaver::DeleteAllGameDays() {
    const auto folder = SlotFolder();
    if (!folder) return;
    DeleteAllStartingWith(*folder, StorageKey::GAME_DAY_PREFIX);
}

void DataSaver::DeleteAllQuilloArticles() {
    try {
        const auto folder = SlotFolder();
        if (!folder) return;
        DeleteAllStartingWith(*folder, StorageKey::ARTICLE_PREFIX);
        Logger::Log("Quillo cleared in save" + SaveManager::DetermineSavePath(*folder));
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

void DataSaver::TrySoftRestoreSeason() {
    const auto folder = SlotFolder();
    if (!folder) return;
    // A season held now would replace the restored one at the commit.
    RefuseWhileHeld(*folder, "restore the season of");
    WaitForWrites();
    if (SaveManager::RestorePreviousVersion(PREFS_SEASON, *folder))
        Logger::LogWarning("Soft restore complete");
}

void DataSaver::WaitForWrites() {
    writes_.WaitIdle();
}

// The queues are drained first because a write still waiting there could add to a journal after it
// was settled.
void DataSaver::WaitForPendingSaves() {
    WaitForWrites();
    SaveManager::SettleJournals();
}

void DataSaver::DeleteAllStartingWith(const std::string& folder, std::string_view prefix) {
    // What is still queued may add records of the prefix.
    writes_.WaitIdle();
    // Kept through the direct deletion as well, so BeginSlotChanges cannot open changes in the
    // middle of it.
    std::lock_guard lock(heldMutex_);
    if (held_.depth == 0 || held_.folder != folder) {
        SaveManager::DeleteAllStartingWith(folder, prefix);
        return;
    }
    // Two passes are needed. This one turns held writes of the prefix into deletions, including
    // keys that were never stored; the next adds a deletion for each stored record, whether or not
    // its key was held.
    for (auto& [key, record] : held_.records)
        if (key.starts_with(prefix)) record.recordFile.reset();
    for (auto& key : SaveManager::ListRecords(folder, prefix)) {
        auto& record = held_.records[key];
        record.fileName = key;
        record.recordFile.reset();
    }
}

// A later write replaces the earlier one of its key, and a null `recordFile` marks a deletion.
// Writes to a folder other than the open slot's, such as the shared "Save", return false and go to
// the disk at once.
bool DataSaver::Hold(const std::string& folder, const std::string& key, std::optional<std::string>& recordFile) {
    std::lock_guard lock(heldMutex_);
    if (held_.depth == 0 || held_.folder != folder) return false;
    auto& record = held_.records[key];
    record.fileName = key;
    record.recordFile = recordFile ? std::make_shared<const std::string>(std::move(*recordFile)) : nullptr;
    return true;
}

// Three answers: no value means nothing is held and the disk decides, an empty payload means a
// deletion is held, and Ok carries the held bytes without their header. The bytes are copied,
// since the commit still needs the record.
std::optional<StoredPayload> DataSaver::ReadHeld(const std::string& folder, const std::string& key) {
    std::lock_guard lock(heldMutex_);
    if (held_.depth == 0 || held_.folder != folder) return std::nullopt;
    const auto found = held_.records.find(key);
    if (found == held_.records.end()) return std::nullopt;
    if (!found->second.recordFile) return StoredPayload{};
    // Sealed by this process's own encode: its digest needs no second pass.
    return StoredPayload{LoadStatus::Ok, found->second.recordFile->substr(RecordFile::HEADER_SIZE), {}};
}

void DataSaver::RefuseWhileHeld(const std::string& folder, const std::string& what) {
    std::lock_guard lock(heldMutex_);
    if (held_.depth > 0 && held_.folder == folder)
        throw std::logic_error("Cannot " + what + " the slot while its changes are held");
}

// An empty job on the commit queue returns only after the commits queued before it. The count
// covers all folders, so a commit elsewhere costs just that empty job. Call this before queueing a
// job, not from inside one: a commit waits on the queues of its keys, and a key's job waiting on
// the commit would block both for good.
void DataSaver::WaitForCommits(const std::string& folder) {
    if (commitsInFlight_.load() > 0) writes_.Run(CommitQueueKey(folder), [] {});
}

// Calls nest, and each needs its own commit or abandon. After two begins the depth is 2; the first
// commit only lowers it to 1, and the second stores everything.
void DataSaver::BeginSlotChanges() {
    const auto folder = SlotFolder();
    if (!folder) throw std::logic_error("Cannot hold the slot's changes: no save slot is current");
    std::lock_guard lock(heldMutex_);
    if (held_.depth == 0) {
        held_ = HeldChanges{1, false, *folder, {}, {}};
        return;
    }
    if (held_.folder != *folder) throw std::logic_error("Slot changes of another slot are open");
    ++held_.depth;
}

std::optional<DataSaver::SealedCommit> DataSaver::SealSlotChanges(std::vector<std::function<void()>>* whenStored) {
    std::lock_guard lock(heldMutex_);
    if (held_.depth == 0) throw std::logic_error("No slot changes are open");
    if (--held_.depth > 0) return std::nullopt;
    HeldChanges sealed = std::move(held_);
    // Reset before the throw below, so that after a refused commit the next BeginSlotChanges
    // starts with nothing held.
    held_ = {};
    std::vector<SaveManager::RecordChange> changes;
    changes.reserve(sealed.records.size());
    for (auto& [key, record] : sealed.records)
        changes.push_back(std::move(record));
    if (sealed.abandoned) throw std::logic_error("Part of the slot's changes was abandoned; none is stored");
    // Handed over before the check for emptiness, so the callbacks run even when there was no
    // record to write.
    if (whenStored) *whenStored = std::move(sealed.whenStored);
    if (changes.empty()) return std::nullopt;
    // Counted while the lock is held, so no write of the slot asked for after
    // the seal can pass the commit.
    ++commitsInFlight_;
    auto shared = std::make_shared<std::vector<SaveManager::RecordChange>>(std::move(changes));
    const std::string folder = sealed.folder;
    return SealedCommit{CommitQueueKey(folder), ThenTidy(folder, [this, folder, shared] {
                            // Lowers the count from a destructor, so it also falls when the commit
                            // throws; otherwise each later read and write would keep queueing
                            // behind a commit that is long over.
                            struct Landed {
                                std::atomic<int>& count;
                                ~Landed() { --count; }
                            } landed{commitsInFlight_};
                            // Writes asked for before the changes were held reach the disk first.
                            for (const auto& change : *shared)
                                writes_.Run(QueueKey(folder, change.fileName), [] {});
                            CommitTryingTwice(folder, *shared);
                        })};
}

void DataSaver::CommitSlotChanges() {
    std::vector<std::function<void()>> whenStored;
    if (auto commit = SealSlotChanges(&whenStored)) writes_.Run(commit->queueKey, std::move(commit->job));
    // Runs after the commit job and without `heldMutex_`, so a callback may itself save or open
    // new slot changes.
    for (const auto& stored : whenStored)
        stored();
}

std::shared_future<void> DataSaver::CommitSlotChangesAsync() {
    auto commit = SealSlotChanges(nullptr);
    // Also taken when an inner commit leaves outer changes open: the future is ready then, though
    // the records are still held.
    if (!commit) return DoneTask();
    return writes_.Post(commit->queueKey, std::move(commit->job));
}

void DataSaver::WhenStored(std::function<void()> stored) {
    {
        std::lock_guard lock(heldMutex_);
        if (held_.depth > 0) {
            held_.whenStored.push_back(std::move(stored));
            return;
        }
    }
    // Called after the lock is released, because a callback that saves would lock `heldMutex_`
    // again in Hold, and std::mutex must not be locked twice by one thread.
    stored();
}

// Does nothing when no changes are open. An inner abandon only marks the whole: after begin,
// begin, abandon, the outer commit throws and stores nothing. Abandoning the outermost drops the
// records and the waiting callbacks together.
void DataSaver::AbandonSlotChanges() {
    std::lock_guard lock(heldMutex_);
    if (held_.depth == 0) return;
    if (--held_.depth > 0) {
        held_.abandoned = true;
        return;
    }
    held_ = {};
}

} // namespace xb
