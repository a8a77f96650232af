#pragma once
// The file back end of the store: the folder layout under the host's data folder
// and every file operation on it. Every write or deletion of a folder, alone or
// in a commit of several, is one frame appended to the folder's journal and
// synced once (FolderJournal); its records wait in memory, where loads find
// them, and are written under their real names only when the journal is
// settled: then they are synced in place and it starts again. A start reads
// what the journal holds and puts nothing in place. A large journal is rewritten with only the
// last version of each waiting record when its writer asks (TidyJournal), while
// the folder's commits go on. Folder-wide operations
// compact it first, but a copy of a folder takes its journal along instead
// and a purge of records by prefix is a commit of their removals. A record
// saved again unchanged, its file untouched since, is not written again. The season keeps the version before its last replacing
// save. Folders are replaced by moving the old folder aside first, so a
// failure half-way loses nothing and the next Init finishes or undoes the move.
//
// Writes of one folder never overlap, even from two adapters, and folder-wide
// operations wait for running file operations and hold them off meanwhile.

#include "store/LoadResult.h"
#include "store/SlotCommit.h"
#include "store/StoreRefusal.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace xb {

class SaveManager {
public:
    // The season key with the temporary suffix: a replacing save of it keeps a backup.
    static constexpr std::string_view PREFS_SEASON_PATH = "PREFS_SEASON.tmp";
    static constexpr std::string_view BASE_FOLDER_NAME = "/XB21/";
    static constexpr std::string_view DEFAULT_FOLDER_NAME = "Save";
    static constexpr std::string_view RECORD_EXTENSION = ".binary";
    static constexpr std::string_view TEMPORARY_EXTENSION = ".tmp";
    static constexpr std::string_view BACKUP_EXTENSION = ".vknbk";

    // Fixes the base folder to `persistentDataFolder` + "/XB21/", finishes or
    // undoes a folder replacement or an earlier version's commit that a crash
    // interrupted, and reads each folder's journal, whose last whole frame is
    // the folder's state until the journal is settled. A damaged end is kept
    // beside the folder; a journal that cannot be read is kept as it is and its
    // folder refused (RefusalOf) until a later start can read it.
    static void Init(const std::filesystem::path& persistentDataFolder);
    // Empty before Init.
    static std::string GetBaseSavePath();
    // Base folder + `folderName` + "/". Throws std::logic_error before Init.
    static std::string DetermineSavePath(const std::string& folderName);

    // Writes a whole record file (RecordCodec::Encode) under `fileName`.
    static void Save(std::string_view recordFile, const std::string& fileName, const std::string& folderName);
    // The checked payload of `fileName`; a damaged file is logged and unreadable.
    static StoredPayload Load(const std::string& fileName, const std::string& folderName);
    using RecordChange = SlotCommit::Change;
    // Writes and deletions in one folder that the next load sees all or none of,
    // with one sync. Records saved again unchanged are left as they are.
    static void Commit(const std::string& folderName, const std::vector<RecordChange>& changes);
    // Whether the folder's journal has grown past its size, so that its writer
    // should run TidyJournal, off the path of its commits.
    static bool IsJournalLong(const std::string& folderName);
    // Rewrites a journal grown past its size with only the last version of each
    // record, while commits of the folder go on; nothing happens to a short one.
    static void TidyJournal(const std::string& folderName);
    // Makes every record this process put in place durable under its name and
    // removes the journals, as a folder-wide operation does first.
    static void SettleJournals();
    // Why the folder cannot be read or written; none when it can.
    static std::optional<StoreRefusal> RefusalOf(const std::string& folderName);
    // True, once, when a start found the folder's journal damaged, kept the
    // damaged end beside it and opened the folder at its last whole frame.
    static bool TakeDamageNotice(const std::string& folderName);
    // The keys of the records in the folder whose names begin with `prefix`.
    static std::vector<std::string> ListRecords(const std::string& folderName, std::string_view prefix);
    // Nothing happens when the file does not exist.
    static void Delete(const std::string& fileName, const std::string& folderName);
    // Every file directly in the folder; throws when the folder does not exist.
    static void DeleteAll(const std::string& folderName);
    // Every record of the folder whose name begins with `prefix`, removed in one
    // commit, and any other file so named; returns how many records.
    static std::size_t DeleteAllStartingWith(const std::string& folderName, std::string_view prefix);
    // The folder and everything in it; nothing happens when it does not exist.
    static void DeleteFolder(const std::string& folderName);

    // Puts the kept previous version of `fileName` back in place of the current one.
    // False, changing nothing, when there is none or it is damaged (logged).
    static bool RestorePreviousVersion(const std::string& fileName, const std::string& folderName);
    // Makes the destination an exact copy of the source, the changes waiting in
    // the source's journal as the copy's journal. The copy is built beside it
    // and swapped in, so a failure leaves the previous copy whole.
    static void CopyFolder(const std::string& sourceDirName, const std::string& destDirName,
                           bool copySubDirs);
    // Replaces the destination folder by the source folder, which is used up.
    // Changes nothing, and logs, when either is missing.
    static void RestoreFolder(const std::string& source, const std::string& destination);
};

} // namespace xb
