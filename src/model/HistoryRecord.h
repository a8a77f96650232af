#pragma once
// One league record of a season: the holder, his team and the value of one statistic.

#include "model/SportsSeasonHistory.h"

#include <cereal/types/string.hpp>
#include <string>

namespace xb {

class SportsPlayer;

class HistoryRecord {
public:
    HistoryRecord() = default;
    // Keeps the holder's last name of the moment.
    HistoryRecord(const SportsPlayer& player, std::string teamId, double recordValue,
                  SportsSeasonHistory::HistoryType type);

    std::string PlayerId;
    std::string PlayerName;
    std::string TeamId;
    double RecordValue = 0;
    SportsSeasonHistory::HistoryType Type = SportsSeasonHistory::HistoryType::BatterWar;

    template <class Archive> void serialize(Archive& ar) {
        ar(PlayerId, PlayerName, TeamId, RecordValue, Type);
    }
};

} // namespace xb
