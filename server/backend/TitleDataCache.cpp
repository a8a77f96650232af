#include "backend/TitleDataCache.h"

#include "backend/DailyEventDay.h"

#include "frame/ServiceClock.h"

#include <nlohmann/json.hpp>

namespace xb::server {

std::shared_ptr<const std::string> TitleDataCache::Get(IStore& store, std::int64_t nowMs) {
    {
        std::lock_guard lock(mutex_);
        // The daily event turns at midnight: an answer never outlives its day.
        if (answer_ && nowMs >= loadedMs_ && nowMs - loadedMs_ < REFRESH_MS && DayOf(nowMs) == DayOf(loadedMs_))
            return answer_;
    }
    nlohmann::json data = nlohmann::json::object();
    store.Read([&](ITransaction& transaction) {
        for (const auto& row : transaction.Execute("SELECT data_key, value FROM title_data").rows)
            data[row.Text(0)] = row.Text(0) == DAILY_EVENT_KEY ? DailyEventTextOn(row.Text(1), nowMs) : row.Text(1);
    });
    auto answer = std::make_shared<const std::string>(nlohmann::json{{"data", std::move(data)}}.dump());
    std::lock_guard lock(mutex_);
    answer_ = answer;
    loadedMs_ = nowMs;
    return answer;
}

void TitleDataCache::Invalidate() {
    std::lock_guard lock(mutex_);
    answer_.reset();
}

} // namespace xb::server
