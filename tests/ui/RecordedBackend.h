#pragma once
// A logged-in game backend whose statistics and player events are written
// down instead of sent; leaderboards switched on or off in the settings for
// its lifetime. A fresh service with nobody logged in is left behind.

#include "online/PlayfabService.h"
#include "state/GameSettings.h"
#include "state/SettingsService.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace xb::test {

class RecordedBackend {
public:
    using Statistics = std::map<std::string, int>;

    explicit RecordedBackend(bool hasEnabledLeaderboards) {
        PlayfabService::ResetInstance();
        auto& service = PlayfabService::GetInstance();
        service.OnLoggedIn({"5D0A11", "title_player_account"}, "BEEF042");
        service.statisticsTransport = [this](const Statistics& statistics, PlayfabService::Reply done) {
            posted.push_back(statistics);
            done("{}");
        };
        service.playerEventTransport = [this](const std::string& name, const std::string& body,
                                              PlayfabService::Reply done) {
            events.emplace_back(name, body);
            done("{}");
        };
        Settings().HasEnabledLeaderboards = hasEnabledLeaderboards;
    }
    ~RecordedBackend() {
        Settings().HasEnabledLeaderboards = false;
        PlayfabService::ResetInstance();
    }
    RecordedBackend(const RecordedBackend&) = delete;
    RecordedBackend& operator=(const RecordedBackend&) = delete;

    // Statistic updates, in the order posted.
    std::vector<Statistics> posted;
    // Player events (name, JSON body), in the order sent.
    std::vector<std::pair<std::string, std::string>> events;

private:
    static GameSettings& Settings() { return *SettingsService::GetInstance().GetGameSettings(); }
};

} // namespace xb::test
