/*
 * Remembers a file's header and stat identity after a write, and later tells by a fresh stat
 * whether the same file is still there. The mutex guards the map alone; files are looked at
 * outside it.
 */
#include "store/StoredVersions.h"

#include <optional>

namespace xb {
namespace {

bool SameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

std::optional<struct stat> FileInfo(const std::filesystem::path& path) {
    struct stat info {};
    // A missing file, a failed stat and anything but a regular file all count as no file.
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return info;
}

} // namespace

bool StoredVersions::IsStored(const std::filesystem::path& path, std::string_view header) const {
    if (header.empty()) return false;
    Version remembered;
    {
        std::lock_guard lock(mutex_);
        const auto found = versions_.find(path.string());
        if (found == versions_.end() || found->second.header != header) return false;
        remembered = found->second;
    }
    const auto info = FileInfo(path);
    // The change time also shows a write whose modified time was set back afterwards.
    return info && info->st_dev == remembered.device && info->st_ino == remembered.inode &&
           info->st_size == remembered.size && SameTime(info->st_mtim, remembered.modified) &&
           SameTime(info->st_ctim, remembered.changed);
}

void StoredVersions::Remember(const std::filesystem::path& path, std::string_view header) {
    const auto info = header.empty() ? std::nullopt : FileInfo(path);
    std::lock_guard lock(mutex_);
    if (!info) {
        // Without a header or a file, an older entry must not go on vouching for the path.
        versions_.erase(path.string());
        return;
    }
    if (versions_.size() >= MAX_PATHS) versions_.clear();
    versions_.insert_or_assign(path.string(), Version{std::string(header), info->st_dev, info->st_ino,
                                                      info->st_size, info->st_mtim, info->st_ctim});
}

void StoredVersions::Forget(const std::filesystem::path& path) {
    std::lock_guard lock(mutex_);
    versions_.erase(path.string());
}

void StoredVersions::ForgetUnder(const std::filesystem::path& folder) {
    // The closing separator keeps siblings apart: saves/1 becomes saves/1/, which does not match
    // saves/10/a.
    const std::string prefix = (folder / "").string();
    std::lock_guard lock(mutex_);
    std::erase_if(versions_, [&](const auto& entry) { return entry.first.starts_with(prefix); });
}

} // namespace xb
