#include "backend/TitleDataCache.h"

#include <nlohmann/json.hpp>

namespace xb::server {

std::shared_ptr<const std::string> TitleDataCache::Get(IStore& store, std::int64_t nowMs) {
    {
        std::lock_guard lock(mutex_);
        if (answer_ && nowMs >= loadedMs_ && nowMs - loadedMs_ < REFRESH_MS) return answer_;
    }
    nlohmann::json data = nlohmann::json::object();
    store.Read([&](ITransaction& transaction) {
        for (const auto& row : transaction.Execute("SELECT data_key, value FROM title_data").rows)
            data[row.Text(0)] = row.Text(1);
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
