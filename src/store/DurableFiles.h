#pragma once
// The file operations the store is built from: a file written in full and
// synced before anyone may rename it into place, a folder synced so that its
// renames and removals last, and a checked read that opens regular files only.

#include "store/LoadResult.h"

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
// Cuts `path` to `size` bytes durably; nothing happens when it is missing.
void TruncateDurably(const std::filesystem::path& path, std::uint64_t size = 0);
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

// A regular file open for reading: missing (no error), refused with the
// reason and its error number (0 for what is not a file), or open with its size.
struct ReadableFile {
    LoadStatus status = LoadStatus::Missing;
    std::string error;
    int errorNumber = 0;
    std::uint64_t size = 0;
    int fd = -1;

    ReadableFile() = default;
    ReadableFile(ReadableFile&& other) noexcept;
    ReadableFile& operator=(ReadableFile&&) = delete;
    ~ReadableFile();
};
// Anything but a regular file is refused before it is opened: a pipe would
// block the reader, a link could lead outside the save folders.
ReadableFile OpenForReading(const std::filesystem::path& path);
// `length` bytes from `offset`, fewer at the end of the file. Throws std::system_error.
std::string ReadAt(const ReadableFile& file, std::uint64_t offset, std::size_t length);
// Writes the bytes of `from` from `begin` to `end` to the new file `to`, synced.
void CopyRangeDurably(const ReadableFile& from, std::uint64_t begin, std::uint64_t end,
                      const std::filesystem::path& to);

// Missing; unreadable with the reason; or the payload of a record file whose
// envelope holds, with OpenForReading's refusals.
StoredPayload ReadChecked(const std::filesystem::path& path);
// The same refusals, but the whole file as it is, without a record's envelope.
StoredPayload ReadWhole(const std::filesystem::path& path);

} // namespace xb::DurableFiles
