#pragma once
// One finished football season in the save's history: the shared facts, the
// final standings, the season's honours and its passing, receiving and
// rushing leaders, stored under the shared record types CareerHits,
// BatterDoubles and BatterTriples.

#include "model/HistoryRecord.h"
#include "model/Pair.h"
#include "model/SportsSeasonHistory.h"
#include "model/SportsTeamStats.h"

#include <cereal/types/base_class.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/polymorphic.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class FootballSeason;

class FootballHistory : public SportsSeasonHistory {
public:
    static constexpr HistoryType PASSING_LEADER = HistoryType::CareerHits;
    static constexpr HistoryType RECEIVING_LEADER = HistoryType::BatterDoubles;
    static constexpr HistoryType RUSHING_LEADER = HistoryType::BatterTriples;

    FootballHistory() = default;
    FootballHistory(int year, std::string championId, bool didCoachMadePlayoffs, std::string coachTeamId,
                    int coachWins, int coachLoses)
        : SportsSeasonHistory(year, std::move(championId), didCoachMadePlayoffs, std::move(coachTeamId), coachWins,
                              coachLoses) {}

    // From the season at the end of its playoffs; missing honours stay empty.
    void SetSeasonStats(FootballSeason& season);
    // A leader record for each statistic somebody has positive yards in.
    void SetPlayerStats(FootballSeason& season);
    std::optional<HistoryRecord> GetRecordByType(HistoryType type) const;

    std::vector<std::shared_ptr<SportsTeamStats>> ListTeamStats;
    // Player id and team id.
    Pair<std::string, std::string> MvpAndTeamId;
    std::string MvpName;
    Pair<std::string, std::string> RookieYearAndTeamId;
    std::string RookieYearName;
    std::vector<HistoryRecord> ListHistoryRecords;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<SportsSeasonHistory>(this), ListTeamStats, MvpAndTeamId, MvpName,
           RookieYearAndTeamId, RookieYearName, ListHistoryRecords);
    }
};

} // namespace xb
