#pragma once
// The file operations the store is built from: a file written in full and
// synced before anyone may rename it into place, a folder synced so that its
// renames and removals last, and a checked read that opens regular files only.

#include "state/LoadResult.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace xb::DurableFiles {

// Creates `path` anew (never truncating a file another name may share), writes
// `data` and syncs it. Throws std::system_error.
void WriteDurably(const std::filesystem::path& path, std::string_view data);
// The same without the sync: durable only once SyncFile has run on it.
void WriteUnsynced(const std::filesystem::path& path, std::string_view data);
// Adds the pieces, one after another, at the end of `path` (created when
// missing) and syncs its data; a failed append is cut off again. Returns the
// file's new size. Throws std::system_error.
std::uint64_t AppendDurably(const std::filesystem::path& path, const std::vector<std::string_view>& pieces);
// Empties `path` durably; nothing happens when it is missing.
void TruncateDurably(const std::filesystem::path& path);
// Syncs an existing file. Throws std::system_error.
void SyncFile(const std::filesystem::path& path);
// Makes the renames and removals inside `folder` durable. Some file systems
// cannot sync a folder; the data itself is synced already, so that is only
// logged. False when the folder could not be synced.
bool SyncFolder(const std::filesystem::path& folder);
// Creates the folder and every missing parent, each made durable in its own
// parent by `syncFolder` (SyncFolder unless a test watches).
void EnsureFolder(const std::filesystem::path& folder,
                  const std::function<bool(const std::filesystem::path&)>& syncFolder = SyncFolder);

// Missing; unreadable with the reason; or the payload of a record file whose
// envelope holds. Anything but a regular file is refused before it is read: a
// pipe would block the reader, a link could lead outside the save folders.
StoredPayload ReadChecked(const std::filesystem::path& path);
// The same refusals, but the whole file as it is, without a record's envelope.
StoredPayload ReadWhole(const std::filesystem::path& path);

} // namespace xb::DurableFiles
