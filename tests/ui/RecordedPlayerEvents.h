#pragma once
// The player events the game backend would send, written down instead; the
// login stays the test's to set. A fresh service with nobody logged in is
// left behind.

#include "online/PlayfabService.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace xb::test {

class RecordedPlayerEvents {
public:
    struct Event {
        std::string name;
        nlohmann::json params;
    };

    RecordedPlayerEvents() {
        PlayfabService::ResetInstance();
        PlayfabService::GetInstance().playerEventTransport = [this](const std::string& name, const std::string& body,
                                                                    PlayfabService::Reply done) {
            sent.push_back({name, nlohmann::json::parse(body)});
            done("{}");
        };
    }
    ~RecordedPlayerEvents() { PlayfabService::ResetInstance(); }
    RecordedPlayerEvents(const RecordedPlayerEvents&) = delete;
    RecordedPlayerEvents& operator=(const RecordedPlayerEvents&) = delete;

    // In the order sent.
    std::vector<Event> sent;
};

} // namespace xb::test
