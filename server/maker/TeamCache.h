#pragma once
// The saved teams kept decoded between games, by account and the version of
// the lineup the store holds: a newer lineup replaces the kept one, and a
// service among several behind one database finds a lineup saved elsewhere by
// its version.

#include "maker/SavedTeam.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <shared_mutex>
#include <string>
#include <unordered_map>

namespace xb::server {

class TeamCache {
public:
    // A team costs about twice its JSON text (50 to 100 KB) here.
    static constexpr std::size_t MAX_TEAMS = 10000;

    using Loader = std::function<SavedTeam()>;
    // The kept team of that version, or the loader's.
    std::shared_ptr<const SavedTeam> Get(const std::string& accountId, std::int64_t version,
                                         const Loader& load);
    void Put(const std::string& accountId, std::int64_t version, SavedTeam team);

private:
    struct Entry {
        std::int64_t version;
        std::shared_ptr<const SavedTeam> team;
    };

    void Keep(const std::string& accountId, std::int64_t version, std::shared_ptr<const SavedTeam> team);

    std::shared_mutex mutex_;
    std::unordered_map<std::string, Entry> teams_;
};

} // namespace xb::server
