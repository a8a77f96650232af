#pragma once
// One year's snapshot of every soccer player's season line, taken when the
// season ends, before the counters are reset. The user's youth players are
// counted with the user's club.

#include "sports/soccer/SoccerPlayerHistory.h"

#include <cereal/types/map.hpp>
#include <cstdint>
#include <map>
#include <string>

namespace xb {

class SoccerSeason;

class SoccerSeasonStatsHistory {
public:
    SoccerSeasonStatsHistory() = default;
    // `playerId` is the user's team id. A player keeps his first line.
    SoccerSeasonStatsHistory(const SoccerSeason& season, int year, const std::string& playerId);

    std::int32_t Year = 0;
    std::map<std::string, SoccerPlayerHistory> MapPlayerIdAndHistory;

    template <class Archive> void serialize(Archive& ar) { ar(Year, MapPlayerIdAndHistory); }
};

} // namespace xb
