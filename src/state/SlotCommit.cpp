#include "state/SlotCommit.h"

#include "model/Logger.h"
#include "state/DurableFiles.h"
#include "state/RecordFile.h"
#include "state/StorageKey.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <sstream>
#include <system_error>
#include <thread>

namespace fs = std::filesystem;

namespace xb {
namespace {

constexpr std::string_view JOURNAL_HEADER = "XB21 commit 2";
constexpr std::string_view RECORD_EXTENSION = ".binary";
constexpr std::string_view TEMPORARY_EXTENSION = ".tmp";
// Marker names stay well inside the 255 bytes every file system allows.
constexpr std::size_t MAX_MARKER_NAME = 240;

struct Written {
    std::string fileName;
    std::string pendingFile;
};

struct Journal {
    std::vector<Written> written;
    std::vector<std::string> removed;
};

// Sets this process's pending names apart from any other's, free of the game's
// random stream.
const std::string& ProcessTag() {
    static const std::string tag = [] {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::ostringstream out;
        out << std::hex << std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
        return out.str();
    }();
    return tag;
}

// ".pending-" + ProcessTag() + "x" + a number of the process + "-" + the key:
// unique among the pending files of a folder.
std::string NewPendingName(const std::string& fileName) {
    static std::atomic<std::uint64_t> counter{0};
    std::ostringstream out;
    out << SlotCommit::PENDING_PREFIX << ProcessTag() << "x" << std::hex << counter.fetch_add(1) << "-"
        << fileName << RECORD_EXTENSION;
    return out.str();
}

// What stands between the prefix and the key: no key part has a '-' before it.
std::string_view PendingId(std::string_view pending) {
    pending.remove_prefix(SlotCommit::PENDING_PREFIX.size());
    return pending.substr(0, pending.find('-'));
}

bool IsHex(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    });
}

// The pending file of a record as NewPendingName makes it: one name in the folder.
bool IsPendingNameOf(std::string_view pending, std::string_view fileName) {
    if (!pending.starts_with(SlotCommit::PENDING_PREFIX) || !pending.ends_with(RECORD_EXTENSION) ||
        pending.find('/') != std::string_view::npos || pending.find('\0') != std::string_view::npos)
        return false;
    pending.remove_suffix(RECORD_EXTENSION.size());
    return pending.ends_with(fileName) && pending.size() > fileName.size() &&
           pending[pending.size() - fileName.size() - 1] == '-';
}

fs::path RecordFileIn(const fs::path& folder, const std::string& fileName) {
    return folder / (fileName + std::string(RECORD_EXTENSION));
}

std::string Encode(const Journal& journal) {
    std::string text = std::string(JOURNAL_HEADER) + "\n";
    for (const auto& record : journal.written)
        text += "W " + record.fileName + " " + record.pendingFile + "\n";
    for (const auto& name : journal.removed)
        text += "D " + name + "\n";
    return RecordFile::Wrap(text);
}

// None for a commit file that is damaged or names what no commit would.
std::optional<Journal> Decode(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::string line;
    Journal journal;
    if (!std::getline(in, line) || line != JOURNAL_HEADER) return std::nullopt;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind, name, pending, extra;
        fields >> kind >> name;
        if (!StorageKey::IsValid(name)) return std::nullopt;
        if (kind == "W" && fields >> pending && IsPendingNameOf(pending, name) && !(fields >> extra))
            journal.written.push_back({std::move(name), std::move(pending)});
        else if (kind == "D" && !(fields >> extra))
            journal.removed.push_back(std::move(name));
        else
            return std::nullopt;
    }
    return journal;
}

// Moves the pending records to their real names; each one already moved is
// skipped, so a second run finishes the first. True when it moved any.
bool MoveRecords(const fs::path& folder, const std::vector<Written>& written,
                 const SlotCommit::BeforeReplace& beforeReplace) {
    bool moved = false;
    for (const auto& record : written) {
        const fs::path pending = folder / record.pendingFile;
        if (!fs::exists(pending)) continue;
        const fs::path target = RecordFileIn(folder, record.fileName);
        if (beforeReplace) beforeReplace(target);
        fs::rename(pending, target);
        moved = true;
    }
    return moved;
}

// Carries out what a commit file names and removes it. Its removal lasts before
// anything later is done: a marker found with it is carried out first, and
// removals already done must not be done again over a later commit's writes.
void CarryOut(const fs::path& folder, const Journal& journal,
              const SlotCommit::BeforeReplace& beforeReplace) {
    MoveRecords(folder, journal.written, beforeReplace);
    for (const auto& name : journal.removed)
        fs::remove(RecordFileIn(folder, name));
    // The commit file may only go once every move and removal lasts.
    DurableFiles::SyncFolder(folder);
    fs::remove(folder / SlotCommit::COMMIT_FILE);
    DurableFiles::SyncFolder(folder);
}

// The marker a folder's last commit by marker left, and the numbers of the
// pending files it named, in the process's memory.
struct Marker {
    std::string name;
    std::vector<std::string> numbers;
};

std::mutex markersMutex;
std::map<std::string, Marker> markers;

Marker MarkerOf(const fs::path& folder) {
    std::lock_guard lock(markersMutex);
    const auto found = markers.find(folder.string());
    return found == markers.end() ? Marker{} : found->second;
}

void RememberMarker(const fs::path& folder, Marker marker) {
    std::lock_guard lock(markersMutex);
    markers[folder.string()] = std::move(marker);
}

void ForgetMarker(const fs::path& folder) {
    std::lock_guard lock(markersMutex);
    markers.erase(folder.string());
}

// ".committed-" + ProcessTag() + "-" + each number, the earlier commit's first.
std::string MarkerName(const std::vector<std::string>& earlier, const std::vector<std::string>& numbers) {
    std::string name = std::string(SlotCommit::MARKER_PREFIX) + ProcessTag();
    for (const auto* part : {&earlier, &numbers})
        for (const auto& number : *part)
            name += "-" + number;
    return name;
}

// The ids of the pending files a marker names, in order; none for a name that
// is not a marker's.
std::optional<std::vector<std::string>> MarkedIds(std::string_view name) {
    name.remove_prefix(SlotCommit::MARKER_PREFIX.size());
    const std::size_t tagEnd = name.find('-');
    const std::string_view tag = name.substr(0, tagEnd);
    if (!IsHex(tag) || tagEnd == std::string_view::npos) return std::nullopt;
    std::vector<std::string> ids;
    for (std::string_view rest = name.substr(tagEnd + 1);;) {
        const std::size_t end = rest.find('-');
        const std::string_view number = rest.substr(0, end);
        if (!IsHex(number)) return std::nullopt;
        ids.push_back(std::string(tag) + "x" + std::string(number));
        if (end == std::string_view::npos) return ids;
        rest.remove_prefix(end + 1);
    }
}

// The numbers of the commit's pending files, when this process named them all.
std::optional<std::vector<std::string>> NumbersOf(const std::vector<Written>& written) {
    const std::string ownPrefix = ProcessTag() + "x";
    std::vector<std::string> numbers;
    for (const auto& record : written) {
        const std::string_view id = PendingId(record.pendingFile);
        if (!id.starts_with(ownPrefix) || !IsHex(id.substr(ownPrefix.size()))) return std::nullopt;
        numbers.emplace_back(id.substr(ownPrefix.size()));
    }
    return numbers;
}

// The moment the commit happens. The rename of the last commit's marker is
// made to last by the folder's sync, which also makes that commit's moves last:
// until then the new name keeps naming its pending files, since the renames may
// reach the disk in any order. Without a marker to rename, a new one is synced.
void PlaceMarker(const fs::path& folder, const Marker& last, const std::string& name) {
    if (!last.name.empty()) {
        std::error_code error;
        fs::rename(folder / last.name, folder / name, error);
        if (!error) {
            DurableFiles::SyncFolder(folder);
            return;
        }
        if (error != std::errc::no_such_file_or_directory)
            throw fs::filesystem_error("Cannot mark a commit", folder / last.name, folder / name, error);
    }
    try {
        DurableFiles::WriteDurably(folder / name, {});
    } catch (...) {
        std::error_code ignored;
        fs::remove(folder / name, ignored);
        throw;
    }
    DurableFiles::SyncFolder(folder);
}

// Carries out every commit the folder's markers name. True when it moved a record.
bool FinishMarked(const fs::path& folder, const SlotCommit::BeforeReplace& beforeReplace) {
    std::vector<std::string> markerNames;
    std::map<std::string, Written, std::less<>> pendingById;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(SlotCommit::MARKER_PREFIX)) {
            markerNames.push_back(name);
        } else if (name.starts_with(SlotCommit::PENDING_PREFIX) && name.ends_with(RECORD_EXTENSION)) {
            const std::string_view id = PendingId(name);
            const std::size_t keyStart = SlotCommit::PENDING_PREFIX.size() + id.size() + 1;
            if (keyStart >= name.size()) continue;
            std::string key = name.substr(keyStart, name.size() - keyStart - RECORD_EXTENSION.size());
            if (StorageKey::IsValid(key)) pendingById[std::string(id)] = {std::move(key), name};
        }
    }
    bool moved = false;
    for (const auto& name : markerNames) {
        const auto ids = MarkedIds(name);
        if (!ids) {
            Logger::LogError("Ignored a damaged commit marker in " + folder.string());
            continue;
        }
        std::vector<Written> marked;
        for (const auto& id : *ids)
            if (const auto found = pendingById.find(id); found != pendingById.end())
                marked.push_back(found->second);
        if (MoveRecords(folder, marked, beforeReplace)) moved = true;
    }
    if (moved) {
        // The markers may only go once these moves last.
        DurableFiles::SyncFolder(folder);
        Logger::LogWarning("Finished an interrupted save in " + folder.string());
    }
    return moved;
}

// How many files unfinished commits left, with the marker.
std::size_t RemoveLeftovers(const fs::path& folder) {
    std::vector<fs::path> leftovers;
    bool marked = false;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        marked = marked || name.starts_with(SlotCommit::MARKER_PREFIX);
        if (name.starts_with(SlotCommit::PENDING_PREFIX) || name.starts_with(SlotCommit::MARKER_PREFIX) ||
            name == std::string(SlotCommit::COMMIT_FILE) + std::string(TEMPORARY_EXTENSION))
            leftovers.push_back(entry.path());
    }
    // The last marked commit's moves may not have been synced yet: they must
    // last before its marker goes.
    if (marked) DurableFiles::SyncFolder(folder);
    for (const auto& path : leftovers)
        fs::remove(path);
    return leftovers.size();
}

// Durable writes mostly wait on the disk, so a few run side by side. Plain
// threads, not the pool: the caller may itself be a pool task. Every file is
// tried; the first failure is rethrown.
void WriteSideBySide(const std::vector<std::pair<fs::path, std::string_view>>& files) {
    constexpr std::size_t MAX_WRITERS = 4;
    const std::size_t writers = std::min(MAX_WRITERS, files.size());
    std::vector<std::exception_ptr> failures(writers);
    auto write = [&](std::size_t writer) {
        for (std::size_t i = writer; i < files.size(); i += writers) {
            try {
                DurableFiles::WriteDurably(files[i].first, files[i].second);
            } catch (...) {
                if (!failures[writer]) failures[writer] = std::current_exception();
            }
        }
    };
    {
        std::vector<std::jthread> threads;
        for (std::size_t writer = 1; writer < writers; ++writer)
            threads.emplace_back(write, writer);
        if (writers > 0) write(0);
    }
    for (const auto& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

void RemoveAll(const std::vector<fs::path>& paths) {
    std::error_code ignored;
    for (const auto& path : paths)
        fs::remove(path, ignored);
}

// A plain durable replace: the record's rename is the whole change.
void ReplaceOne(const fs::path& folder, const Written& record,
                const SlotCommit::BeforeReplace& beforeReplace) {
    const fs::path target = RecordFileIn(folder, record.fileName);
    if (beforeReplace) beforeReplace(target);
    fs::rename(folder / record.pendingFile, target);
    DurableFiles::SyncFolder(folder);
}

void CommitByFile(const fs::path& folder, const Journal& journal,
                  const SlotCommit::BeforeReplace& beforeReplace,
                  std::vector<std::pair<fs::path, std::string_view>>& files) {
    // The commit file is written with the last records; only its rename, once
    // every one of them is synced, makes the change.
    const fs::path commitFile = folder / SlotCommit::COMMIT_FILE;
    const fs::path commitTemporary = commitFile.string() + std::string(TEMPORARY_EXTENSION);
    const std::string commitRecord = Encode(journal);
    files.emplace_back(commitTemporary, commitRecord);
    try {
        WriteSideBySide(files);
        fs::rename(commitTemporary, commitFile);
    } catch (...) {
        std::error_code ignored;
        fs::remove(commitTemporary, ignored);
        throw;
    }
    DurableFiles::SyncFolder(folder);
    try {
        CarryOut(folder, journal, beforeReplace);
    } catch (const std::exception& e) {
        throw SlotCommit::NotCarriedOut(std::string("A save was made but not put in place: ") + e.what());
    }
}

} // namespace

void SlotCommit::Commit(const fs::path& folder, const std::vector<std::reference_wrapper<const Change>>& changes,
                        const BeforeReplace& beforeReplace) {
    Journal journal;
    std::vector<std::pair<fs::path, std::string_view>> files;
    std::vector<fs::path> writtenHere;
    for (const Change& change : changes) {
        StorageKey::Validate(change.fileName);
        if (!change.recordFile) {
            journal.removed.push_back(change.fileName);
            continue;
        }
        std::string pendingFile = NewPendingName(change.fileName);
        writtenHere.push_back(folder / pendingFile);
        files.emplace_back(writtenHere.back(), *change.recordFile);
        journal.written.push_back({change.fileName, std::move(pendingFile)});
    }
    if (journal.written.empty() && journal.removed.empty()) return;
    const Marker last = MarkerOf(folder);
    const auto numbers = journal.removed.empty() ? NumbersOf(journal.written) : std::nullopt;
    const std::string markerName = numbers ? MarkerName(last.numbers, *numbers) : std::string();
    try {
        if (journal.removed.empty() && journal.written.size() == 1) {
            WriteSideBySide(files);
            ReplaceOne(folder, journal.written.front(), beforeReplace);
            return;
        }
        if (journal.written.empty() && journal.removed.size() == 1) {
            fs::remove(RecordFileIn(folder, journal.removed.front()));
            DurableFiles::SyncFolder(folder);
            return;
        }
        if (!numbers || markerName.size() > MAX_MARKER_NAME) {
            CommitByFile(folder, journal, beforeReplace, files);
            return;
        }
        WriteSideBySide(files);
        PlaceMarker(folder, last, markerName);
    } catch (const NotCarriedOut&) {
        throw;
    } catch (...) {
        RemoveAll(writtenHere);
        throw;
    }
    RememberMarker(folder, {markerName, *numbers});
    try {
        MoveRecords(folder, journal.written, beforeReplace);
    } catch (const std::exception& e) {
        throw NotCarriedOut(std::string("A save was made but not put in place: ") + e.what());
    }
}

bool SlotCommit::Recover(const fs::path& folder, const BeforeReplace& beforeReplace) {
    if (!fs::is_directory(folder)) return false;
    // Marked commits first: a commit file is only ever written after them.
    bool changed = FinishMarked(folder, beforeReplace);
    const fs::path commitFile = folder / COMMIT_FILE;
    const StoredPayload stored = DurableFiles::ReadChecked(commitFile);
    if (stored.status == LoadStatus::Ok) {
        if (const auto journal = Decode(stored.payload)) {
            CarryOut(folder, *journal, beforeReplace);
            Logger::LogWarning("Finished an interrupted save in " + folder.string());
        } else {
            Logger::LogError("Dropped a damaged commit file in " + folder.string());
            fs::remove(commitFile);
        }
        changed = true;
    } else if (stored.status == LoadStatus::Unreadable) {
        // Only ever renamed into place once synced, so this is not a crash's doing.
        Logger::LogError("Dropped an unreadable commit file in " + folder.string() + ": " + stored.error);
        fs::remove(commitFile);
        changed = true;
    }
    ForgetMarker(folder);
    if (RemoveLeftovers(folder) > 0) changed = true;
    if (changed) DurableFiles::SyncFolder(folder);
    return changed;
}

} // namespace xb
