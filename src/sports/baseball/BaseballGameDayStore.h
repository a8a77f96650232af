#pragma once
// The season's game days between memory and disk: a few recently used days
// cached, the ids of those that may differ from their stored copy, the stored
// days a new calendar dropped, and the days of a calendar being drawn, which
// are stored together. None of it is part of the season's record.

#include "state/ChangedDayMarks.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class BaseballGameDay;

class BaseballGameDayStore {
public:
    static constexpr std::size_t MAX_DAYS_TO_SAVE = 3;

    // Caches the day, marked changed until stored, and stores it at once,
    // or with the calendar being drawn.
    void Add(std::shared_ptr<BaseballGameDay> gameDay);
    // Runs `draw`, then stores every day it added, also when it throws.
    void DrawCalendar(const std::function<void()>& draw);
    // Cached (and then counted as changed), else loaded; a loaded day is
    // cached and marked only when `cachesLoaded`. None for an id no day can
    // be stored under.
    std::shared_ptr<BaseballGameDay> Get(const std::string& gameDayId, bool cachesLoaded);
    void MarkChanged(std::shared_ptr<BaseballGameDay> gameDay);
    // Stores every cached day changed since it was last stored, then keeps
    // only the MAX_DAYS_TO_SAVE latest cached.
    void Save();
    // The same through the save adapter's asynchronous writes; the days stay
    // marked changed, since those writes are not waited for.
    void SaveAsync();
    // Forgets the cache; the calendar's stored days are deleted by the next
    // DeleteDropped.
    void Forget(const std::vector<std::string>& calendarIds);
    // Deletes the stored days Forget dropped, but none of `calendarIds`.
    void DeleteDropped(const std::vector<std::string>& calendarIds);
    // Oldest first.
    std::size_t CachedCount() const { return listGamedays.size(); }

private:
    std::shared_ptr<BaseballGameDay> Cached(const std::string& gameDayId) const;
    void Cache(std::shared_ptr<BaseballGameDay> gameDay);
    // Drops the oldest cached days beyond MAX_DAYS_TO_SAVE.
    void TrimCache();

    std::vector<std::shared_ptr<BaseballGameDay>> listGamedays;
    // Cached days that may differ from their stored copy.
    ChangedDayMarks changedGameDays;
    // Stored days no longer in the calendar, deleted by the next save.
    std::vector<std::string> droppedGameDayIds;
    // While a calendar is drawn, its days wait here to be stored together.
    std::vector<std::shared_ptr<BaseballGameDay>>* calendarDays = nullptr;
};

} // namespace xb
