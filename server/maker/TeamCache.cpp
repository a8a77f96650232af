/*
 * Keeps decoded teams by account behind a lock that readers share. Get runs the loader with no
 * lock held, so a slow decode does not hold up other games; two callers missing the same team may
 * both load it.
 */
#include "maker/TeamCache.h"

#include <mutex>

namespace xb::server {

std::shared_ptr<const SavedTeam> TeamCache::Get(const std::string& accountId, std::int64_t version,
                                                const Loader& load) {
    {
        std::shared_lock lock(mutex_);
        const auto found = teams_.find(accountId);
        if (found != teams_.end() && found->second.version == version) return found->second.team;
    }
    auto team = std::make_shared<const SavedTeam>(load());
    Keep(accountId, version, team);
    return team;
}

void TeamCache::Put(const std::string& accountId, std::int64_t version, SavedTeam team) {
    Keep(accountId, version, std::make_shared<const SavedTeam>(std::move(team)));
}

void TeamCache::Keep(const std::string& accountId, std::int64_t version,
                     std::shared_ptr<const SavedTeam> kept) {
    std::unique_lock lock(mutex_);
    // Dropping one team costs a decode the next time it plays.
    if (teams_.size() >= MAX_TEAMS && !teams_.contains(accountId)) teams_.erase(teams_.begin());
    auto& entry = teams_[accountId];
    // A slower load of an older version must not replace a newer lineup. A new entry has no team
    // yet and is always filled. Get still returns what it loaded, even when that is not kept.
    if (!entry.team || entry.version <= version) entry = {version, std::move(kept)};
}

} // namespace xb::server
