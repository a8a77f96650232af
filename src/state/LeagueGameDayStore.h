#pragma once
// A league's game days between memory and the save slot, for any sport's day
// type: a few days cached by id (a day the slot lacks is cached as none, so it
// is looked for once), emptied whole when a request finds more than
// MAX_CACHED_DAYS - 1 of them. A day handed out may be changed by its holder,
// so it counts as changed until it is stored (ChangedDayMarks); the changed
// days are stored before the cache drops them, so a played day is never lost
// to a full cache.

#include "model/Logger.h"
#include "state/ChangedDayMarks.h"
#include "state/DataContainer.h"
#include "store/IDataSaver.h"
#include "store/SlotChanges.h"

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace xb {

template <class Day> class LeagueGameDayStore {
public:
    static constexpr std::size_t MAX_CACHED_DAYS = 8;

    // Caches the day and stores it at once; a day whose write fails stays
    // changed, so the next save writes it. An id already cached is refused.
    void Add(const std::shared_ptr<Day>& gameDay) {
        if (!gameDay) throw std::invalid_argument("No game day to add");
        if (cache.contains(gameDay->id)) throw std::logic_error("The game day " + gameDay->id + " is already kept");
        cache[gameDay->id] = gameDay;
        changed.Mark(gameDay->id);
        Store({gameDay});
    }

    // Runs `draw`; the days it adds reach the slot in one commit, one durable
    // write for all of them. When `draw` or the commit fails, they stay
    // changed, so the next save writes them.
    void DrawCalendar(const std::function<void()>& draw) { InOneSlotCommit(DataContainer::Instance().Saver(), draw); }

    // Cached, else loaded and cached (also when the slot has none).
    std::shared_ptr<Day> Get(const std::string& gameDayId) {
        if (cache.size() >= MAX_CACHED_DAYS) Drop();
        if (const auto cached = cache.find(gameDayId); cached != cache.end()) {
            if (cached->second) changed.Mark(gameDayId);
            return cached->second;
        }
        auto loaded = DataContainer::Instance().template GetGameDay<Day>(gameDayId);
        cache[gameDayId] = loaded;
        if (loaded) changed.Mark(gameDayId);
        return loaded;
    }

    // Stores every changed cached day; the first failure is rethrown once all were tried.
    void Save() {
        std::vector<std::shared_ptr<Day>> days;
        for (const auto& [id, day] : cache)
            if (day && changed.IsMarked(id)) days.push_back(day);
        Store(days);
    }

    // The same through the adapter's background writes, each day encoded now;
    // the days stay changed, since those writes are not waited for.
    void SaveAsync(IDataSaver& saver) {
        for (const auto& [id, day] : cache)
            if (day && changed.IsMarked(id)) saver.SaveAsync(DataContainer::PREFS_GAMEDAY + id, day);
    }

    // Forgets the cache and deletes every stored day of `calendarIds` in one
    // commit, a sync rather than one for each day; a day that cannot be named
    // is logged and the others still go.
    void DeleteAll(const std::vector<std::string>& calendarIds) {
        cache.clear();
        changed.Clear();
        auto& hub = DataContainer::Instance();
        try {
            // Without a slot there is nothing stored to delete.
            if (hub.Saver().GetCurrentGameId().empty()) return;
            SlotChanges removals(hub.Saver());
            for (const auto& id : calendarIds) {
                try {
                    hub.DeleteGameDay(id);
                } catch (const std::exception& e) {
                    Logger::LogException(e);
                }
            }
            removals.Commit();
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
    }

    std::size_t CachedCount() const { return cache.size(); }
    std::vector<std::shared_ptr<Day>> CachedDays() const {
        std::vector<std::shared_ptr<Day>> days;
        for (const auto& [id, day] : cache)
            if (day) days.push_back(day);
        return days;
    }

private:
    // The cache is dropped whole, its changed days stored first; a day that
    // cannot be stored keeps the cache, so nothing played is lost.
    void Drop() {
        Save();
        cache.clear();
    }

    void Store(const std::vector<std::shared_ptr<Day>>& days) {
        auto& hub = DataContainer::Instance();
        changed.Store(days, hub.Saver(), [&hub](const std::shared_ptr<Day>& day) { hub.saveGameDay(day); });
    }

    std::map<std::string, std::shared_ptr<Day>> cache;
    ChangedDayMarks changed;
};

} // namespace xb
