#include "state/SaveManager.h"

#include "model/Logger.h"
#include "state/RecordFile.h"
#include "state/SharedFolderSync.h"
#include "state/StorageKey.h"
#include "state/StoredVersions.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <stdexcept>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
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

[[noreturn]] void ThrowErrno(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    // Reports the error a deferred write may only show at close.
    void Close(const std::string& what) {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) ThrowErrno(what);
    }

private:
    int fd_;
};

void SyncFile(const fs::path& path) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen() || ::fsync(file.Get()) != 0) ThrowErrno("Cannot sync " + path.string());
}

// Makes renames and removals inside `folder` durable. Some file systems cannot
// sync a folder; the data itself is synced already, so that is only logged.
// False when the folder could not be synced.
bool SyncFolder(const fs::path& folder) {
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.IsOpen() && ::fsync(dir.Get()) == 0) return true;
    if (errno == EINVAL) return true;
    Logger::LogWarning("Cannot sync folder " + folder.string() + ": " + std::strerror(errno));
    return false;
}

// Writers of one folder share its syncs.
SharedFolderSync folderSyncs(SyncFolder);

StoredVersions storedVersions;

// The header of a whole record file, or empty for bytes that are not one.
std::string_view RecordHeader(std::string_view recordFile) {
    if (recordFile.size() < RecordFile::HEADER_SIZE || !recordFile.starts_with(RecordFile::MAGIC)) return {};
    return recordFile.substr(0, RecordFile::HEADER_SIZE);
}

// Always a new file: a temporary that a crash left behind may be linked into a
// backup, which must not change under it.
int CreateNewFile(const fs::path& path) {
    constexpr int flags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
    int fd = ::open(path.c_str(), flags, 0644);
    if (fd < 0 && errno == EEXIST && ::unlink(path.c_str()) == 0) fd = ::open(path.c_str(), flags, 0644);
    return fd;
}

void WriteDurably(const fs::path& path, std::string_view data) {
    FileDescriptor file(CreateNewFile(path));
    if (!file.IsOpen()) ThrowErrno("Cannot create " + path.string());
    std::size_t written = 0;
    while (written < data.size()) {
        const ssize_t n = ::write(file.Get(), data.data() + written, data.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowErrno("Cannot write " + path.string());
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(file.Get()) != 0) ThrowErrno("Cannot sync " + path.string());
    file.Close("Cannot write " + path.string());
}

void EnsureFolder(const fs::path& folder) {
    if (fs::is_directory(folder)) return;
    fs::create_directories(folder);
    SyncFolder(folder.parent_path());
}

StoredPayload Refused(std::string error) {
    return {LoadStatus::Unreadable, {}, std::move(error)};
}

// Missing, unreadable with the reason, or the payload of a file whose envelope holds.
StoredPayload ReadChecked(const fs::path& path) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen()) {
        if (errno == ENOENT || errno == ENOTDIR) return {};
        return Refused(std::strerror(errno));
    }
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) return Refused(std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return Refused("not a file");
    const auto size = static_cast<std::uint64_t>(info.st_size);
    if (size > RecordFile::HEADER_SIZE + RecordFile::MAX_PAYLOAD_SIZE)
        return Refused("the file is too large");
    std::string bytes(static_cast<std::size_t>(size), '\0');
    std::size_t read = 0;
    while (read < bytes.size()) {
        const ssize_t n = ::read(file.Get(), bytes.data() + read, bytes.size() - read);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Refused(std::strerror(errno));
        }
        if (n == 0) break;
        read += static_cast<std::size_t>(n);
    }
    bytes.resize(read);
    const RecordFile::Unwrapped unwrapped = RecordFile::Unwrap(bytes);
    if (!unwrapped.valid) return Refused(unwrapped.error);
    bytes.erase(0, RecordFile::HEADER_SIZE);
    return {LoadStatus::Ok, std::move(bytes), {}};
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
    SyncFile(to);
}

// Keeps the current file of the season under its backup name.
void KeepPreviousVersion(const fs::path& current, const fs::path& backup) {
    fs::remove(backup);
    CopyRecordFile(current, backup);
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
    EnsureFolder(folder);
    try {
        WriteDurably(temporary, recordFile);
        if (fileName + std::string(TEMPORARY_EXTENSION) == PREFS_SEASON_PATH && fs::exists(target))
            KeepPreviousVersion(target, WithSuffix(temporary, BACKUP_EXTENSION));
        fs::rename(temporary, target);
    } catch (...) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
    // Only a rename known to be durable may spare a later write.
    if (folderSyncs.SyncAfterRename(folder)) storedVersions.Remember(target, header);
}

StoredPayload SaveManager::Load(const std::string& fileName, const std::string& folderName) {
    const fs::path target = RecordPath(FolderPath(folderName), fileName);
    std::shared_lock folders(folderLock);
    StoredPayload result = ReadChecked(target);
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
    const StoredPayload previous = ReadChecked(backup);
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
}

} // namespace xb
