#include "store/SlotCommit.h"

#include "model/Logger.h"
#include "store/DurableFiles.h"
#include "store/RecordFile.h"
#include "store/StorageKey.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace xb {
namespace {

constexpr std::string_view JOURNAL_HEADER = "XB21 commit 2";
constexpr std::string_view RECORD_EXTENSION = ".binary";
constexpr std::string_view TEMPORARY_EXTENSION = ".tmp";

struct Written {
    std::string fileName;
    std::string pendingFile;
};

struct Journal {
    std::vector<Written> written;
    std::vector<std::string> removed;
};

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

// The pending file of a record as a commit named it: one name in the folder.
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

} // namespace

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
    if (RemoveLeftovers(folder) > 0) changed = true;
    if (changed) DurableFiles::SyncFolder(folder);
    return changed;
}

} // namespace xb
