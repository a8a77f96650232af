#include "sports/baseball/BaseballGameDayStore.h"

#include "sports/baseball/BaseballGameDay.h"
#include "state/DataContainer.h"
#include "store/SlotChanges.h"
#include "store/StorageKey.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace xb {
namespace {

DataContainer& Hub() {
    return DataContainer::Instance();
}

// Asynchronous saves are not part of the hub's game-day operations.
IDataSaver& HubSaver() {
    const auto& saver = Hub().DataSaver;
    if (!saver) throw std::logic_error("BaseballSeason: no save adapter for the game days");
    return *saver;
}

// Every day is tried, and the first failure is rethrown. Inside the slot's
// held changes a write only joins the commit, so the days are written one
// after another on the caller's thread.
void StoreGameDays(const std::vector<std::shared_ptr<BaseballGameDay>>& days, ChangedDayMarks& changed) {
    changed.Store(days, HubSaver(), [](const std::shared_ptr<BaseballGameDay>& day) { Hub().saveGameDay(day); });
}

// A calendar's days reach the slot in one commit, one durable write for all of
// them; without a current slot each is stored alone, as the adapter allows.
// A day whose commit failed stays changed, so the next save writes it.
void StoreBaseballCalendar(const std::vector<std::shared_ptr<BaseballGameDay>>& days, ChangedDayMarks& changed) {
    InOneSlotCommit(HubSaver(), [&] { StoreGameDays(days, changed); });
}

} // namespace

void BaseballGameDayStore::Add(std::shared_ptr<BaseballGameDay> gameDay) {
    // Marked until stored, so a day whose first write fails is written by the next save.
    MarkChanged(gameDay);
    if (calendarDays)
        calendarDays->push_back(std::move(gameDay));
    else
        StoreGameDays({gameDay}, changedGameDays);
}

void BaseballGameDayStore::DrawCalendar(const std::function<void()>& draw) {
    std::vector<std::shared_ptr<BaseballGameDay>> added;
    calendarDays = &added;
    try {
        draw();
    } catch (...) {
        calendarDays = nullptr;
        StoreBaseballCalendar(added, changedGameDays);
        throw;
    }
    calendarDays = nullptr;
    StoreBaseballCalendar(added, changedGameDays);
}

std::shared_ptr<BaseballGameDay> BaseballGameDayStore::Get(const std::string& gameDayId, bool cachesLoaded) {
    if (auto cached = Cached(gameDayId)) {
        changedGameDays.Mark(gameDayId);
        return cached;
    }
    // An id no day can be stored under (a damaged calendar) finds nothing.
    if (!StorageKey::IsId(gameDayId)) return nullptr;
    auto loaded = Hub().GetGameDay<BaseballGameDay>(gameDayId);
    if (loaded && cachesLoaded) MarkChanged(loaded);
    return loaded;
}

void BaseballGameDayStore::MarkChanged(std::shared_ptr<BaseballGameDay> gameDay) {
    if (!gameDay) return;
    changedGameDays.Mark(gameDay->id);
    Cache(std::move(gameDay));
}

void BaseballGameDayStore::Save() {
    std::vector<std::shared_ptr<BaseballGameDay>> changed;
    for (const auto& gameDay : listGamedays)
        if (changedGameDays.IsMarked(gameDay->id)) changed.push_back(gameDay);
    StoreGameDays(changed, changedGameDays);
    TrimCache();
}

void BaseballGameDayStore::SaveAsync() {
    auto& store = HubSaver();
    for (const auto& gameDay : listGamedays)
        if (changedGameDays.IsMarked(gameDay->id))
            store.SaveAsync(DataContainer::PREFS_GAMEDAY + gameDay->id, gameDay);
    TrimCache();
}

void BaseballGameDayStore::Forget(const std::vector<std::string>& calendarIds) {
    listGamedays.clear();
    changedGameDays.Clear();
    droppedGameDayIds.insert(droppedGameDayIds.end(), calendarIds.begin(), calendarIds.end());
}

void BaseballGameDayStore::DeleteDropped(const std::vector<std::string>& calendarIds) {
    auto& hub = Hub();
    while (!droppedGameDayIds.empty()) {
        const std::string& id = droppedGameDayIds.back();
        if (std::find(calendarIds.begin(), calendarIds.end(), id) == calendarIds.end()) hub.DeleteGameDay(id);
        droppedGameDayIds.pop_back();
    }
}

std::shared_ptr<BaseballGameDay> BaseballGameDayStore::Cached(const std::string& gameDayId) const {
    for (const auto& gameDay : listGamedays)
        if (gameDay->id == gameDayId) return gameDay;
    return nullptr;
}

void BaseballGameDayStore::Cache(std::shared_ptr<BaseballGameDay> gameDay) {
    for (auto& cached : listGamedays)
        if (cached->id == gameDay->id) {
            cached = std::move(gameDay);
            return;
        }
    listGamedays.push_back(std::move(gameDay));
}

void BaseballGameDayStore::TrimCache() {
    // Only a day stored as it stands may go: a changed one would lose its change.
    // Dropping down to the limit at once keeps the cache small after a new calendar.
    for (auto day = listGamedays.begin();
         day != listGamedays.end() && listGamedays.size() > MAX_DAYS_TO_SAVE;)
        day = changedGameDays.IsMarked((*day)->id) ? std::next(day) : listGamedays.erase(day);
}

} // namespace xb
