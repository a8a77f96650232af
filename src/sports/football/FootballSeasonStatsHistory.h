#pragma once
// One year's snapshot of every offensive football player's season counters,
// taken when the season ends, before they are reset. The user's offensive
// farm players are counted with the user's club.

#include "sports/football/FootballPlayerHistory.h"

#include <cereal/types/map.hpp>
#include <cereal/types/string.hpp>
#include <cstdint>
#include <map>
#include <string>

namespace xb {

class FootballSeason;

class FootballSeasonStatsHistory {
public:
    FootballSeasonStatsHistory() = default;
    // `playerId` is the user's team id. A player keeps his first line.
    FootballSeasonStatsHistory(const FootballSeason& season, int year, const std::string& playerId);

    std::int32_t Year = 0;
    std::map<std::string, FootballPlayerHistory> MapPlayerIdAndHistory;

    template <class Archive> void serialize(Archive& ar) { ar(Year, MapPlayerIdAndHistory); }
};

} // namespace xb
