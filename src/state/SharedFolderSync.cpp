/*
 * Groups folder syncs by counting renames: each caller takes a number and returns once a finished
 * sync has covered it. Whichever caller finds no sync running performs the next one for all.
 */
#include "state/SharedFolderSync.h"

namespace xb {

SharedFolderSync::SharedFolderSync(std::function<bool(const std::filesystem::path&)> syncFolder)
    : syncFolder_(std::move(syncFolder)) {}

bool SharedFolderSync::SyncAfterRename(const std::filesystem::path& folder) {
    const auto state = FolderOf(folder);
    std::unique_lock lock(state->mutex);
    // If renames 2 and 3 arrive while the sync for 1 runs, both wait; one of them then syncs with
    // `covered` at 3, and the other returns without a sync.
    const std::uint64_t ticket = ++state->renames;
    while (state->renamesSynced < ticket) {
        if (state->isSyncing) {
            state->synced.wait(lock);
            continue;
        }
        // Every rename counted so far happened before this sync begins.
        state->isSyncing = true;
        const std::uint64_t covered = state->renames;
        // Released during the sync so that other writers can count their renames and wait.
        lock.unlock();
        const bool ok = syncFolder_(folder);
        lock.lock();
        state->isSyncing = false;
        state->renamesSynced = covered;
        if (!ok) state->renamesFailed = covered;
        state->synced.notify_all();
    }
    return state->renamesFailed < ticket;
}

std::shared_ptr<SharedFolderSync::Folder> SharedFolderSync::FolderOf(const std::filesystem::path& folder) {
    std::lock_guard lock(mutex_);
    // The key is the path's text, so two spellings of one folder get separate states.
    auto& state = folders_[folder.string()];
    if (!state) state = std::make_shared<Folder>();
    return state;
}

} // namespace xb
