#pragma once
// One year's snapshot of every hockey player's season line, taken when the
// season ends, before the counters are reset. The user's farm players are
// counted with the user's club.

#include "sports/hockey/HockeyPlayerHistory.h"

#include <cereal/types/map.hpp>
#include <cstdint>
#include <map>
#include <string>

namespace xb {

class HockeySeason;

class HockeySeasonStatsHistory {
public:
    HockeySeasonStatsHistory() = default;
    // `playerId` is the user's team id. A player keeps his first line.
    HockeySeasonStatsHistory(const HockeySeason& season, int year, const std::string& playerId);

    std::int32_t Year = 0;
    std::map<std::string, HockeyPlayerHistory> MapPlayerIdAndHistory;

    template <class Archive> void serialize(Archive& ar) { ar(Year, MapPlayerIdAndHistory); }
};

} // namespace xb
