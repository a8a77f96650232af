#pragma once
// The title data as the routes answer it, read from the store at most once a
// second (or after a change made here, or at midnight), never parsed per
// request; the daily event with the day's id and end.

#include "store/IStore.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace xb::server {

class TitleDataCache {
public:
    static constexpr std::int64_t REFRESH_MS = 1000;
    static constexpr const char* DAILY_EVENT_KEY = "mp_live_event";

    // {"data": {key: text}} as JSON text.
    std::shared_ptr<const std::string> Get(IStore& store, std::int64_t nowMs);
    void Invalidate();

private:
    std::mutex mutex_;
    std::shared_ptr<const std::string> answer_;
    std::int64_t loadedMs_ = 0;
};

} // namespace xb::server
