#include "state/SaveManager.h"

#include "model/Logger.h"
#include "state/DurableFiles.h"
#include "state/RecordFile.h"
#include "state/SharedFolderSync.h"
#include "state/SlotCommit.h"
#include "state/StorageKey.h"
#include "state/StoredVersions.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <shared_mutex>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace xb {
namespace {

// A folder being replaced is moved to its name + ASIDE_SUFFIX first; a copy is
// built under its name + STAGING_SUFFIX before it is moved in.
constexpr std::string_view ASIDE_SUFFIX = "_old";
constexpr std::string_view STAGING_SUFFIX = "_new";

std::mutex baseMutex;
std::string baseSavePath;

// File operations take it shared; folder-wide operations take it alone.
std::shared_mutex folderLock;

std::mutex pathLocksMutex;
std::map<std::string, std::weak_ptr<std::mutex>> pathLocks;

std::shared_ptr<std::mutex> PathLock(const fs::path& path) {
    std::lock_guard guard(pathLocksMutex);
    if (pathLocks.size() > 256)
        std::erase_if(pathLocks, [](const auto& entry) { return entry.second.expired(); });
    auto& slot = pathLocks[path.string()];
    auto lock = slot.lock();
    if (!lock) {
        lock = std::make_shared<std::mutex>();
        slot = lock;
    }
    return lock;
}

using DurableFiles::SyncFolder;

// Writers of one folder share its syncs.
SharedFolderSync folderSyncs(SyncFolder);

StoredVersions storedVersions;

// The header of a whole record file, or empty for bytes that are not one.
std::string_view RecordHeader(std::string_view recordFile) {
    if (recordFile.size() < RecordFile::HEADER_SIZE || !recordFile.starts_with(RecordFile::MAGIC)) return {};
    return recordFile.substr(0, RecordFile::HEADER_SIZE);
}

fs::path FolderPath(const std::string& folderName) {
    StorageKey::ValidateFolderName(folderName);
    return fs::path(SaveManager::DetermineSavePath(folderName)).parent_path();
}

fs::path RecordPath(const fs::path& folder, const std::string& fileName) {
    StorageKey::Validate(fileName);
    return folder / (fileName + std::string(SaveManager::RECORD_EXTENSION));
}

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    return path.string() + std::string(suffix);
}

// A record file is never changed in place, only replaced by a rename, so a hard
// link is a copy that stays as it is, and costs no data write: a slot of a
// hundred game days is backed up in milliseconds rather than a hundred syncs.
// Storage without links gets synced copies.
void CopyRecordFile(const fs::path& from, const fs::path& to) {
    std::error_code linkError;
    fs::create_hard_link(from, to, linkError);
    if (!linkError) return;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    DurableFiles::SyncFile(to);
}

// Keeps the current file of the season under its backup name.
void KeepPreviousVersion(const fs::path& current, const fs::path& backup) {
    fs::remove(backup);
    CopyRecordFile(current, backup);
}

// A save or commit replacing the season keeps its version before.
void KeepSeasonVersion(const fs::path& target) {
    const fs::path seasonFile =
        fs::path(SaveManager::PREFS_SEASON_PATH).replace_extension(SaveManager::RECORD_EXTENSION);
    if (target.filename() == seasonFile && fs::exists(target))
        KeepPreviousVersion(target, WithSuffix(WithSuffix(target, SaveManager::TEMPORARY_EXTENSION),
                                               SaveManager::BACKUP_EXTENSION));
}

// Finishes or undoes a commit a crash or a failed move left in `folder`.
void RecoverCommit(const fs::path& folder) {
    if (SlotCommit::Recover(folder, KeepSeasonVersion)) storedVersions.ForgetUnder(folder);
}

// Folders whose last commit could not be finished, to finish before the next.
std::mutex foldersToRecoverMutex;
std::set<std::string> foldersToRecover;

void MarkFolderToRecover(const fs::path& folder) {
    std::lock_guard guard(foldersToRecoverMutex);
    foldersToRecover.insert(folder.string());
}

bool TakeFolderToRecover(const fs::path& folder) {
    std::lock_guard guard(foldersToRecoverMutex);
    return foldersToRecover.erase(folder.string()) > 0;
}

// A move aside that a crash interrupted: the folder is missing and its old
// content waits beside it, so it goes back; or the new folder is in place and
// the old content is only left to remove.
void RecoverAside(const fs::path& folder) {
    const fs::path aside = WithSuffix(folder, ASIDE_SUFFIX);
    if (!fs::exists(aside)) return;
    if (fs::exists(folder)) {
        fs::remove_all(aside);
        return;
    }
    fs::rename(aside, folder);
    SyncFolder(folder.parent_path());
    Logger::LogWarning("Recovered " + folder.string() + " after an interrupted restore");
}

// Moves `from` into the place of `to`, keeping the old `to` aside until `from` is in.
void ReplaceFolder(const fs::path& from, const fs::path& to) {
    RecoverAside(to);
    const fs::path aside = WithSuffix(to, ASIDE_SUFFIX);
    const bool hadTarget = fs::exists(to);
    if (hadTarget) fs::rename(to, aside);
    try {
        fs::rename(from, to);
    } catch (...) {
        std::error_code ignored;
        if (hadTarget) fs::rename(aside, to, ignored);
        throw;
    }
    SyncFolder(to.parent_path());
    fs::remove_all(aside);
}

void CopyTree(const fs::path& from, const fs::path& to, bool recursive) {
    fs::create_directory(to);
    for (const auto& entry : fs::directory_iterator(from)) {
        const fs::path target = to / entry.path().filename();
        if (entry.is_regular_file()) {
            CopyRecordFile(entry.path(), target);
        } else if (recursive && entry.is_directory()) {
            CopyTree(entry.path(), target, true);
        }
    }
    SyncFolder(to);
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

} // namespace

void SaveManager::Init(const fs::path& persistentDataFolder) {
    if (persistentDataFolder.empty()) throw std::invalid_argument("The persistent data folder is not set");
    std::unique_lock folders(folderLock);
    {
        std::lock_guard guard(baseMutex);
        baseSavePath = persistentDataFolder.string() + std::string(BASE_FOLDER_NAME);
    }
    const fs::path base = fs::path(GetBaseSavePath()).parent_path();
    try {
        if (!fs::is_directory(base)) return;
        std::vector<fs::path> entries;
        for (const auto& entry : fs::directory_iterator(base))
            if (entry.is_directory()) entries.push_back(entry.path());
        for (const auto& entry : entries) {
            const std::string name = entry.filename().string();
            if (EndsWith(name, ASIDE_SUFFIX))
                RecoverAside(base / name.substr(0, name.size() - ASIDE_SUFFIX.size()));
            else if (EndsWith(name, STAGING_SUFFIX))
                fs::remove_all(entry);
        }
        for (const auto& entry : fs::directory_iterator(base))
            if (entry.is_directory()) RecoverCommit(entry.path());
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

std::string SaveManager::GetBaseSavePath() {
    std::lock_guard guard(baseMutex);
    return baseSavePath;
}

std::string SaveManager::DetermineSavePath(const std::string& folderName) {
    const std::string base = GetBaseSavePath();
    if (base.empty()) throw std::logic_error("The save store is used before Init");
    return base + folderName + "/";
}

void SaveManager::Save(std::string_view recordFile, const std::string& fileName,
                       const std::string& folderName) {
    const fs::path folder = FolderPath(folderName);
    const fs::path target = RecordPath(folder, fileName);
    const fs::path temporary = WithSuffix(target, TEMPORARY_EXTENSION);
    const std::string_view header = RecordHeader(recordFile);
    std::shared_lock folders(folderLock);
    const auto pathLock = PathLock(target);
    std::lock_guard guard(*pathLock);
    // The same record again would only cost a durable write.
    if (storedVersions.IsStored(target, header)) return;
    storedVersions.Forget(target);
    DurableFiles::EnsureFolder(folder);
    try {
        DurableFiles::WriteDurably(temporary, recordFile);
        KeepSeasonVersion(target);
        fs::rename(temporary, target);
    } catch (...) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
    // Only a rename known to be durable may spare a later write.
    if (folderSyncs.SyncAfterRename(folder)) storedVersions.Remember(target, header);
}

void SaveManager::Commit(const std::string& folderName, const std::vector<RecordChange>& changes) {
    const fs::path folder = FolderPath(folderName);
    // Other folders' writes and this folder's other records go on meanwhile;
    // the store's adapter keeps writes of the committed keys in order.
    std::shared_lock folders(folderLock);
    const auto commitLock = PathLock(folder);
    std::lock_guard oneCommitAtATime(*commitLock);
    if (TakeFolderToRecover(folder)) {
        try {
            RecoverCommit(folder);
        } catch (...) {
            MarkFolderToRecover(folder);
            throw;
        }
    }
    std::vector<std::reference_wrapper<const SlotCommit::Change>> needed;
    std::vector<std::pair<fs::path, std::string>> written;
    for (const auto& change : changes) {
        const fs::path target = RecordPath(folder, change.fileName);
        if (change.recordFile) {
            const std::string_view header = RecordHeader(*change.recordFile);
            // The same record again would only cost a durable write.
            if (storedVersions.IsStored(target, header)) continue;
            written.emplace_back(target, std::string(header));
        } else if (!fs::exists(fs::symlink_status(target))) {
            continue;
        }
        storedVersions.Forget(target);
        needed.emplace_back(change);
    }
    if (needed.empty()) return;
    DurableFiles::EnsureFolder(folder);
    try {
        SlotCommit::Commit(folder, needed, KeepSeasonVersion);
    } catch (const SlotCommit::NotCarriedOut& e) {
        // Made but not moved into place: finished now, or before the next commit
        // or by the next start.
        Logger::LogException(e);
        MarkFolderToRecover(folder);
        try {
            RecoverCommit(folder);
        } catch (const std::exception&) {
            throw e;
        }
        TakeFolderToRecover(folder);
    }
    for (const auto& [target, header] : written)
        storedVersions.Remember(target, header);
}

std::vector<std::string> SaveManager::ListRecords(const std::string& folderName, std::string_view prefix) {
    const fs::path folder = FolderPath(folderName);
    std::shared_lock folders(folderLock);
    std::vector<std::string> names;
    if (!fs::is_directory(folder)) return names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || !name.starts_with(prefix) || !EndsWith(name, RECORD_EXTENSION)) continue;
        std::string key = name.substr(0, name.size() - RECORD_EXTENSION.size());
        if (StorageKey::IsValid(key)) names.push_back(std::move(key));
    }
    return names;
}

StoredPayload SaveManager::Load(const std::string& fileName, const std::string& folderName) {
    const fs::path target = RecordPath(FolderPath(folderName), fileName);
    std::shared_lock folders(folderLock);
    StoredPayload result = DurableFiles::ReadChecked(target);
    if (result.status == LoadStatus::Unreadable)
        Logger::LogError("Cannot read " + target.string() + ": " + result.error);
    return result;
}

void SaveManager::Delete(const std::string& fileName, const std::string& folderName) {
    const fs::path folder = FolderPath(folderName);
    const fs::path target = RecordPath(folder, fileName);
    std::shared_lock folders(folderLock);
    const auto pathLock = PathLock(target);
    std::lock_guard guard(*pathLock);
    storedVersions.Forget(target);
    if (fs::remove(target)) SyncFolder(folder);
}

void SaveManager::DeleteAll(const std::string& folderName) {
    const fs::path folder = FolderPath(folderName);
    std::unique_lock folders(folderLock);
    if (!fs::is_directory(folder))
        throw std::runtime_error("Cannot clear " + folder.string() + ": no such folder");
    storedVersions.ForgetUnder(folder);
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) fs::remove(entry.path());
    SyncFolder(folder);
}

std::size_t SaveManager::DeleteAllStartingWith(const std::string& folderName, std::string_view prefix) {
    const fs::path folder = FolderPath(folderName);
    std::unique_lock folders(folderLock);
    if (!fs::is_directory(folder)) return 0;
    std::vector<fs::path> matching;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().filename().string().starts_with(prefix))
            matching.push_back(entry.path());
    for (const auto& path : matching) {
        storedVersions.Forget(path);
        fs::remove(path);
    }
    if (!matching.empty()) SyncFolder(folder);
    return matching.size();
}

void SaveManager::DeleteFolder(const std::string& folderName) {
    const fs::path folder = FolderPath(folderName);
    std::unique_lock folders(folderLock);
    storedVersions.ForgetUnder(folder);
    if (fs::remove_all(folder) > 0) SyncFolder(folder.parent_path());
}

bool SaveManager::RestorePreviousVersion(const std::string& fileName, const std::string& folderName) {
    const fs::path folder = FolderPath(folderName);
    const fs::path target = RecordPath(folder, fileName);
    const fs::path backup = WithSuffix(WithSuffix(target, TEMPORARY_EXTENSION), BACKUP_EXTENSION);
    std::unique_lock folders(folderLock);
    const StoredPayload previous = DurableFiles::ReadChecked(backup);
    if (previous.status == LoadStatus::Missing) return false;
    if (previous.status == LoadStatus::Unreadable) {
        Logger::LogError("Cannot restore " + backup.string() + ": " + previous.error);
        return false;
    }
    fs::rename(backup, target);
    SyncFolder(folder);
    return true;
}

void SaveManager::CopyFolder(const std::string& sourceDirName, const std::string& destDirName,
                             bool copySubDirs) {
    const fs::path source = FolderPath(sourceDirName);
    const fs::path target = FolderPath(destDirName);
    std::unique_lock folders(folderLock);
    if (!fs::is_directory(source)) {
        Logger::Log("Dir for copy doesn't exist: " + DetermineSavePath(sourceDirName));
        return;
    }
    RecoverCommit(source);
    const fs::path staging = WithSuffix(target, STAGING_SUFFIX);
    fs::remove_all(staging);
    try {
        CopyTree(source, staging, copySubDirs);
        ReplaceFolder(staging, target);
    } catch (...) {
        std::error_code ignored;
        fs::remove_all(staging, ignored);
        throw;
    }
}

void SaveManager::RestoreFolder(const std::string& source, const std::string& destination) {
    const fs::path from = FolderPath(source);
    const fs::path to = FolderPath(destination);
    std::unique_lock folders(folderLock);
    Logger::LogWarning("Restoring backup " + DetermineSavePath(source) + " to " +
                       DetermineSavePath(destination));
    RecoverAside(to);
    if (!fs::is_directory(from) || !fs::is_directory(to)) {
        Logger::LogError("Either backup source " + DetermineSavePath(source) + " or destination " +
                         DetermineSavePath(destination) + " folder does not exist");
        return;
    }
    ReplaceFolder(from, to);
    storedVersions.ForgetUnder(to);
    RecoverCommit(to);
}

} // namespace xb
