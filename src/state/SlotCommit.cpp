#include "state/SlotCommit.h"

#include "model/Logger.h"
#include "state/DurableFiles.h"
#include "state/RecordFile.h"
#include "state/StorageKey.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <sstream>
#include <system_error>
#include <thread>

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

// Unique among the pending files of a folder, and free of the game's random stream.
std::string NewPendingName(const std::string& fileName) {
    static std::atomic<std::uint64_t> counter{0};
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::ostringstream out;
    out << SlotCommit::PENDING_PREFIX << std::hex
        << std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() << "x" << counter.fetch_add(1) << "-"
        << fileName << RECORD_EXTENSION;
    return out.str();
}

// The pending file of a record as NewPendingName makes it: one name in the folder.
bool IsPendingNameOf(std::string_view pending, std::string_view fileName) {
    const std::string ending = "-" + std::string(fileName) + std::string(RECORD_EXTENSION);
    return pending.starts_with(SlotCommit::PENDING_PREFIX) && pending.ends_with(ending) &&
           pending.find('/') == std::string_view::npos && pending.find('\0') == std::string_view::npos;
}

fs::path RecordPath(const fs::path& folder, const std::string& fileName) {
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

// Moves every pending record of the commit to its real name and removes what it
// removes. Each step is skipped once done, so a second run finishes the first.
void CarryOut(const fs::path& folder, const Journal& journal, const SlotCommit::BeforeReplace& beforeReplace) {
    for (const auto& record : journal.written) {
        const fs::path pending = folder / record.pendingFile;
        if (!fs::exists(pending)) continue;
        const fs::path target = RecordPath(folder, record.fileName);
        if (beforeReplace) beforeReplace(target);
        fs::rename(pending, target);
    }
    for (const auto& name : journal.removed)
        fs::remove(RecordPath(folder, name));
    // The commit file may only go once every move and removal lasts.
    DurableFiles::SyncFolder(folder);
    fs::remove(folder / SlotCommit::COMMIT_FILE);
}

// How many files an unfinished commit left.
std::size_t RemoveLeftovers(const fs::path& folder) {
    std::vector<fs::path> leftovers;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(SlotCommit::PENDING_PREFIX) ||
            name == std::string(SlotCommit::COMMIT_FILE) + std::string(TEMPORARY_EXTENSION))
            leftovers.push_back(entry.path());
    }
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

} // namespace

std::string SlotCommit::WritePending(const fs::path& folder, const std::string& fileName,
                                     std::string_view recordFile) {
    StorageKey::Validate(fileName);
    std::string pendingFile = NewPendingName(fileName);
    DurableFiles::WriteDurably(folder / pendingFile, recordFile);
    return pendingFile;
}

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
        std::string pendingFile = change.pendingFile;
        if (pendingFile.empty()) {
            pendingFile = NewPendingName(change.fileName);
            writtenHere.push_back(folder / pendingFile);
            files.emplace_back(writtenHere.back(), *change.recordFile);
        } else if (!IsPendingNameOf(pendingFile, change.fileName)) {
            throw std::invalid_argument("Refused pending file \"" + pendingFile + "\"");
        }
        journal.written.push_back({change.fileName, std::move(pendingFile)});
    }
    // The commit file is written with the last records; only its rename, once
    // every one of them is synced, makes the change.
    const fs::path commitFile = folder / COMMIT_FILE;
    const fs::path commitTemporary = commitFile.string() + std::string(TEMPORARY_EXTENSION);
    const std::string commitRecord = Encode(journal);
    files.emplace_back(commitTemporary, commitRecord);
    try {
        WriteSideBySide(files);
        fs::rename(commitTemporary, commitFile);
    } catch (...) {
        std::error_code ignored;
        for (const auto& path : writtenHere)
            fs::remove(path, ignored);
        fs::remove(commitTemporary, ignored);
        throw;
    }
    DurableFiles::SyncFolder(folder);
    try {
        CarryOut(folder, journal, beforeReplace);
    } catch (const std::exception& e) {
        throw NotCarriedOut(std::string("A save was made but not put in place: ") + e.what());
    }
}

bool SlotCommit::Recover(const fs::path& folder, const BeforeReplace& beforeReplace) {
    if (!fs::is_directory(folder)) return false;
    const fs::path commitFile = folder / COMMIT_FILE;
    bool changed = false;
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
