#include "store/SaveManager.h"

#include "model/Logger.h"
#include "store/DurableFiles.h"
#include "store/FolderJournal.h"
#include "store/RecordFile.h"
#include "store/RecordPatch.h"
#include "store/SlotCommit.h"
#include "store/StorageKey.h"
#include "store/StoredVersions.h"

#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <shared_mutex>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace xb {
namespace {

// A folder being replaced is moved to its name + ASIDE_SUFFIX first; a copy is
// built under its name + STAGING_SUFFIX before it is moved in.
constexpr std::string_view ASIDE_SUFFIX = "_old";
constexpr std::string_view STAGING_SUFFIX = "_new";
// A copy's journal is built inside it under this name, so that the copy and its
// journal come into place in one rename; it is moved beside the copy after.
constexpr std::string_view COPIED_JOURNAL_NAME = ".journal";
// A damaged journal's whole frames are copied out under its name + this.
constexpr std::string_view WHOLE_FRAMES_SUFFIX = ".whole";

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

bool IsSeasonFile(const fs::path& target) {
    return target.filename() ==
           fs::path(SaveManager::PREFS_SEASON_PATH).replace_extension(SaveManager::RECORD_EXTENSION);
}

fs::path SeasonBackupOf(const fs::path& target) {
    return WithSuffix(WithSuffix(target, SaveManager::TEMPORARY_EXTENSION), SaveManager::BACKUP_EXTENSION);
}

// A save or commit replacing the season keeps its version before.
void KeepSeasonVersion(const fs::path& target) {
    if (IsSeasonFile(target) && fs::exists(target)) KeepPreviousVersion(target, SeasonBackupOf(target));
}

// A journal past this size is rewritten with only the last version of each
// record it keeps durable, beside the commits (TidyJournal); when even those
// fill half of it, the records are synced in place and it is removed.
constexpr std::uint64_t MAX_JOURNAL_BYTES = std::uint64_t{24} << 20;

// What the store knows of a folder's journal in this process: whether one
// exists, and the records put in place since it was started, which only it
// keeps durable until they are synced.
struct JournalState {
    std::mutex mutex;
    bool known = false;
    bool exists = false;
    std::uint64_t size = 0;
    std::set<std::string> unsynced;
    // What the journal's commits changed that is not in place yet, by the
    // record's path: where its last record file lies in the journal, or none
    // for a removal. Loads read it there; a compaction puts it in place, so a
    // day's commit writes its records once, in its frame, and none is held in
    // memory meanwhile.
    std::map<std::string, std::optional<FolderJournal::Span>> waiting;
    // The season's version before its last replacing save, when that version
    // never reached its place; without one, the version in place is kept.
    std::optional<FolderJournal::Span> seasonBefore;
    // Changes whenever the journal file is replaced or removed, so that a
    // rewrite made meanwhile from an older state is dropped.
    std::uint64_t generation = 0;
    // Why the journal cannot be read: the folder is neither read nor written
    // until a later start can read it.
    std::optional<StoreRefusal> refusal;
};

std::mutex journalsMutex;
std::map<std::string, std::shared_ptr<JournalState>> journals;

std::shared_ptr<JournalState> JournalOf(const fs::path& folder) {
    std::lock_guard guard(journalsMutex);
    auto& state = journals[folder.string()];
    if (!state) state = std::make_shared<JournalState>();
    return state;
}

// None when the store has not yet met the folder's journal in this process.
std::shared_ptr<JournalState> KnownJournalOf(const fs::path& folder) {
    std::lock_guard guard(journalsMutex);
    const auto found = journals.find(folder.string());
    return found == journals.end() ? nullptr : found->second;
}

std::vector<fs::path> FoldersWithJournals() {
    std::lock_guard guard(journalsMutex);
    std::vector<fs::path> folders;
    for (const auto& [folder, state] : journals)
        folders.emplace_back(folder);
    return folders;
}

void ForgetJournalsUnder(const fs::path& folder) {
    std::lock_guard guard(journalsMutex);
    std::erase_if(journals, [&](const auto& entry) {
        return entry.first == folder.string() || entry.first.starts_with(folder.string() + "/");
    });
}

// The folder's journal open for reading the records that wait in it.
DurableFiles::ReadableFile OpenJournalFile(const fs::path& folder) {
    auto file = DurableFiles::OpenForReading(FolderJournal::PathOf(folder));
    if (file.status != LoadStatus::Ok)
        throw std::system_error(file.errorNumber ? file.errorNumber : ENOENT, std::generic_category(),
                                "Cannot read the journal of " + folder.string() + ": " + file.error);
    return file;
}

// A record file that waits in the journal, as its commit wrote it.
std::string ReadSpan(const DurableFiles::ReadableFile& journalFile, const FolderJournal::Span& span) {
    if (span.bytes) return *span.bytes;
    std::string record = DurableFiles::ReadAt(journalFile, span.offset, static_cast<std::size_t>(span.length));
    if (record.size() != span.length || !std::string_view(record).starts_with(span.header))
        throw std::runtime_error("A record waiting in the journal is not where its commit left it");
    return record;
}

// The commits' changes that wait in the journal, put under their real names
// unsynced, as a compaction does before it syncs them.
void PlaceWaiting(const fs::path& folder, JournalState& journal) {
    if (!fs::is_directory(folder)) {
        journal.waiting.clear();
        journal.seasonBefore.reset();
        return;
    }
    std::optional<DurableFiles::ReadableFile> journalFile;
    if (!journal.waiting.empty()) journalFile.emplace(OpenJournalFile(folder));
    for (const auto& [path, span] : journal.waiting) {
        const fs::path target(path);
        storedVersions.Forget(target);
        if (!span) {
            fs::remove(target);
            journal.unsynced.erase(path);
            continue;
        }
        const fs::path temporary = WithSuffix(target, SaveManager::TEMPORARY_EXTENSION);
        try {
            DurableFiles::WriteUnsynced(temporary, ReadSpan(*journalFile, *span));
            if (IsSeasonFile(target) && journal.seasonBefore) {
                const fs::path backup = SeasonBackupOf(target);
                fs::remove(backup);
                DurableFiles::WriteUnsynced(backup, ReadSpan(*journalFile, *journal.seasonBefore));
            } else {
                KeepSeasonVersion(target);
            }
            fs::rename(temporary, target);
        } catch (...) {
            // The journal still holds every waiting record: nothing is lost,
            // and the next settle writes them again.
            std::error_code ignored;
            fs::remove(temporary, ignored);
            throw;
        }
        journal.unsynced.insert(path);
        storedVersions.Remember(target, span->header);
    }
    journal.waiting.clear();
    journal.seasonBefore.reset();
}

// Makes every record put in place since the journal was started durable, then
// removes it. The season's kept version is synced too: it was put in place so.
void CompactJournal(const fs::path& folder, JournalState& journal) {
    PlaceWaiting(folder, journal);
    const fs::path seasonBackup = SeasonBackupOf(RecordPath(folder, "PREFS_SEASON"));
    if (!journal.unsynced.empty() && fs::exists(seasonBackup)) journal.unsynced.insert(seasonBackup.string());
    for (const auto& path : journal.unsynced)
        if (fs::is_regular_file(fs::symlink_status(path))) DurableFiles::SyncFile(path);
    // Also the renames and removals the journal made.
    if (fs::is_directory(folder)) SyncFolder(folder);
    journal.unsynced.clear();
    if (fs::remove(FolderJournal::PathOf(folder))) SyncFolder(folder.parent_path());
    journal.known = true;
    journal.exists = false;
    journal.size = 0;
    ++journal.generation;
}

// A change that only the journal keeps durable, with where its record lies in
// the journal now, if it lies there.
struct LiveChange {
    SlotCommit::Change change;
    std::optional<std::uint64_t> journalOffset;
};

// What only the journal keeps durable, by key: the changes waiting in it and
// the records put in place unsynced, as they are in place. The season's
// version before its last save comes first, so a replay keeps it too.
std::vector<LiveChange> LiveChanges(const fs::path& folder, const JournalState& journal) {
    std::vector<LiveChange> live;
    std::optional<DurableFiles::ReadableFile> journalFile;
    if (journal.seasonBefore || !journal.waiting.empty()) journalFile.emplace(OpenJournalFile(folder));
    const auto fromJournal = [&](std::string key, const std::optional<FolderJournal::Span>& span) {
        if (!span) return LiveChange{{std::move(key), nullptr}, std::nullopt};
        return LiveChange{{std::move(key), std::make_shared<const std::string>(ReadSpan(*journalFile, *span))},
                          span->offset};
    };
    if (journal.seasonBefore) live.push_back(fromJournal("PREFS_SEASON", journal.seasonBefore));
    for (const auto& [path, span] : journal.waiting)
        live.push_back(fromJournal(fs::path(path).stem().string(), span));
    for (const auto& path : journal.unsynced) {
        const fs::path file(path);
        if (file.extension() != SaveManager::RECORD_EXTENSION || journal.waiting.contains(path)) continue;
        StoredPayload whole = DurableFiles::ReadWhole(file);
        if (whole.status != LoadStatus::Ok) continue;
        live.push_back(
            {{file.stem().string(), std::make_shared<const std::string>(std::move(whole.payload))}, std::nullopt});
    }
    return live;
}

std::vector<std::reference_wrapper<const SlotCommit::Change>> ChangesOf(const std::vector<LiveChange>& live) {
    std::vector<std::reference_wrapper<const SlotCommit::Change>> changes;
    for (const auto& entry : live)
        changes.emplace_back(entry.change);
    return changes;
}

// The bytes of `path` from `offset` to `end`.
std::string ReadRange(const fs::path& path, std::uint64_t offset, std::uint64_t end) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(end - offset, '\0');
    if (!in.seekg(static_cast<std::streamoff>(offset)) ||
        !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        throw std::runtime_error("Cannot read the journal " + path.string());
    return bytes;
}

// The journal made anew of the records put in place since it was started, as
// they are in place: a few syncs rather than one for each record. The journal
// is not held while the bulk is written: the live records as they were when
// it began go to the new journal first, then, with the journal held again,
// the frames appended meanwhile, which hold what changed since; a replay of
// the new journal ends where the old one does. Dropped when a compaction
// replaced the journal meanwhile.
void RewriteJournal(const fs::path& folder, JournalState& journal) {
    std::vector<LiveChange> live;
    std::uint64_t from = 0;
    std::uint64_t generation = 0;
    {
        std::lock_guard guard(journal.mutex);
        if (!journal.exists || journal.size <= MAX_JOURNAL_BYTES) return;
        live = LiveChanges(folder, journal);
        from = journal.size;
        generation = journal.generation;
    }
    const auto frame = FolderJournal::FrameOf(ChangesOf(live));
    // Where each record of the old journal that the new frame holds lies in it.
    std::map<std::uint64_t, std::uint64_t> moved;
    {
        const auto offsets = frame.RecordOffsets();
        std::size_t index = 0;
        for (const auto& entry : live) {
            if (!entry.change.recordFile) continue;
            if (entry.journalOffset) moved[*entry.journalOffset] = offsets[index];
            ++index;
        }
    }
    if (frame.Size() > MAX_JOURNAL_BYTES / 2) {
        std::lock_guard guard(journal.mutex);
        if (journal.generation == generation) CompactJournal(folder, journal);
        return;
    }
    const fs::path journalPath = FolderJournal::PathOf(folder);
    const fs::path temporary = WithSuffix(journalPath, SaveManager::TEMPORARY_EXTENSION);
    fs::remove(temporary);
    try {
        // The removals the old journal made last before it goes.
        SyncFolder(folder);
        std::uint64_t size = DurableFiles::AppendDurably(temporary, frame.Pieces());
        std::lock_guard guard(journal.mutex);
        if (journal.generation != generation || !journal.exists) {
            fs::remove(temporary);
            return;
        }
        if (journal.size > from)
            size = DurableFiles::AppendDurably(temporary, {ReadRange(journalPath, from, journal.size)});
        // The records that wait keep their places in the new journal: those
        // of the frame, and those appended meanwhile, which follow it.
        const auto relocate = [&](std::optional<FolderJournal::Span>& span) {
            if (!span) return true;
            if (span->offset >= from) {
                span->offset = span->offset - from + frame.Size();
                return true;
            }
            const auto found = moved.find(span->offset);
            if (found == moved.end()) return false;
            span->offset = found->second;
            return true;
        };
        auto waiting = journal.waiting;
        auto seasonBefore = journal.seasonBefore;
        bool placed = relocate(seasonBefore);
        for (auto& [path, span] : waiting)
            placed = placed && relocate(span);
        if (!placed) {
            fs::remove(temporary);
            throw std::logic_error("A record waiting in the journal is missing from its rewrite");
        }
        fs::rename(temporary, journalPath);
        SyncFolder(folder.parent_path());
        journal.waiting = std::move(waiting);
        journal.seasonBefore = std::move(seasonBefore);
        journal.size = size;
        ++journal.generation;
    } catch (...) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
}

// Folders whose start kept the damaged end of their journal beside them, until
// the player has been told. Kept across starts of the store in one process:
// the first start cuts the damage off, so the next one no longer finds it.
std::mutex damageNoticesMutex;
std::set<std::string> damageNotices;

// Keeps the damaged end of a journal beside its folder under a name of its
// own, and leaves the journal with its whole frames only, so that the next
// commit follows the last of them. The smaller part is the one copied: a short
// damaged end is copied out and cut off; a long one keeps the journal's bytes
// under the new name (a link), and the whole frames are copied into a new
// journal. Either way the journal is whole at every instant.
void SetDamageAside(const fs::path& folder, const fs::path& journalPath, const FolderJournal::Contents& contents) {
    const auto file = DurableFiles::OpenForReading(journalPath);
    if (file.status != LoadStatus::Ok) throw std::system_error(file.errorNumber, std::generic_category(), file.error);
    const auto stamp =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
    const fs::path kept = journalPath.string() + ".damaged-" + std::to_string(stamp.count());
    std::error_code linkError;
    if (contents.size - contents.wholeSize > contents.wholeSize) fs::create_hard_link(journalPath, kept, linkError);
    if (contents.size - contents.wholeSize > contents.wholeSize && !linkError) {
        const fs::path whole = WithSuffix(journalPath, WHOLE_FRAMES_SUFFIX);
        fs::remove(whole);
        DurableFiles::CopyRangeDurably(file, 0, contents.wholeSize, whole);
        fs::rename(whole, journalPath);
        SyncFolder(folder.parent_path());
    } else {
        DurableFiles::CopyRangeDurably(file, contents.wholeSize, contents.size, kept);
        SyncFolder(folder.parent_path());
        DurableFiles::TruncateDurably(journalPath, contents.wholeSize);
    }
    Logger::LogError("The journal " + journalPath.string() + " is damaged after " +
                     std::to_string(contents.wholeSize) + " bytes; its bytes are kept as " + kept.string());
    std::lock_guard guard(damageNoticesMutex);
    damageNotices.insert(folder.string());
}

// Leaves the journal ending at its last whole frame: a commit a crash cut
// short is dropped, a damaged end set aside.
void CutJournalTail(const fs::path& folder, const fs::path& journalPath, const FolderJournal::Contents& contents) {
    if (contents.tail == FolderJournal::Tail::Damaged) {
        SetDamageAside(folder, journalPath, contents);
        return;
    }
    Logger::LogWarning("Dropped an unfinished commit at the end of " + journalPath.string());
    DurableFiles::TruncateDurably(journalPath, contents.wholeSize);
}

// A copy in place whose journal is still inside it: the journal goes beside it,
// where every later commit of the copy appends.
void MoveCopiedJournalOut(const fs::path& folder) {
    const fs::path inside = folder / COPIED_JOURNAL_NAME;
    if (!fs::is_regular_file(fs::symlink_status(inside))) return;
    fs::rename(inside, FolderJournal::PathOf(folder));
    SyncFolder(folder);
    SyncFolder(folder.parent_path());
}

// Takes the journal's last whole frame as the folder's truth, as a start must:
// its records are served from memory until the journal is settled, and nothing
// is put in place here, so a start without room loses nothing and never opens
// an older state. A journal that cannot be read is left as it is and the folder
// refused; a journal whose folder is gone belonged to a removed slot.
void OpenJournal(const fs::path& folder, JournalState& journal) {
    journal.known = true;
    journal.exists = false;
    journal.size = 0;
    journal.waiting.clear();
    journal.seasonBefore.reset();
    journal.refusal.reset();
    ++journal.generation;
    const fs::path journalPath = FolderJournal::PathOf(folder);
    if (!fs::is_directory(folder)) {
        std::error_code ignored;
        if (fs::is_regular_file(fs::symlink_status(journalPath, ignored))) fs::remove(journalPath, ignored);
        return;
    }
    std::optional<FolderJournal::Contents> contents;
    try {
        MoveCopiedJournalOut(folder);
        contents = FolderJournal::Read(journalPath);
        if (contents && contents->tail != FolderJournal::Tail::None) CutJournalTail(folder, journalPath, *contents);
    } catch (const FolderJournal::Unreadable& e) {
        journal.refusal = e.refusal;
    } catch (const std::system_error& e) {
        journal.refusal = StoreRefusal::FromErrno(e.code().value(), e.what());
    }
    if (journal.refusal) {
        Logger::LogError("Cannot open " + folder.string() + ": its journal cannot be read (" +
                         journal.refusal->detail + "); it is kept as it is");
        return;
    }
    if (!contents) return;
    for (auto& change : contents->changes)
        journal.waiting[RecordPath(folder, change.fileName).string()] = std::move(change.record);
    if (const auto found = contents->before.find("PREFS_SEASON");
        found != contents->before.end() && found->second.record)
        journal.seasonBefore = std::move(found->second.record);
    journal.size = contents->wholeSize;
    journal.exists = journal.size > 0;
    if (!journal.exists && fs::remove(journalPath)) SyncFolder(folder.parent_path());
}

// The folder's journal as this process knows it, read from disk the first time.
std::shared_ptr<JournalState> OpenedJournalOf(const fs::path& folder) {
    auto journal = JournalOf(folder);
    std::lock_guard guard(journal->mutex);
    if (!journal->known) OpenJournal(folder, *journal);
    return journal;
}

[[noreturn]] void ThrowRefused(const fs::path& folder, const StoreRefusal& refusal) {
    throw std::runtime_error("Cannot write to " + folder.string() + ": its journal cannot be read (" +
                             refusal.detail + ")");
}

// Folder-wide operations see every record durable under its name, and no
// journal that a start could replay over them.
void SettleJournal(const fs::path& folder) {
    const auto journal = OpenedJournalOf(folder);
    std::lock_guard guard(journal->mutex);
    if (journal->refusal) ThrowRefused(folder, *journal->refusal);
    if (journal->exists || !journal->unsynced.empty()) CompactJournal(folder, *journal);
}

// Takes the folder's journal again as it stands on disk, after a commit that
// was made but not put in place, then finishes an earlier version's commit
// files, which only a folder that this version never wrote to can hold.
void RecoverCommit(const fs::path& folder) {
    {
        const auto journal = JournalOf(folder);
        std::lock_guard guard(journal->mutex);
        OpenJournal(folder, *journal);
    }
    if (SlotCommit::Recover(folder, KeepSeasonVersion)) storedVersions.ForgetUnder(folder);
}

// The record each change replaces, where the writer still holds it and the
// journal holds it too, so that a replay finds it before the patch.
std::map<std::string, std::shared_ptr<const std::string>> PatchBases(const fs::path& folder,
                                                                     const JournalState& journal,
                                                                     const FolderJournal::Changes& changes) {
    std::map<std::string, std::shared_ptr<const std::string>> bases;
    for (const SlotCommit::Change& change : changes) {
        if (!change.recordFile) continue;
        const auto waiting = journal.waiting.find(RecordPath(folder, change.fileName).string());
        if (waiting != journal.waiting.end() && waiting->second && waiting->second->bytes)
            bases[change.fileName] = waiting->second->bytes;
    }
    return bases;
}

FolderJournal::Patches PatchesOf(const FolderJournal::Changes& changes,
                                 const std::map<std::string, std::shared_ptr<const std::string>>& bases) {
    FolderJournal::Patches patches;
    for (const SlotCommit::Change& change : changes) {
        const auto base = bases.find(change.fileName);
        if (base == bases.end()) continue;
        if (auto patch = RecordPatch::Make(*base->second, *change.recordFile))
            patches[change.fileName] = {std::move(*patch), std::string(RecordHeader(*base->second))};
    }
    return patches;
}

// Whether every base the patches were made against is still the record that
// waits in the journal: a compaction meanwhile put them in place and dropped them.
bool BasesStillWait(const fs::path& folder, const JournalState& journal,
                    const std::map<std::string, std::shared_ptr<const std::string>>& bases) {
    for (const auto& [fileName, base] : bases) {
        const auto waiting = journal.waiting.find(RecordPath(folder, fileName).string());
        if (waiting == journal.waiting.end() || !waiting->second || waiting->second->bytes != base) return false;
    }
    return true;
}

// The one durable write of a change: its records staged, then its frame
// appended to the folder's journal and synced, then the records put in place.
// A record that replaces one the journal holds is written as a patch against
// it when that is clearly smaller, and the writer keeps the bytes of every
// replacing record for the next one; new records, such as a day's games, are
// not kept. Throws with nothing changed before the frame is appended, or NotCarriedOut after it.
void WriteThroughJournal(const fs::path& folder, const FolderJournal::Changes& changes) {
    const auto journal = JournalOf(folder);
    std::map<std::string, std::shared_ptr<const std::string>> bases;
    {
        std::lock_guard guard(journal->mutex);
        bases = PatchBases(folder, *journal, changes);
    }
    const auto patches = PatchesOf(changes, bases);
    auto frame = FolderJournal::FrameOf(changes, patches);
    // The folder lasts before any frame of it: a start drops the journal of a missing folder.
    DurableFiles::EnsureFolder(folder);
    std::lock_guard guard(journal->mutex);
    // A start takes what lies past MAX_READ_BYTES for damage. Commits that
    // come faster than the rewrite could carry the journal there, so the one
    // that would puts the journal's records in place and begins a new one.
    if (journal->exists && journal->size + frame.Size() > FolderJournal::MAX_READ_BYTES)
        CompactJournal(folder, *journal);
    if (!patches.empty() && !BasesStillWait(folder, *journal, bases)) frame = FolderJournal::FrameOf(changes);
    if (frame.Size() > FolderJournal::MAX_READ_BYTES)
        throw std::length_error("A save of " + std::to_string(frame.Size()) + " bytes is more than a start reads");
    const fs::path journalPath = FolderJournal::PathOf(folder);
    const bool isNew = !journal->exists && !fs::exists(fs::symlink_status(journalPath));
    journal->size = DurableFiles::AppendDurably(journalPath, frame.Pieces());
    journal->exists = true;
    journal->known = true;
    // The new journal's name lasts before its first commit counts as made.
    if (isNew) SyncFolder(folder.parent_path());
    try {
        const std::uint64_t frameStart = journal->size - frame.Size();
        const auto offsets = frame.RecordOffsets();
        std::size_t index = 0;
        for (const SlotCommit::Change& change : changes) {
            const fs::path target = RecordPath(folder, change.fileName);
            auto& waiting = journal->waiting[target.string()];
            const bool replaces = waiting.has_value() || fs::exists(fs::symlink_status(target));
            if (change.recordFile && IsSeasonFile(target) && waiting) journal->seasonBefore = std::move(waiting);
            waiting.reset();
            if (change.recordFile) {
                const std::size_t at = index++;
                const std::uint64_t stored = (at + 1 < offsets.size() ? offsets[at + 1] : frame.Size()) - offsets[at];
                waiting = FolderJournal::Span{frameStart + offsets[at], stored,
                                              std::string(RecordHeader(*change.recordFile)),
                                              replaces ? change.recordFile : nullptr};
            }
            storedVersions.Forget(target);
        }
    } catch (const std::exception& e) {
        throw SlotCommit::NotCarriedOut(std::string("A save was made but not put in place: ") + e.what());
    }
}

// Whether the change would alter what a load of its record finds: the same
// record again, or the removal of none, would only cost a durable write.
bool Alters(const JournalState& journal, const fs::path& target, const SlotCommit::Change& change) {
    const std::string_view header = change.recordFile ? RecordHeader(*change.recordFile) : std::string_view{};
    if (const auto waiting = journal.waiting.find(target.string()); waiting != journal.waiting.end()) {
        if (!change.recordFile) return waiting->second.has_value();
        return header.empty() || !waiting->second || waiting->second->header != header;
    }
    if (change.recordFile) return !storedVersions.IsStored(target, header);
    return fs::exists(fs::symlink_status(target));
}

// The record as a commit of this process left it in the journal, when it waits there.
std::optional<StoredPayload> WaitingRecord(const fs::path& folder, const fs::path& target) {
    const auto journal = OpenedJournalOf(folder);
    std::lock_guard guard(journal->mutex);
    if (journal->refusal)
        return StoredPayload{LoadStatus::Unreadable, {}, "the journal cannot be read: " + journal->refusal->detail};
    const auto found = journal->waiting.find(target.string());
    if (found == journal->waiting.end()) return std::nullopt;
    if (!found->second) return StoredPayload{};
    try {
        const std::string record = ReadSpan(OpenJournalFile(folder), *found->second);
        // Read back from the device, so its digest is checked again.
        const auto unwrapped = RecordFile::Unwrap(record);
        if (!unwrapped.valid) return StoredPayload{LoadStatus::Unreadable, {}, unwrapped.error};
        return StoredPayload{LoadStatus::Ok, std::string(unwrapped.payload), {}};
    } catch (const std::exception& e) {
        return StoredPayload{LoadStatus::Unreadable, {}, e.what()};
    }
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

// The keys of the records in `folder` whose names begin with `prefix`, the
// journal's changes not yet in place counted as they will be.
std::vector<std::string> RecordsStartingWith(const fs::path& folder, std::string_view prefix) {
    std::vector<std::string> names;
    if (!fs::is_directory(folder)) return names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || !name.starts_with(prefix) ||
            !EndsWith(name, SaveManager::RECORD_EXTENSION))
            continue;
        std::string key = name.substr(0, name.size() - SaveManager::RECORD_EXTENSION.size());
        if (StorageKey::IsValid(key)) names.push_back(std::move(key));
    }
    {
        const auto journal = OpenedJournalOf(folder);
        std::lock_guard guard(journal->mutex);
        for (const auto& [path, recordFile] : journal->waiting) {
            std::string key = fs::path(path).stem().string();
            if (!key.starts_with(prefix)) continue;
            std::erase(names, key);
            if (recordFile) names.push_back(std::move(key));
        }
    }
    return names;
}

// Removes the files of `folder` beginning with `prefix` that are no record,
// such as what a failed save left staged; nothing ever reads them.
void RemoveLeftoversStartingWith(const fs::path& folder, std::string_view prefix) {
    if (!fs::is_directory(folder)) return;
    // A compaction stages its records under these names while it holds the journal.
    const auto journal = JournalOf(folder);
    std::lock_guard guard(journal->mutex);
    std::vector<fs::path> leftovers;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.starts_with(prefix) && !EndsWith(name, SaveManager::RECORD_EXTENSION))
            leftovers.push_back(entry.path());
    }
    for (const auto& path : leftovers)
        fs::remove(path);
}

// One commit of the changes `makeChanges` returns, made while no other commit
// of the folder runs, so that what it reads of the folder stays true.
template <class MakeChanges> void CommitInFolder(const fs::path& folder, const MakeChanges& makeChanges) {
    // Other folders' writes go on meanwhile; the store's adapter keeps writes
    // of the committed keys in order.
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
    const auto& changes = makeChanges();
    std::vector<std::reference_wrapper<const SlotCommit::Change>> needed;
    {
        const auto journal = OpenedJournalOf(folder);
        std::lock_guard guard(journal->mutex);
        if (journal->refusal) ThrowRefused(folder, *journal->refusal);
        for (const auto& change : changes)
            if (Alters(*journal, RecordPath(folder, change.fileName), change)) needed.emplace_back(change);
    }
    if (needed.empty()) return;
    try {
        WriteThroughJournal(folder, needed);
    } catch (const SlotCommit::NotCarriedOut& e) {
        // Made but not put in place: finished now, or before the next commit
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
}

} // namespace

void SaveManager::Init(const fs::path& persistentDataFolder) {
    if (persistentDataFolder.empty()) throw std::invalid_argument("The persistent data folder is not set");
    std::error_code ignoredError;
    std::unique_lock folders(folderLock);
    {
        std::lock_guard guard(baseMutex);
        baseSavePath = persistentDataFolder.string() + std::string(BASE_FOLDER_NAME);
    }
    {
        // The journals on disk are what counts from here: each is replayed below.
        std::lock_guard guard(journalsMutex);
        journals.clear();
    }
    const fs::path base = fs::path(GetBaseSavePath()).parent_path();
    // Each folder on its own: one that cannot be opened keeps no other from it.
    const auto eachEntry = [&](const auto& visit) {
        std::vector<fs::directory_entry> entries;
        try {
            if (!fs::is_directory(base)) return;
            for (const auto& entry : fs::directory_iterator(base))
                entries.push_back(entry);
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
        for (const auto& entry : entries) {
            try {
                visit(entry);
            } catch (const std::exception& e) {
                Logger::LogException(e);
            }
        }
    };
    eachEntry([&](const fs::directory_entry& entry) {
        if (!entry.is_directory(ignoredError)) return;
        const std::string name = entry.path().filename().string();
        if (EndsWith(name, ASIDE_SUFFIX))
            RecoverAside(base / name.substr(0, name.size() - ASIDE_SUFFIX.size()));
        else if (EndsWith(name, STAGING_SUFFIX))
            fs::remove_all(entry.path());
    });
    eachEntry([&](const fs::directory_entry& entry) {
        const fs::path& path = entry.path();
        if (path.extension() == ".journal") {
            // A journal whose folder is gone belonged to a removed slot.
            if (!fs::is_directory(base / path.stem())) OpenedJournalOf(base / path.stem());
        } else if (entry.is_directory(ignoredError)) {
            // Journals are read when their folder is first used, so a backup's
            // is never held in memory.
            if (SlotCommit::Recover(path, KeepSeasonVersion)) storedVersions.ForgetUnder(path);
        } else if (EndsWith(path.filename().string(), ".journal.tmp") ||
                   EndsWith(path.filename().string(), ".journal" + std::string(WHOLE_FRAMES_SUFFIX))) {
            // A journal being rewritten; the one it was to replace is whole.
            fs::remove(path);
        }
    });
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
    Commit(folderName, {RecordChange{fileName, std::make_shared<const std::string>(recordFile)}});
}

void SaveManager::Commit(const std::string& folderName, const std::vector<RecordChange>& changes) {
    CommitInFolder(FolderPath(folderName), [&]() -> const std::vector<RecordChange>& { return changes; });
}

bool SaveManager::IsJournalLong(const std::string& folderName) {
    const auto journal = KnownJournalOf(FolderPath(folderName));
    if (!journal) return false;
    std::lock_guard guard(journal->mutex);
    return journal->exists && journal->size > MAX_JOURNAL_BYTES;
}

void SaveManager::TidyJournal(const std::string& folderName) {
    const fs::path folder = FolderPath(folderName);
    // Folder-wide operations wait for it; commits of the folder go on.
    std::shared_lock folders(folderLock);
    const auto journal = KnownJournalOf(folder);
    if (!journal) return;
    // One at a time: each writes the same temporary file.
    static std::mutex oneTidyingAtATime;
    std::lock_guard tidying(oneTidyingAtATime);
    RewriteJournal(folder, *journal);
}

void SaveManager::SettleJournals() {
    std::shared_lock folders(folderLock);
    for (const auto& folder : FoldersWithJournals()) {
        // A refused folder has nothing of this process to settle.
        if (const auto journal = OpenedJournalOf(folder); !journal->refusal) SettleJournal(folder);
    }
}

std::optional<StoreRefusal> SaveManager::RefusalOf(const std::string& folderName) {
    const fs::path folder = FolderPath(folderName);
    std::shared_lock folders(folderLock);
    const auto journal = OpenedJournalOf(folder);
    std::lock_guard guard(journal->mutex);
    return journal->refusal;
}

bool SaveManager::TakeDamageNotice(const std::string& folderName) {
    const fs::path folder = FolderPath(folderName);
    std::lock_guard guard(damageNoticesMutex);
    return damageNotices.erase(folder.string()) > 0;
}

std::vector<std::string> SaveManager::ListRecords(const std::string& folderName, std::string_view prefix) {
    const fs::path folder = FolderPath(folderName);
    std::shared_lock folders(folderLock);
    return RecordsStartingWith(folder, prefix);
}

StoredPayload SaveManager::Load(const std::string& fileName, const std::string& folderName) {
    const fs::path target = RecordPath(FolderPath(folderName), fileName);
    std::shared_lock folders(folderLock);
    if (auto waiting = WaitingRecord(target.parent_path(), target)) return std::move(*waiting);
    StoredPayload result = DurableFiles::ReadChecked(target);
    if (result.status == LoadStatus::Unreadable)
        Logger::LogError("Cannot read " + target.string() + ": " + result.error);
    return result;
}

void SaveManager::Delete(const std::string& fileName, const std::string& folderName) {
    Commit(folderName, {RecordChange{fileName, nullptr}});
}

void SaveManager::DeleteAll(const std::string& folderName) {
    const fs::path folder = FolderPath(folderName);
    std::unique_lock folders(folderLock);
    if (!fs::is_directory(folder))
        throw std::runtime_error("Cannot clear " + folder.string() + ": no such folder");
    SettleJournal(folder);
    storedVersions.ForgetUnder(folder);
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) fs::remove(entry.path());
    SyncFolder(folder);
}

std::size_t SaveManager::DeleteAllStartingWith(const std::string& folderName, std::string_view prefix) {
    const fs::path folder = FolderPath(folderName);
    std::size_t removed = 0;
    // One frame of removals: a purge costs a sync or two, not the settling of
    // every record the journal keeps, and a crash leaves all or none removed.
    CommitInFolder(folder, [&] {
        std::vector<RecordChange> removals;
        for (auto& key : RecordsStartingWith(folder, prefix))
            removals.push_back({std::move(key), nullptr});
        removed = removals.size();
        RemoveLeftoversStartingWith(folder, prefix);
        return removals;
    });
    return removed;
}

void SaveManager::DeleteFolder(const std::string& folderName) {
    const fs::path folder = FolderPath(folderName);
    std::unique_lock folders(folderLock);
    storedVersions.ForgetUnder(folder);
    const bool removed = fs::remove_all(folder) > 0;
    const bool hadJournal = fs::remove(FolderJournal::PathOf(folder));
    ForgetJournalsUnder(folder);
    if (removed || hadJournal) SyncFolder(folder.parent_path());
}

bool SaveManager::RestorePreviousVersion(const std::string& fileName, const std::string& folderName) {
    const fs::path folder = FolderPath(folderName);
    const fs::path target = RecordPath(folder, fileName);
    const fs::path backup = WithSuffix(WithSuffix(target, TEMPORARY_EXTENSION), BACKUP_EXTENSION);
    std::unique_lock folders(folderLock);
    SettleJournal(folder);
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
    // The source's journal is copied rather than settled: a backup costs one
    // sync for what waits in it, not one for each record it names.
    const auto journal = OpenedJournalOf(source);
    {
        // A backup without the journal's days would be an older state.
        std::lock_guard guard(journal->mutex);
        if (journal->refusal) ThrowRefused(source, *journal->refusal);
    }
    // The old copy keeps its journal until the new one, whose journal comes
    // inside it, is in place: a copy is never without the journal that makes
    // its records whole.
    ForgetJournalsUnder(target);
    if (SlotCommit::Recover(source, KeepSeasonVersion)) storedVersions.ForgetUnder(source);
    const fs::path staging = WithSuffix(target, STAGING_SUFFIX);
    fs::remove_all(staging);
    try {
        std::lock_guard guard(journal->mutex);
        // The records in place may be a settle cut short, which only the
        // journal makes whole: the copy never comes into place without it.
        fs::create_directory(staging);
        const auto live = LiveChanges(source, *journal);
        // Even empty, it takes the place of the old copy's journal.
        DurableFiles::AppendDurably(staging / COPIED_JOURNAL_NAME,
                                    live.empty() ? std::vector<std::string_view>{}
                                                 : FolderJournal::FrameOf(ChangesOf(live)).Pieces());
        CopyTree(source, staging, copySubDirs);
        ReplaceFolder(staging, target);
        MoveCopiedJournalOut(target);
    } catch (...) {
        std::error_code ignored;
        fs::remove_all(staging, ignored);
        throw;
    }
    // The copy's journal is read from disk when the copy is next used.
    ForgetJournalsUnder(target);
    storedVersions.ForgetUnder(target);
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
    // Neither journal may be replayed over the folder put in place.
    SettleJournal(from);
    SettleJournal(to);
    ReplaceFolder(from, to);
    fs::remove(FolderJournal::PathOf(from));
    ForgetJournalsUnder(from);
    storedVersions.ForgetUnder(to);
    RecoverCommit(to);
}

} // namespace xb
