#pragma once
// A sport's yearly statistics snapshots of the current slot, stored one key
// a year under PREFS_SEASON_STATS_HISTORY_{year}: the last MAX_CACHED_YEARS
// read are kept, a year without a snapshot remembered as none.

#include "model/StringExtensions.h"
#include "store/IDataSaver.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace xb {

template <class Snapshot> class YearlySnapshots {
public:
    static inline const std::string PREFS_SEASON_STATS_HISTORY = "PREFS_SEASON_STATS_HISTORY_{0}";
    static constexpr std::size_t MAX_CACHED_YEARS = 10;

    static std::string Key(int year) { return StringExtensions::Format(PREFS_SEASON_STATS_HISTORY, year); }

    // Stores the year's snapshot; a year is taken once, at its season's end,
    // so what was read of it before stays as read.
    void Save(IDataSaver& saver, int year, const std::shared_ptr<Snapshot>& snapshot) {
        saver.Save(Key(year), snapshot);
    }

    std::shared_ptr<Snapshot> Get(IDataSaver& saver, int year) {
        {
            std::lock_guard lock(mutex);
            for (const auto& [cachedYear, snapshot] : cache)
                if (cachedYear == year) return snapshot;
        }
        auto loaded = saver.template Load<Snapshot>(Key(year));
        std::lock_guard lock(mutex);
        cache.emplace_back(year, loaded);
        if (cache.size() > MAX_CACHED_YEARS) cache.erase(cache.begin());
        return loaded;
    }

    void Clear() {
        std::lock_guard lock(mutex);
        cache.clear();
    }

private:
    std::mutex mutex;
    // Years in the order they were first read.
    std::vector<std::pair<int, std::shared_ptr<Snapshot>>> cache;
};

} // namespace xb
