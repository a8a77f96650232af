/*
 * Writes, appends, copies and reads files through POSIX calls, so that callers decide when bytes
 * are forced to the disk. Writers throw std::system_error on failure, while OpenForReading,
 * ReadWhole and ReadChecked report a file they cannot use through a status. Whole files are
 * written by creating a new file, writing all bytes, syncing if asked and closing. Syncing a file
 * does not sync its name in the folder; SyncFolder does that separately.
 */
#include "store/DurableFiles.h"

#include "model/Logger.h"
#include "store/RecordFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace xb::DurableFiles {
namespace {

[[noreturn]] void ThrowErrno(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

// Owns one descriptor and closes it on every way out, so it cannot be copied: two owners would
// close the same number twice. The destructor ignores a failing close, which suits paths that
// already throw; a successful write ends with Close instead.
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
        // Cleared before the close, so that when ThrowErrno unwinds, the destructor does not close
        // the number again; by then it may belong to another file.
        fd_ = -1;
        if (::close(fd) != 0) ThrowErrno(what);
    }

private:
    int fd_;
};

// Always a new file: a temporary that a crash left behind may be linked into a
// backup, which must not change under it. Readable by this user alone: the
// store holds the backend login's custom id, which logs in whoever reads it.
int CreateNewFile(const fs::path& path) {
    constexpr int flags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
    int fd = ::open(path.c_str(), flags, 0600);
    // O_EXCL refuses a name already taken. Unlinking removes only this name, so a backup linked to
    // the old file keeps its contents, and the second open creates a separate file. A failure
    // returns a negative descriptor with errno set.
    if (fd < 0 && errno == EEXIST && ::unlink(path.c_str()) == 0) fd = ::open(path.c_str(), flags, 0600);
    return fd;
}

StoredPayload Refused(std::string error) {
    return {LoadStatus::Unreadable, {}, std::move(error)};
}

void WriteAll(int fd, std::string_view data, const fs::path& path) {
    std::size_t written = 0;
    // A write may take fewer bytes than offered: if 4 of 10 are taken, the next call starts at
    // byte 4 with 6 left. An interrupted call is simply repeated.
    while (written < data.size()) {
        const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowErrno("Cannot write " + path.string());
        }
        written += static_cast<std::size_t>(n);
    }
}

void WriteNewFile(const fs::path& path, std::string_view data, bool sync) {
    FileDescriptor file(CreateNewFile(path));
    if (!file.IsOpen()) ThrowErrno("Cannot create " + path.string());
    WriteAll(file.Get(), data, path);
    // Needs the descriptor still open, so it comes before Close.
    if (sync && ::fsync(file.Get()) != 0) ThrowErrno("Cannot sync " + path.string());
    file.Close("Cannot write " + path.string());
}

} // namespace

void WriteDurably(const fs::path& path, std::string_view data) {
    WriteNewFile(path, data, true);
}

// After a power loss the contents may be missing or partial unless SyncFile was called on the path
// since.
void WriteUnsynced(const fs::path& path, std::string_view data) {
    WriteNewFile(path, data, false);
}

// Adds the pieces in order at the end of the file, creating it if needed, and returns the new
// length: pieces of 8 and 20 bytes on a 100-byte file give 128. Links and anything but a regular
// file are refused.
std::uint64_t AppendDurably(const fs::path& path, const std::vector<std::string_view>& pieces) {
    // Never waits on a pipe that stands at the name.
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600));
    if (!file.IsOpen()) ThrowErrno("Cannot open " + path.string());
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) ThrowErrno("Cannot read the size of " + path.string());
    if (!S_ISREG(info.st_mode)) throw std::system_error(EINVAL, std::generic_category(), path.string());
    // Serves as both the place to write and the length to cut back to should a piece or the sync
    // fail.
    const auto size = static_cast<off_t>(info.st_size);
    try {
        if (::lseek(file.Get(), size, SEEK_SET) < 0) ThrowErrno("Cannot append to " + path.string());
        for (const auto piece : pieces)
            WriteAll(file.Get(), piece, path);
        // Flushes the data and the new length, which is needed to read it back, but may leave out
        // times and the like.
        if (::fdatasync(file.Get()) != 0) ThrowErrno("Cannot sync " + path.string());
    } catch (...) {
        // A frame cut short would hide every later one from the next start.
        if (::ftruncate(file.Get(), size) == 0) ::fdatasync(file.Get());
        throw;
    }
    file.Close("Cannot write " + path.string());
    std::uint64_t written = 0;
    for (const auto piece : pieces)
        written += piece.size();
    return static_cast<std::uint64_t>(size) + written;
}

void TruncateDurably(const fs::path& path, std::uint64_t size) {
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (!file.IsOpen()) {
        // A missing file has nothing to cut, so it counts as done.
        if (errno == ENOENT) return;
        ThrowErrno("Cannot open " + path.string());
    }
    // `size` should not exceed the present length, since ftruncate would fill the gap with zero
    // bytes.
    if (::ftruncate(file.Get(), static_cast<off_t>(size)) != 0 || ::fdatasync(file.Get()) != 0)
        ThrowErrno("Cannot cut " + path.string());
}

// Copies the bytes from `begin` up to but not including `end`, at most 1 MiB in memory at a time:
// 0 to 2,500,000 goes as two chunks of 1,048,576 and one of 402,848. An empty range still creates
// an empty, synced file.
void CopyRangeDurably(const ReadableFile& from, std::uint64_t begin, std::uint64_t end, const fs::path& to) {
    FileDescriptor file(CreateNewFile(to));
    if (!file.IsOpen()) ThrowErrno("Cannot create " + to.string());
    constexpr std::uint64_t CHUNK = std::uint64_t{1} << 20;
    for (std::uint64_t at = begin; at < end; at += CHUNK) {
        const std::string chunk = ReadAt(from, at, static_cast<std::size_t>(std::min(CHUNK, end - at)));
        // The source ended before `end`; the copy stops there without an error.
        if (chunk.empty()) break;
        WriteAll(file.Get(), chunk, to);
    }
    if (::fsync(file.Get()) != 0) ThrowErrno("Cannot sync " + to.string());
    file.Close("Cannot write " + to.string());
}

// Flushes what was written earlier through other descriptors too, so opening for reading is
// enough.
void SyncFile(const fs::path& path) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen() || ::fsync(file.Get()) != 0) ThrowErrno("Cannot sync " + path.string());
}

bool SyncFolder(const fs::path& folder) {
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.IsOpen() && ::fsync(dir.Get()) == 0) return true;
    // Some file systems cannot sync a folder and answer EINVAL; that counts as success, as trying
    // again would not help. Other failures are logged and returned as false, not thrown.
    if (errno == EINVAL) return true;
    Logger::LogWarning("Cannot sync folder " + folder.string() + ": " + std::strerror(errno));
    return false;
}

void EnsureFolder(const fs::path& folder, const std::function<bool(const fs::path&)>& syncFolder) {
    if (fs::is_directory(folder)) return;
    std::vector<fs::path> created;
    // Collects the missing levels from the inside out before they are made, as afterwards they
    // could not be told from old ones. With only /a present, /a/b/c gives c, then b, and the loop
    // at the end syncs /a, then /a/b.
    for (fs::path level = folder; !level.empty() && !fs::exists(level); level = level.parent_path()) {
        created.push_back(level);
        // The root is its own parent, so without this stop the walk could go on forever.
        if (level == level.parent_path()) break;
    }
    fs::create_directories(folder);
    // Outermost first: a new folder's entry lasts only once its parent is synced.
    for (auto level = created.rbegin(); level != created.rend(); ++level)
        syncFolder(level->parent_path());
}

ReadableFile::~ReadableFile() {
    if (fd >= 0) ::close(fd);
}

// The source is left with -1, so only the new object closes the descriptor.
ReadableFile::ReadableFile(ReadableFile&& other) noexcept
    : status(other.status), error(std::move(other.error)), errorNumber(other.errorNumber), size(other.size),
      fd(std::exchange(other.fd, -1)) {}

// Three outcomes: a missing path leaves the status and descriptor as a new ReadableFile has them,
// a refused one is Unreadable with a reason, and Ok comes with the size and an open descriptor.
// `errorNumber` is 0 when the entry is simply not a regular file.
ReadableFile OpenForReading(const fs::path& path) {
    ReadableFile file;
    const auto refuse = [&](int number, std::string why) {
        file.status = LoadStatus::Unreadable;
        file.errorNumber = number;
        file.error = std::move(why);
        return std::move(file);
    };
    struct stat entry {};
    if (::lstat(path.c_str(), &entry) != 0) {
        // ENOTDIR means a parent in the path is not a folder, so the file cannot exist and counts
        // as missing.
        if (errno == ENOENT || errno == ENOTDIR) return file;
        return refuse(errno, std::strerror(errno));
    }
    if (!S_ISREG(entry.st_mode)) return refuse(0, "not a file");
    // Should the entry change after the look, the open still neither follows a
    // link nor waits for a writer, and what it opened is checked again.
    file.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (file.fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return file;
        if (errno == ELOOP) return refuse(0, "not a file");
        return refuse(errno, std::strerror(errno));
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) return refuse(errno, std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return refuse(0, "not a file");
    file.status = LoadStatus::Ok;
    file.size = static_cast<std::uint64_t>(info.st_size);
    return file;
}

// Returns fewer bytes when the file ends first: 5 asked at offset 8 of a 10-byte file give 2.
// pread leaves the descriptor's own position alone, so reads do not depend on their order.
std::string ReadAt(const ReadableFile& file, std::uint64_t offset, std::size_t length) {
    std::string bytes(length, '\0');
    std::size_t read = 0;
    while (read < bytes.size()) {
        const ssize_t n = ::pread(file.fd, bytes.data() + read, bytes.size() - read,
                                  static_cast<off_t>(offset + read));
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowErrno("Cannot read");
        }
        if (n == 0) break;
        read += static_cast<std::size_t>(n);
    }
    bytes.resize(read);
    return bytes;
}

StoredPayload ReadWhole(const fs::path& path) {
    ReadableFile file = OpenForReading(path);
    if (file.status != LoadStatus::Ok) return {file.status, {}, std::move(file.error)};
    // Checked before ReadAt allocates the whole size, so an oversized file costs no memory.
    if (file.size > RecordFile::HEADER_SIZE + RecordFile::MAX_PAYLOAD_SIZE) return Refused("the file is too large");
    try {
        return {LoadStatus::Ok, ReadAt(file, 0, static_cast<std::size_t>(file.size)), {}};
    } catch (const std::system_error& e) {
        return Refused(e.code().message());
    }
}

// Returns the payload alone: the header is cut off only after Unwrap has accepted the whole file,
// and a rejected one comes back as Unreadable with no bytes.
StoredPayload ReadChecked(const fs::path& path) {
    StoredPayload file = ReadWhole(path);
    if (file.status != LoadStatus::Ok) return file;
    const RecordFile::Unwrapped unwrapped = RecordFile::Unwrap(file.payload);
    if (!unwrapped.valid) return Refused(unwrapped.error);
    file.payload.erase(0, RecordFile::HEADER_SIZE);
    return file;
}

} // namespace xb::DurableFiles
