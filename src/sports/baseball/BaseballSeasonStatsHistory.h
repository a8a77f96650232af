#pragma once
// The yearly snapshot of every player's season statistics, stored by year at
// the season change and read back by the hall of fame and the history cards.

#include "sports/baseball/BaseballPlayerHistory.h"

#include <cereal/types/map.hpp>
#include <cereal/types/string.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class BaseballSeason;

class BaseballSeasonStatsHistory {
public:
    BaseballSeasonStatsHistory() = default;
    // Every league player with the team he ends the season on; the players of
    // the user's minor team (`userTeamId`'s farm) count for the user's team. A
    // player met twice keeps his first entry.
    BaseballSeasonStatsHistory(const BaseballSeason& season, int year, const std::string& userTeamId,
                               const std::vector<std::shared_ptr<BaseballBatter>>& minorBatters = {},
                               const std::vector<std::shared_ptr<BaseballPitcher>>& minorPitchers = {});

    int Year = 0;
    std::map<std::string, BaseballPlayerHistory> MapPlayerIdAndHistory;

    template <class Archive> void serialize(Archive& ar) { ar(Year, MapPlayerIdAndHistory); }
};

} // namespace xb
