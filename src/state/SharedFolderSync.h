#pragma once
// Renames in one folder made durable together: a folder sync that begins after
// a rename covers it, so the writers of a folder that finish meanwhile wait for
// one sync instead of each running its own.

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace xb {

class SharedFolderSync {
public:
    // `syncFolder` makes the renames made in a folder so far durable; false when it cannot.
    explicit SharedFolderSync(std::function<bool(const std::filesystem::path&)> syncFolder);

    // Call after a rename in `folder`: returns once a sync of it begun after the
    // rename has ended; false when that sync failed.
    bool SyncAfterRename(const std::filesystem::path& folder);

private:
    struct Folder {
        std::mutex mutex;
        std::condition_variable synced;
        std::uint64_t renames = 0;
        std::uint64_t renamesSynced = 0;
        std::uint64_t renamesFailed = 0;
        bool isSyncing = false;
    };

    std::shared_ptr<Folder> FolderOf(const std::filesystem::path& folder);

    std::function<bool(const std::filesystem::path&)> syncFolder_;
    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<Folder>> folders_;
};

} // namespace xb
